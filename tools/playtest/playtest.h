#pragma once

#include "playtest/conditions.h"
#include "playtest/machine.h"
#include "playtest/script.h"

namespace ambrelo::playtest {

/// Plays scripts on its machine. In a unit test:
///
///     Playtest test;
///     test.run("start level_13_0; use obj_13_0_watchmaker; talk");
///     EXPECT_TRUE(test.game().flags.g_gui_enabled);
class Playtest : public Machine {
public:
    explicit Playtest(const Options& given = {}) : Machine(given) {}

    /// Both throw `Failure`, telling the line, the frame and the room.
    void play(const Script& script);
    void run(const std::string& lines) { play(parse_lines(lines)); }

    /// Like `start`, but returns before the room's first frame.
    void enter(const std::string& room, const std::string& from = "menu");

private:
    void perform(const Line& line);
    void give(Words& words);
    void start(Words& words);
    void tap(Words& words, bool held);
    void check(Words& words, bool patiently);
    void watch(Words& words, const Line& line);
    void check_frame() override;
    void continue_game();
    void wait_until_shown();
    std::string whereabouts();

    /// Demanded after every frame of one visit to a room.
    struct Watch {
        Condition condition;
        long visit;
        std::string line;
    };
    std::vector<Watch> watches_;
    std::vector<StoredValue> given_values_;
    std::vector<Item> given_items_;
};

}  // namespace ambrelo::playtest
