/*
 * Plays the developer menu from its hidden entry to the rooms behind its buttons, and checks what
 * a start writes to the save slot. The tests share open_launcher, which must begin on the way to
 * the main menu. Those that need a save slot first start a level and quit, while the others answer
 * the sign-in question and go without.
 */
#include <gmock/gmock.h>

#include "playtest/playtest.h"

namespace ambrelo {
namespace {

using playtest::Playtest;

// Expects developer mode to be off still: the menu's entry to the launcher must be missing before
// the seven presses in the settings turn it on.
void open_launcher(Playtest& test) {
    test.run("until room menu; expect no exists obj_go_to_dev_menu; tap obj_menu_settings_text");
    for (int press = 0; press < 7; ++press) test.run("tap obj_settings_enable_dev_mode");
    test.run("key back; tap obj_go_to_dev_menu; until room dev_menu");
}

TEST(Launcher, EveryStartButtonEntersItsRoom) {
    // Buttons whose room does not follow from the name. Otherwise the prefix is cut, so
    // obj_start_13_4 gives level_13_4; obj_start_15_2 is listed because it leads to level_15_3_1.
    const std::map<std::string, std::string> odd_ones = {
        {"obj_start", "level_13_1"},          {"obj_start_9_1_1", "level_9_1"},
        {"obj_start_15_2", "level_15_3_1"},   {"obj_start_cutscene_1", "cutscene_1_0"},
        {"obj_start_prologue", "prologue"},   {"obj_start_cutscene_2", "cutscene_2_0"},
        {"obj_start_test_room", "test_room"}, {"obj_go_to_heyzap_test", "heyzap_test"},
        {"obj_end_of_ep_1", "end_of_ep"},
    };
    constexpr std::string_view prefix = "obj_start_";
    Playtest test;
    test.run("start level_13_1; quit");
    open_launcher(test);
    const auto saved = test.memory.contents;
    for (const Placement& placed : test.assets.room("dev_menu").placements) {
        const std::string& button = placed.object;
        if (!odd_ones.contains(button) && !button.starts_with(prefix)) continue;
        const std::string room =
            odd_ones.contains(button) ? odd_ones.at(button) : "level_" + button.substr(prefix.size());
        // Puts the files back, so that what one button's start wrote does not reach the next
        // button's turn.
        test.memory.contents = saved;
        test.game().go_to_room("menu");
        EXPECT_NO_THROW(test.run(fmt::format("tap obj_go_to_dev_menu; tap {}; until room {}; wait 30", button, room)));
    }
}

TEST(Launcher, RecordsTheLevelReachedAndTheWayIn) {
    const struct {
        std::string button;
        int level_reached;
        std::string from;
    } cases[] = {
        {"obj_start_14_2", 14, "none"},      {"obj_start_13_4", 14, "none"},  {"obj_start_cutscene_1", 2, "none"},
        {"obj_start_5_4_1", 5, "level_5_4"}, {"obj_start", 15, "level_15_2"},
    };
    for (const auto& [button, level_reached, from] : cases) {
        Playtest test;
        test.run("start level_15_3 from level_15_2; quit");
        open_launcher(test);
        // Stopping in the loader room reads the slot before the chosen room begins and could write
        // to it. The stored level is not simply the number in the button's name, as obj_start_13_4
        // records 14.
        test.run("tap " + button + "; expect room loader");
        const Store saved = test.game().saves.peek_slot(1);
        EXPECT_EQ(saved.get("level_reached").integer(), level_reached) << button;
        EXPECT_EQ(saved.get("previous_level").text(), from) << button;
    }
}

TEST(Launcher, NeedsASlotWhichTheWipeProvides) {
    Playtest test;
    test.run("tap play_games_services_no");
    open_launcher(test);
    test.run("tap obj_start_13_0; tap obj_start; wait 1; expect room dev_menu; expect field obj_clear_saves frame 0");
    EXPECT_TRUE(test.log.has("ERROR: The launcher needs a save slot"));
    // The wipe leaves a slot to continue, and developer mode goes with the old settings, so the
    // menu's entry to the launcher is missing again.
    test.run(
        "tap obj_clear_saves; key back; expect exists obj_menu_continue_text; expect no exists obj_go_to_dev_menu");
}

TEST(Launcher, TheHeyzapTestNeedsNoSlot) {
    Playtest test;
    test.run("tap play_games_services_no");
    open_launcher(test);
    test.run("tap obj_go_to_heyzap_test; until room heyzap_test; wait 30; key back; until room menu");
    EXPECT_FALSE(test.log.has("ERROR"));
}

TEST(Launcher, TheGuiSwitchTakesPressesWhileHidden) {
    Playtest test;
    test.run("start level_13_1; quit");
    open_launcher(test);
    // The second tap falls on the same point while the GUI is hidden, and must still count to set
    // the flag back to 1.
    test.run(
        "tap obj_start_test_room; wait 5; tap 20 20; expect flag g_gui_enabled 0; tap 20 20; expect flag g_gui_enabled "
        "1");
}

}  // namespace
}  // namespace ambrelo
