#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "core/game.h"
#include "runtime/assets.h"
#include "support/fakes.h"

namespace ambrelo::playtest {

struct Options {
    std::uint64_t seed = 1;
    Size display{1920, 1080};
    std::string language = "en";
    std::filesystem::path saves;  ///< in memory when empty
    /// Adds object types and assets of a test's own.
    std::function<void(Catalog&, Assets&)> extend;
};

/// A make-believe computer with the real game on it. Its time passes by frames.
class Machine {
public:
    /// How many frames anything may take to come true.
    static constexpr int patience = 3000;

    explicit Machine(const Options& options);
    virtual ~Machine() = default;

    const Options options;
    Assets assets;
    MemoryFiles memory;
    SteppedClock clock;
    CollectingLog log;
    RecordingServices services;
    const std::unique_ptr<Video> video;
    std::function<void()> before_frame;
    bool minds_missing_things = true;

    /// Starts the game at its splash, if it is not running.
    Game& game();
    bool is_running() const { return game_ != nullptr; }
    /// Nothing more is written.
    void cut_power() { game_.reset(); }
    /// A new game that has not entered any room yet.
    Game& power_on();

    /// Fails when the game has asked for something that does not exist.
    void run_frame(const Input& input);
    /// With the pointer where it was, and nothing pressed.
    void wait(int frames = 1);
    /// Calls `attempt` until it answers true; it may let frames pass itself, and one more passes after each call.
    void persist(const std::function<bool()>& attempt, const std::function<std::string()>& complaint);
    long frames() const { return frames_; }

protected:
    /// Fails when something that must hold on every frame does not.
    virtual void check_frame() {}

private:
    void check_for_missing();

    Catalog catalog_;
    SilentAudio audio_;
    std::unique_ptr<FileSystem> disk_;
    std::unique_ptr<Game> game_;
    Vec2 pointer_{0.5, 0.5};
    long frames_ = 0;
};

}  // namespace ambrelo::playtest
