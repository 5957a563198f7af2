// Stand-ins for the machine around a game.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/clock.h"
#include "runtime/file_system.h"
#include "runtime/log.h"
#include "runtime/services.h"

namespace ambrelo {

// Keeps files as a map from path to bytes and lets a test make single steps fail. The methods
// consult fails with the step and the path, so one function can block a single file, a single step
// or both.
class MemoryFiles final : public FileSystem {
public:
    /// `look` tells whether a file is there, and when it was written.
    enum class Step { look, read, write, sync, rename, remove };

    // Open to tests, which plant, compare or clear files directly. A file planted at a path that
    // was not written before has no time, and modified answers nothing for it.
    std::map<std::string, std::string> contents;
    /// Asked before every step. A write that fails leaves half of its bytes behind; a look or a read that fails
    /// answers as a disk does that cannot be reached.
    std::function<bool(Step, const std::string& path)> fails = [](Step, const std::string&) { return false; };
    /// As a full disk does, or a folder that may not be written to.
    static bool refuses_changes(Step step, const std::string&) { return step != Step::look && step != Step::read; }

    std::optional<bool> exists(const std::string& path) const override {
        // No answer is different from false: the file may well be there, and a caller must not
        // treat it as missing.
        if (fails(Step::look, path)) return std::nullopt;
        return contents.contains(path);
    }
    FileRead read(const std::string& path, std::size_t limit) const override {
        if (fails(Step::read, path)) return {FileRead::Outcome::unreadable, {}, "Input/output error"};
        // A missing file gives a default FileRead, which keeps it apart from one that is there but
        // unreadable.
        if (!contents.contains(path)) return {};
        // The limit itself is allowed: with a limit of 10, ten bytes are read and eleven are too
        // long.
        if (contents.at(path).size() > limit) return {FileRead::Outcome::too_long};
        return {FileRead::Outcome::read, contents.at(path)};
    }
    std::optional<std::int64_t> modified(const std::string& path) const override {
        const auto written = written_at_.find(path);
        // Times stay in their map when a file is removed or contents is cleared, so the file
        // itself must be looked for too, or a deleted file would still show its old time.
        if (fails(Step::look, path) || written == written_at_.end() || !contents.contains(path)) return std::nullopt;
        return written->second;
    }
    bool write(const std::string& path, std::string_view bytes) override {
        const bool failed = fails(Step::write, path);
        // A failed write has already replaced the old bytes, so 9 new bytes leave the first 4 of
        // them and nothing of the earlier file.
        contents[path] = failed ? bytes.substr(0, bytes.size() / 2) : bytes;
        // Counts writes in place of seconds: the first gets 1, the next 2. Times can be compared
        // for order, and two writes are not given the same one. A failed write counts as well.
        written_at_[path] = ++writes_;
        return !failed;
    }
    // Syncing a file that is not there fails even when no failure was asked for.
    bool sync(const std::string& path) override { return !fails(Step::sync, path) && contents.contains(path); }
    bool rename(const std::string& from, const std::string& to) override {
        // The target is what fails is asked about, so a test that blocks a rename must match the
        // new name and not the old.
        if (fails(Step::rename, to) || !contents.contains(from)) return false;
        // Takes the entry out of the map and moves its bytes to the target, replacing a file that
        // is already there.
        contents[to] = std::move(contents.extract(from).mapped());
        // The file keeps the time of its writing; renaming does not make it newer.
        written_at_[to] = written_at_[from];
        return true;
    }
    bool remove(const std::string& path) override {
        if (fails(Step::remove, path)) return false;
        // Removing a file that is not there counts as success.
        contents.erase(path);
        return true;
    }
    std::string full_path(const std::string& path) const override { return "/nowhere/" + path; }

private:
    std::map<std::string, std::int64_t> written_at_;
    std::int64_t writes_ = 0;
};

/// Moves only when told to, and keeps universal time.
class SteppedClock final : public Clock {
public:
    void advance(double seconds) { elapsed_ += seconds; }

    double now() const override { return noon_of_1_march_2024 + elapsed_; }
    std::tm calendar(double moment) const override {
        // Drops the fraction, so the date changes only with whole seconds.
        const auto seconds = static_cast<std::time_t>(moment);
        std::tm parts{};
        // Fills the caller's own struct and ignores the time zone of the machine the tests run on.
        gmtime_r(&seconds, &parts);
        return parts;
    }

private:
    // In seconds since 1970. A fixed start gives the same dates in every run, whatever the real
    // day is.
    static constexpr double noon_of_1_march_2024 = 1709294400;
    double elapsed_ = 0;
};

// Holds written lines and missing things in two separate lists. A missing thing adds no line, so
// has does not find it and a test must look in missed.
class CollectingLog final : public Log {
public:
    struct Missing {
        std::string kind;
        std::string name;
    };

    std::vector<std::string> lines;
    std::vector<Missing> missed;

    void write(std::string_view line) override { lines.emplace_back(line); }
    void missing(std::string_view kind, std::string_view name) override {
        missed.push_back({std::string(kind), std::string(name)});
    }

