/*
 * The tunnels of level 15 are tested here: the cavern, the bridge, the water switch and the steam
 * it steers, the cistern, the nest and the duct. `start_tunnels` writes saves and then starts room
 * 15_2, so a test can begin at any point of the story without playing up to it. The board of pegs
 * is handled as a string of seven digits, which `board_keys` writes into the saves and
 * `saved_board` reads back. The last test walks each chamber from end to end to prove that nothing
 * beyond its walls can be used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "levels/level_15/decor.h"
#include "levels/level_15/tunnels.h"
#include "playtest/playtest.h"
#include "runtime/particles.h"

namespace ambrelo {
namespace {

using playtest::Playtest;

/// "room_1_cutscene_played 1" and the like, as the saves that room 15_2 starts from.
void start_tunnels(Playtest& test, const std::vector<std::string>& keys) {
    // These runs go on in the same game, so the saves pile up and are all in place when the room
    // starts. Callers write only "name value" and leave out the "given level".
    test.run("given level room_1_cutscene_played 1; given level aveth_spoken_to_herself_worm_is_approaching 1");
    for (const std::string& key : keys) test.run("given level " + key);
    test.run("start level_15_2; wait 40");
}

// The place in the string is the slot and the digit is the peg, with 0 for the gap. "4560123"
// therefore puts peg 4 in slot 0 and the gap in slot 3.
std::vector<std::string> board_keys(std::string_view pegs) {
    std::vector<std::string> keys;
    for (std::size_t slot = 0; slot < pegs.size(); ++slot) {
        keys.push_back(fmt::format("water_switch_button_{} {}", slot, pegs[slot]));
    }
    return keys;
}

std::string saved_board(Playtest& test) {
    std::string pegs;
    for (int slot = 0; slot < 7; ++slot) {
        const std::string key = fmt::format("water_switch_button_{}", slot);
        pegs += std::to_string(test.game().saves.integer(LevelKey::unchecked(key)));
    }
    return pegs;
}

// The list is taken by value, so the keys are added to a copy and the caller's own list stays as
// it was.
std::vector<std::string> after_the_breach(std::vector<std::string> keys) {
    keys.insert(keys.end(),
                {"metal_rod_taken 1", "open_room_3_doors 0", "hatch_doors_damage_state 3", "eggs_got_smashed 1"});
    return keys;
}

TEST(Cavern, OnHerReturnTheWormStaysAwayWhileEyesAndFogGoOn) {
    Playtest test;
    test.run("given level start_worm_cutscene_done 1; start level_15_0 from level_15_1");
    EXPECT_DOUBLE_EQ(*scr_player_get_x(test.game()), 290.39);
    test.run("walk 1600; expect control; expect field obj_15_0_worm state 0");

    std::set<double> angles;
    // The angles are read after every single frame, because the ends of the swing are compared
    // exactly and a longer stride could step over them. The set is sorted, so its first and last
    // values are the two ends.
    for (int frame = 0; frame < 1500; ++frame) {
        test.run("wait 1");
        angles.insert(test.game().first("obj_15_0_eye_3")->angle);
    }
    EXPECT_EQ(*angles.begin(), -15.5);
    EXPECT_EQ(*angles.rbegin(), 5);
    EXPECT_EQ(test.game().all<FogStrip>().size(), 3u);
}

// Nothing is pressed between the two rooms: once back in 15_1 she has to fall again by herself and
// land at 3450.
TEST(Bridge, FallsAgainWhenSheClimbsBackUp) {
    Playtest test;
    start_tunnels(test, {"stones_cutscene_started 1"});
    test.run("use 174 on obj_go_to_15_1_v_2_mask; until room level_15_1; until room level_15_2; until control");
    EXPECT_EQ(scr_player_get_x(test.game()), 3450);
}

// Pegs 4 to 6 only move right and pegs 1 to 3 only left, by one slot or by a jump over one
// neighbour, and only into the gap. In "4560123" the 5 in slot 1 jumps over the 6 and gives
// "4065123". The 4 in slot 0 is three slots from the gap and stays.
TEST(WaterSwitch, PegsStepOrJumpTheirOwnWayIntoTheGap) {
    const struct {
        const char* before;
        int slot;
        const char* after;
    } cases[] = {
        {"4560123", 2, "4506123"}, {"4560123", 1, "4065123"},
        {"4560123", 5, "4562103"},                             // a step and two jumps
        {"4560123", 0, "4560123"}, {"4560123", 3, "4560123"},  // too far, and the gap itself
        {"4506123", 3, "4506123"}, {"1023456", 0, "1023456"},
        {"1234506", 6, "1234506"},  // never backward, or off the end
    };
    for (const auto& [before, slot, after] : cases) {
        SCOPED_TRACE(fmt::format("{} slot {}", before, slot));
        Playtest test;
        start_tunnels(test, board_keys(before));
        test.run(fmt::format("use obj_15_2_water_box; use obj_15_2_water_switch_button_{}; wait 2", slot));
        EXPECT_EQ(saved_board(test), after);
        const std::string lamp = fmt::format("obj_15_2_water_switch_led_{}", slot);
        const bool shows_error = test.game().first(lamp.c_str())->image_index == 3;
        // An unchanged board must light the error lamp, and a changed one must not. The view makes
        // this compare the text; two plain `char` pointers would compare addresses.
        EXPECT_EQ(shows_error, std::string_view(before) == after);

        test.run("use obj_15_2_water_switch_reset; wait 2; expect level water_switches_valve_state 0");
        EXPECT_EQ(saved_board(test), "4560123");
    }
}

// The panel is never opened here, so the valve has to be worked out from the saved pegs alone. In
// these rows a gap in the middle opens a way, and a gap anywhere else keeps the valve shut.
TEST(WaterSwitch, TheSavedBoardSteersTheSteamWithoutThePanelBeingOpened) {
    const struct {
        const char* pegs;
        Valve valve;
    } cases[] = {
        {"4560123", Valve::to_drain}, {"1230645", Valve::to_shaft}, {"1234056", Valve::shut}, {"1204356", Valve::shut}};
    for (const auto& [pegs, expected] : cases) {
        SCOPED_TRACE(pegs);
        Playtest test;
        start_tunnels(test, board_keys(pegs));
        test.run("use obj_15_2_water_box_switch; wait 10");
        EXPECT_EQ(valve(test.game()), expected);
        EXPECT_EQ(test.game().saves.is_set("room_1_block_wheel_access"), expected != Valve::to_shaft);
        // A system without particles counts as false, so this counts the jets that are really
        // blowing: one when the steam has a way out, none when the valve is shut.
        const auto jets = std::ranges::count_if(test.game().all<ParticleSystem>(), &ParticleSystem::particle_count);
        EXPECT_EQ(jets, expected == Valve::shut ? 0 : 1);
    }
}

TEST(WaterSwitch, ThePanelStillWorksAfterAnotherScreenHasCoveredIt) {
    for (const char* interruption : {"tap obj_diary; until exists obj_exit_diary; wait 60; key d",
                                     "tap obj_pause_game; tap obj_pause_continue_text"}) {
        SCOPED_TRACE(interruption);
        Playtest test;
        start_tunnels(test, {});
        test.run(fmt::format("use obj_15_2_water_box; wait 5; {}; wait 60", interruption));
        test.run("tap obj_15_2_water_switch_button_2; wait 2");
        EXPECT_EQ(saved_board(test), "4506123");
        // Using the switch in the room again shows that the panel has closed properly and no
        // longer covers it.
        test.run("tap obj_15_2_water_switch_exit; wait 5; use obj_15_2_water_box_switch");
    }
}

TEST(Cistern, TheReturningWormDrivesHerBackBehindTheBarrier) {
    Playtest test;
    start_tunnels(test, board_keys("1230456"));
    test.run("use obj_15_2_water_box_switch; until level room_1_block_wheel_access 0; walk 4000");
    // She still has control when the walk ends, so waiting only for control would succeed at once.
    // Its loss marks the start of the worm's scene, and its return the end.
    test.run("until no control; until control");
    EXPECT_NEAR(*scr_player_get_x(test.game()), 3696, 10);
    // The tap lies far to the right, yet she gets only from about 3696 to 3725. That is the
    // barrier holding her.
    test.run("wait 10; tap 1250 600; wait 60");
    EXPECT_NEAR(*scr_player_get_x(test.game()), 3725, 5);
}

// The wall has its icon before the shell moves, which makes the empty mask afterwards a real
// change. She must also end up facing right, with a positive xscale.
TEST(Nest, TheLooseWallIsOffOnceTheShellHasCrossed) {
    Playtest test;
    start_tunnels(test, after_the_breach({"level_15_2_player_is_in_room 3", "aveth_hidden_under_shell 1",
                                          "secret_wall_pushed_down 1", "egg_placed_in_vent 1", "manhole_is_open 1"}));
    const auto& wall = *test.game().first<Hotspot>("obj_15_2_wall_pieces_mask");
    EXPECT_TRUE(wall.interact_icon_inst);
    test.run("use obj_15_2_shell; until field obj_15_2_shell x 1564; wait 5; expect control");
    EXPECT_TRUE(wall.mask().empty());
    EXPECT_GT(aveth(test.game())->xscale, 0);
}

// The fan is still turning here, so the egg is refused: it stays in her inventory and the vent's
// key stays 0.
TEST(Duct, TheFanMustStandStillToTakeTheEgg) {
    Playtest test;
    test.run("given item 169");
    start_tunnels(test, after_the_breach({"level_15_2_player_is_in_room 4", "smelly_egg_taken 1"}));
    test.run("use 169 on obj_15_2_vent_blades; expect item 169; expect level egg_placed_in_vent 0");
}

// Reach passes through walls, so only the layout keeps her from working the next chamber's things.
TEST(Tunnels, NothingIsInReachFromAnotherChamber) {
    const struct {
        int number;
        Box inside;
        std::vector<std::string> keys;
    } chambers[] = {
        {2, {2050, 800, 2900, 1080}, {"open_room_1_doors 1"}},
        {3, {1240, 700, 2000, 1250}, {}},
        {4, {470, 830, 1230, 1190}, {"hatch_doors_damage_state 1"}},
        {4, {470, 830, 1230, 1190}, after_the_breach({})},
        {5,
         {1030, 1330, 1850, 1600},
         after_the_breach({"aveth_hidden_under_shell 1", "aveth_move_over_the_manhole 1", "egg_placed_in_vent 1",
                           "smelly_egg_taken 1", "manhole_is_open 1", "player_escaped_the_worm_in_tunnels 1"})},
    };
    // Each row is copied, not referenced, because the chamber's number is added to its keys below.
    for (auto [number, inside, keys] : chambers) {
        Playtest test;
        keys.push_back(fmt::format("level_15_2_player_is_in_room {}", number));
        start_tunnels(test, keys);
        // Some of these saves start a conversation at once. It has to be finished first, or she
        // would not walk when the screen is tapped.
        if (scr_conversation_check(test.game())) test.run("talk");
        for (const char* tap : {"tap 20 600", "tap 1340 600"}) {
            test.run(tap);
            // Thirty looks ten frames apart follow her for 300 frames towards each side, so things
            // are checked along the way and not only where she stops.
            for (int look = 0; look < 30; ++look) {
                test.run("wait 10");
                ASSERT_TRUE(inside.contains(aveth(test.game())->position())) << "she left chamber " << number;
                for (const Hotspot* hotspot : test.game().all<Hotspot>()) {
                    // A hotspot without an icon offers her nothing at the moment, so it may lie
                    // anywhere.
                    if (!hotspot->placement() || !hotspot->interact_icon_inst) continue;
                    ASSERT_TRUE(inside.contains(hotspot->bounds().centre())) << hotspot->name() << " from " << number;
                }
            }
        }
    }
}

}  // namespace
}  // namespace ambrelo
