/*
 * Checks that play scripts fail when they should, with a message that tells where and why. Each
 * script runs in the yard room, and the thrown Failure is searched for the line, the room and the
 * cause.
 */
#include "playtest/playtest.h"

#include <gmock/gmock.h>

#include "support/yard.h"

namespace ambrelo::playtest {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(Playtest, WhatIsNotSoFailsWithItsLineAndRoom) {
    const struct {
        std::string lines, complaint;
    } cases[] = {
        {"dance", "no such command"},
        {"wait 1 2", "too many"},
        {"expect no level water_can_tkaen 1", "water_can_tkaen"},
        {"expect no room level_13_yrad", "level_13_yrad"},
        {"until level water_can_taken 1", "it is 0"},
        {"use 164 on obj_yard_bowl", "not in the bar"},
        {"tap obj_yard_door", "in view"},
        {"walk 10", "does not get to"},
        {"talk", "no conversation"},
        {"expect in-view obj_yard_door", "the view"},
        {"always in-view obj_yard_bowl; walk 2400", "\"line:2: always in-view obj_yard_bowl\" is no longer so"},
        {"expect sunk obj_player_parent", "it stands at (400, 800)"},
    };
    for (const auto& wrong : cases) {
        const auto play = [&] { Playtest(with_yard()).run("start level_13_yard;" + wrong.lines); };
        EXPECT_THAT(play, testing::ThrowsMessage<Failure>(
                              AllOf(HasSubstr("line:2"), HasSubstr("room level_13_yard"), HasSubstr(wrong.complaint))));
    }
}

TEST(Playtest, AMissingTextFails) {
    Playtest test(with_yard());
    test.run("start level_13_yard");
    // Asking for an unwritten text does not throw here; the failure is expected from the next
    // command that runs.
    test.game().scr_translate("l_13_unwritten");
    EXPECT_THAT([&] { test.run("wait 1"); }, testing::ThrowsMessage<Failure>(HasSubstr("l_13_unwritten")));
}

}  // namespace
}  // namespace ambrelo::playtest
