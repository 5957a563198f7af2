/*
 * Fills the data folder from the assets: pictures first, on several threads, then rooms,
 * skeletons, sounds, config, texts and fonts on the calling thread. Files are written through
 * `output_`, which remembers what is wanted, and the closing sweep deletes the rest. The index of
 * the last bake is read before it is replaced, so a picture whose fingerprint and tiles still
 * match is not drawn again. Faults in single pictures, JSON files and texts gather in `report_`,
 * while an exception elsewhere ends the bake before anything is swept.
 */
#include "bake/bake.h"

#include <fmt/core.h>

#include <atomic>
#include <mutex>
#include <sstream>
#include <thread>

#include "bake/picture.h"

namespace ambrelo::bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::array languages{"english", "polish", "french", "german", "russian", "ukrainian"};
constexpr std::array font_styles{"Medium", "MediumItalic", "SemiBold", "Bold"};

class Bakery {
public:
    explicit Bakery(const Options& options) : options_(options), output_(options.data) {}

    Report run() && {
        bake_pictures();
        for (const Path& room : uniquely_named("rooms", ".tmj")) copy_json(room, "rooms" / room.filename());
        for (const Path& rig : uniquely_named("skeletons", ".json")) copy_json(rig, "skeletons" / rig.filename());
        for (const Path& sound : uniquely_named("sound", ".ogg")) output_.copy(sound, "sound" / sound.filename());
        if (const Path config = options_.assets / "config.json"; fs::exists(config)) copy_json(config, "config.json");
        for (const char* language : languages) join_language(language);
        if (!options_.fonts.empty()) copy_fonts();
        output_.sweep();
        return std::move(report_);
    }

private:
    void complain(const Path& file, std::string_view fault) {
        report_.errors.push_back(fmt::format("{}: {}", file.string(), fault));
    }

    // A room, a picture or a sound is known by its name alone, whatever folder it lies in. Since
    // `files_in` sorts, the first path wins: of art/attic/door.svg and art/cellar/door.svg the
    // second is reported and left out.
    std::vector<Path> uniquely_named(const Path& folder, std::string_view extension) {
        std::map<Path, Path> first_by_name;
        std::vector<Path> files;
        for (const Path& file : files_in(options_.assets / folder, extension)) {
            if (const auto [first, is_new] = first_by_name.emplace(file.stem(), file); is_new) {
                files.push_back(file);
            } else {
                complain(file, "its name is taken by " + first->second.string());
            }
        }
        return files;
    }

    void copy_json(const Path& source, const Path& name) {
        // Only a fresh copy is parsed. One that fails is removed again, or the next bake would
        // find its time and size unchanged, return here and no longer report the fault.
        if (!output_.copy(source, name)) return;
        try {
            std::ignore = json::parse(read_file(source));
        } catch (const json::exception& error) {
            complain(source, error.what());
            fs::remove(output_.root() / name);
        }
    }

    void copy_fonts() {
        for (const char* style : font_styles) {
            const Path font = fmt::format("Vollkorn-{}.ttf", style);
            output_.copy(options_.fonts / font, "fonts" / font);
        }
    }

    void join_language(const std::string& language) {
        std::map<std::string, Path> home_of_key;
        std::string joined;
        for (const Path& area : files_in(options_.assets / "lang" / language, ".lang")) {
            std::istringstream lines(read_file(area));
            for (std::string line; std::getline(lines, line);) {
                if (line.ends_with('\r')) line.pop_back();
                if (line.empty()) continue;
                const std::string key = line.substr(0, line.find('='));
                // Without a `=`, `find` gives npos and the key is the whole line; with one in
                // front, as in "=text", the key is empty.
                if (key.empty() || key == line) {
                    complain(area, fmt::format("\"{}\" is not key=text", line));
                } else if (const auto [home, is_new] = home_of_key.emplace(key, area); !is_new) {
                    complain(area, fmt::format("\"{}\" also stands in {}", key, home->second.filename().string()));
                } else {
                    joined += line + '\n';
                }
            }
        }
        // By this last line the game can tell a whole file from one that was cut short.
        if (!joined.empty()) output_.write(language + ".lang", joined + "end_of_texts=\n");
    }

    void bake_pictures() {
        const Path index = "pictures/index.json";
        if (fs::exists(output_.root() / index)) {
            // With exceptions off, an index that does not parse gives a discarded value, which is
            // no object; `earlier_` then stays null and every picture is baked anew.
            json old = json::parse(read_file(output_.root() / index), nullptr, false);
            if (old.is_object()) earlier_ = std::move(old["pictures"]);
        }

        const std::vector<Path> files = uniquely_named("art", ".svg");
        std::atomic<std::size_t> next = 0;
        std::vector<std::jthread> workers;
        // `jobs` can be 0, which `hardware_concurrency` may return. Each worker takes the next
        // index from the shared counter until the list runs out.
        while (workers.size() < std::max(options_.jobs, 1U)) {
            workers.emplace_back([&] {
                for (std::size_t i = next++; i < files.size(); i = next++) update_picture(files[i]);
            });
        }
        // Joins the threads; only after this may `pictures_` be used without the lock.
        workers.clear();
        output_.write(index, json{{"pictures", std::move(pictures_)}}.dump());
    }

    // Runs on a worker thread and bakes outside the lock, so that pictures bake side by side. An
    // exception releases `lock` before the handler starts, so the handler can take the same mutex
    // again.
    void update_picture(const Path& path) try {
        const PictureFile file{path.parent_path().filename(), path.stem(), read_file(path)};
        if (keep_earlier(file)) return;
        BakedPicture baked = options_.cache.empty() ? bake_picture(file) : bake_picture(file, options_.cache);

        const std::lock_guard lock(mutex_);
        for (const auto& [name, bytes] : baked.tiles) output_.write(Path("pictures") / name, bytes);
        pictures_[file.name] = std::move(baked.entry);
        ++report_.pictures_baked;
    } catch (const std::exception& error) {
        const std::lock_guard lock(mutex_);
        complain(path, error.what());
    }

    bool keep_earlier(const PictureFile& file) {
        const std::string fingerprint = file.fingerprint();
        const std::lock_guard lock(mutex_);
        // A name that the old index lacks gets a null entry here, and its "source" then equals no
        // fingerprint.
        json& entry = earlier_[file.name];
        if (entry["source"] != fingerprint) return false;
        for (const json& frame : entry["frames"]) {
            for (const json& tile : frame["tiles"]) {
                const Path name = Path("pictures") / tile["file"].get<std::string>();
                if (!fs::exists(output_.root() / name)) return false;
                output_.keep(name);
            }
        }
        // The entry can be moved away because `uniquely_named` lets each name through once.
        pictures_[file.name] = std::move(entry);
        return true;
    }

    const Options& options_;
    std::mutex mutex_;  ///< guards all below while the pictures bake
    Output output_;
    Report report_;
    json earlier_;
    json pictures_ = json::object();
};

}  // namespace

Report bake(const Options& options) {
    std::error_code cache_is_optional;
    // A failure is ignored: without the folder no record can be opened or locked, and pictures are
    // baked without the cache.
    fs::create_directories(options.cache, cache_is_optional);
    return Bakery(options).run();
}

}  // namespace ambrelo::bake