    // Looks for the part anywhere in a single line, with case counting. A text spread over two
    // lines is not found, and an empty part matches as soon as there is one line.
    bool has(std::string_view part) const {
        return std::ranges::any_of(lines,
                                   [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

/// Services that are as a test sets them, and that note what they are asked to do.
class RecordingServices final : public Services {
public:
    System running_on = System::gnu_linux;
    std::string language = "en";
    bool shows_review_prompt = true;  ///< on iOS

    struct Steam {
        bool initialised = false;
        bool stats_ready = false;
        bool overlay_enabled = false;
        bool screenshot_requested = false;  ///< until the game has asked
        std::string language;
        std::string available_languages;
        std::set<std::string> achievements;
    } steam;

    struct PlayGames {
        bool signed_in = false;
        bool achievements_available = false;
        bool accepts_sign_in = true;
        std::optional<int> answer_delay = 5;  ///< in frames; without one, no answer ever comes
    } play_games;

    /// In order, such as "open_address https://example.org" or "play_games_increment ID 1".
    std::vector<std::string> calls;

    System system() const override { return running_on; }
    std::string system_language() const override { return language; }
    bool open_address(const std::string& address) override {
        note("open_address {}", address);
        return true;
    }
    bool request_review() override {
        // Noted on every system, even where the answer is then false because no prompt can show.
        note("request_review");
        return running_on == System::ios && shows_review_prompt;
    }

    bool steam_initialised() const override { return steam.initialised; }
    bool steam_stats_ready() const override { return steam.stats_ready; }
    bool steam_overlay_enabled() const override { return steam.overlay_enabled; }
    std::string steam_language() const override { return steam.language; }
    std::string steam_available_languages() const override { return steam.available_languages; }
    bool steam_has_achievement(const std::string& name) const override { return steam.achievements.contains(name); }
    void steam_set_achievement(const std::string& name) override {
        note("steam_set_achievement {}", name);
        // A set, so an achievement granted twice is held once, while calls shows both requests.
        steam.achievements.insert(name);
    }
    // Answers true once for each request and resets it, so asking a second time gives false.
    bool steam_screenshot_requested() override { return std::exchange(steam.screenshot_requested, false); }
    void steam_send_screenshot(const std::string& path, Size size) override {
        note("steam_send_screenshot {} {}x{}", path, size.width, size.height);
    }

    void play_games_sign_in() override {
        note("play_games_sign_in");
        // Does not sign in at once: signed_in turns true only when take_answers delivers this
        // answer. With accepts_sign_in off the call is noted and nothing follows.
        if (play_games.accepts_sign_in) answer_later({SocialAnswer::Kind::player_info, "player-1", "Player"});
    }
    bool play_games_signed_in() const override { return play_games.signed_in; }
    bool play_games_achievements_available() const override { return play_games.achievements_available; }
    void play_games_increment(const std::string& achievement, int steps) override {
        note("play_games_increment {} {}", achievement, steps);
        // Answers whether or not the player is signed in; a test that cares has to look at calls.
        answer_later({SocialAnswer::Kind::achievement_posted, achievement});
    }
    void play_games_show_achievements() override { note("play_games_show_achievements"); }

    void answer_later(SocialAnswer answer) {
        // Counts from the current frame: with a delay of 5 asked in frame 10, the answer is due in
        // frame 15, the fifth take_answers from then. Delays of 0 and 1 both arrive with the next
        // call. Without a delay the answer is dropped here.
        if (play_games.answer_delay) on_their_way_.emplace(frame_ + *play_games.answer_delay, std::move(answer));
    }
    std::vector<SocialAnswer> take_answers() override {
        // Each call counts as one frame, so the delays hold only if the game asks exactly once a
        // frame.
        ++frame_;
        std::vector<SocialAnswer> arrived;
        // The map is sorted by frame and keeps answers for the same frame in the order they were
        // added, so it is enough to look at the front until an answer is not yet due.
        while (!on_their_way_.empty() && on_their_way_.begin()->first <= frame_) {
            // Extracting the entry lets the answer be moved out, where reading it in place and
            // erasing would copy it.
            arrived.push_back(std::move(on_their_way_.extract(on_their_way_.begin()).mapped()));
            if (arrived.back().kind == SocialAnswer::Kind::player_info) play_games.signed_in = true;
        }
        return arrived;
    }

    void facebook_event(const std::string& text) override { note("facebook_event {}", text); }
    void analytics_event(const std::string& category, const std::string& action) override {
        note("analytics_event {} {}", category, action);
    }

private:
    template <class... Args>
    void note(fmt::format_string<Args...> format, Args&&... args) {
        // The format is checked against the arguments when compiling. Tests compare these texts,
        // so a changed wording has to be changed there too.
        calls.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    int frame_ = 0;
    std::multimap<int, SocialAnswer> on_their_way_;  ///< by the frame of arrival
};

}  // namespace ambrelo
