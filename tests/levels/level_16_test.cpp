/*
 * The last room of level 16 is played from the wheelchair to her mother's side, with checks on the
 * GUI, the arm, the width of the picture and the turning wheels. Three of the tests share one
 * script that brings her to the chair and then go their own way.
 */
#include <gtest/gtest.h>

#include "play/player.h"
#include "playtest/playtest.h"
#include "support/bare_background.h"

namespace ambrelo {
namespace {

using playtest::Playtest;

// There is no semicolon at the end, so whatever is added must begin with one.
constexpr char to_the_wheelchair[] =
    "start level_16_10; walk 3200; talk; until level armed_moved_to_second_position 1; walk 5400;"
    "until field obj_player_parent state 17";

TEST(GodScene, AfterGodsFarewellSheDrivesOnWithTheGuiAndLosesItAtHerMothersSide) {
    Playtest test;
    test.run(std::string(to_the_wheelchair) + "; talk; expect said l_16_god_to_aveth_room_conversation_6; until control");
    Game& game = test.game();
    const obj_player_parent& aveth = *game.first<obj_player_parent>();
    int frames = 0;
    // The GUI is checked on every frame of the drive, and the limit of 300 keeps a chair that
    // never arrives from hanging the test. The count above 0 afterwards proves that the loop
    // looked at least once.
    for (; aveth.x < 7774.5 && frames < 300; ++frames) {
        ASSERT_TRUE(game.flags.g_gui_enabled && game.flags.g_cursor_enabled) << "at x " << aveth.x;
        test.wait();
    }
    EXPECT_GT(frames, 0);
    test.wait();
    EXPECT_FALSE(game.flags.g_gui_enabled || game.flags.g_cursor_enabled);
    test.run("talk; expect said l_16_aveth_to_mother_room_conversation_4; until room level_16_11");
}

// On 32:9 the view beside her mother is 2732 wide, and all of it is kitchen.
TEST(GodScene, TheMorningFillsTheWidestView) {
    Playtest test({.display = {3840, 1080}});
    test.run(std::string(to_the_wheelchair) + "; talk; until said l_16_mother_to_aveth_room_conversation_1");
    Game& game = test.game();
    EXPECT_EQ(bare_columns(game.screen.capture(), game.screen.room_pass()->background), 0);
}

// The room clears the saved key as it starts and puts the arm back, so the touch can be played
// again in full.
TEST(GodScene, AGameContinuedAfterTheTouchFindsTheArmWhereItRested) {
    Playtest().run(
        "given level armed_moved_to_second_position 1; start level_16_10;"
        "expect field obj_16_10_boss_arm x 3683.48; expect field obj_16_10_boss_arm y 868.33;"
        "expect level armed_moved_to_second_position 0;"
        "walk 3200; talk; until level armed_moved_to_second_position 1;"
        "expect field obj_16_10_boss_arm x 3662; expect field obj_16_10_boss_arm y 801");
}

// Each frame of the drive the log has the wheels' angle before and after the turn, which grows by half the speed.
TEST(GodScene, TheChairLogsEachTurnOfItsWheels) {
    Playtest test;
    test.run(std::string(to_the_wheelchair) + "; until exists obj_conversation_controller");
    // Read in pairs, the turns are 0.5, 1, 1.5 and 2.
    const std::vector<std::string> first_turns = {"0", "-0.5", "-0.5", "-1.5", "-1.5", "-3", "-3", "-5"};
    EXPECT_FALSE(std::ranges::search(test.log.lines, first_turns).empty());
}

}  // namespace
}  // namespace ambrelo
