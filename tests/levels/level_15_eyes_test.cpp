/*
 * These tests drive the eye gun and its panel, the mouth-shaped door, the telescope and the sky
 * behind it. Most scripts are glued together from the strings below: saves first, then a string
 * that starts a room and opens the thing under test, then the steps and their checks. The saves
 * have to come before the room starts, so that it is built from them. Tables run one fresh game
 * per row, which keeps a row from leaning on what an earlier one saved.
 */
#include <gtest/gtest.h>

#include "core/camera.h"
#include "levels/level_15/sky_zoom.h"
#include "playtest/playtest.h"

namespace ambrelo {
namespace {

using playtest::Playtest;

// Each of these strings ends in a semicolon, so the next command can follow directly. They start a
// room themselves, so any "given" belongs in front of them.
const std::string at_the_panel = "start level_15_4 from level_15_3; use obj_15_4_panel; wait 30;";
const std::string at_the_telescope = "start level_15_5 from level_15_4; use obj_15_5_telescope; wait 5;";
const std::string in_the_sky = "start level_15_5_1 from level_15_5; until control;";
const std::string with_eye_lens = "given level eye_lens_installed 1; given level telescope_lens_broken_taken 1;";
const std::string blink = "use obj_15_5_1_zoom_in_button; until field obj_15_5_1_eye_lid state 0;";

// Only the first row sticks. The next two change nothing but the depth, to 0 and to 2, and both
// miss; the rest fail through height, power or opening. Whatever the outcome, the firing button
// must be gone while the ball flies, and she must have control again afterwards.
TEST(Gun, OnlyAnOpenBallAtTheEyesDepthSticksAndEveryOtherLands) {
    const struct {
        int depth, height, power, opening;
        bool sticks;
    } shots[] = {
        {1, 2, 4, 4, true},  {0, 2, 4, 4, false},
        {2, 2, 4, 4, false}, {1, 5, 0, 6, false},  // still closed as it passes the eye
        {1, 4, 6, 0, false},                       // too weak: it drops straight down
        {0, 0, 0, 0, false},                       // the fastest falls, onto the farthest and the nearest line
        {4, 0, 0, 6, false},
    };
    for (const auto& [depth, height, power, opening, sticks] : shots) {
        const std::string settings = fmt::format(
            "given level gun_depth_configuration {}; given level gun_up_down_configuration {};"
            "given level gun_power_configuration {}; given level gun_armed_configuration {};",
            depth, height, power, opening);
        SCOPED_TRACE(settings);
        Playtest test;
        // Each "until" waits for one stage to end before the next is looked for. Asking for the
        // button's return straight after firing could be met before the ball had even flown.
        test.run(
            settings + at_the_panel +
            "use obj_15_4_middle_button; until exists obj_15_4_gun_bullet; expect no exists obj_15_4_middle_button;"
            "until no exists obj_15_4_gun_bullet; until exists obj_15_4_middle_button; expect control");
        EXPECT_EQ(test.game().exists("obj_15_4_web"), sticks);
    }
}

// The numbers run against the names: up ends at 0 and depth down ends at 4. Both settings start on
// their last value, so one more press must change nothing.
TEST(GunPanel, SettingsStopAtTheirEnds) {
    Playtest().run("given level gun_up_down_configuration 0; given level gun_depth_configuration 4;" + at_the_panel +
                   "use obj_15_4_set_up_button; use obj_15_4_depth_down_button;"
                   "expect level gun_up_down_configuration 0; expect level gun_depth_configuration 4");
}

TEST(GunPanel, ButtonsStillWorkAfterAnotherScreenHasCoveredThem) {
    // The two items are there for the third interruption, which opens them from the inventory bar.
    // No entry ends in a semicolon, so the script that follows begins with one.
    for (const char* interruption : {"tap obj_diary; until exists obj_exit_diary; wait 60; key d",
                                     "tap obj_pause_game; tap obj_pause_continue_text",
                                     "tap obj_items:2; wait 5; tap obj_items:2; wait 5; tap obj_15_sky_map_exit"}) {
        SCOPED_TRACE(interruption);
        Playtest().run("given item 174; given item 172;" + at_the_panel + interruption +
                       "; wait 60; tap obj_15_4_set_up_button; expect level gun_up_down_configuration 3");
    }
}

// The y of the upper door tells the two states apart: 151.94 is shut and -120.7 is open. With one
// eye covered she also finds no icon to use, and walking on to 1200 makes the side door close as
// well.
TEST(GunRoom, TheMouthShutsOnHerUntilBothEyesAreCovered) {
    const std::string approach = "start level_15_4 from level_15_3; walk 700; wait 30;";
    Playtest().run("given level left_eye_is_covered 1;" + approach +
                   "expect field obj_15_4_door_top y 151.94; expect no exists obj_mobile_interact_icon;"
                   "walk 1200; until field obj_15_4_door_left x 380.56");
    Playtest().run("given level left_eye_is_covered 1; given level right_eye_is_covered 1;" + approach +
                   "expect field obj_15_4_door_top y -120.7");
}

// The map is drawn at zoom 1 while the hall uses 1.3, so closing it has to restore the hall's own
// value and not merely leave the camera alone.
TEST(EyeHall, TheSkyMapUnfoldsAtTheBaseZoomAndTheHallGetsItsOwnBack) {
    Playtest test;
    test.run(
        "given item 172; start level_15_3 from level_15_2; expect no exists obj_15_3_umbrella_floor; open 172; wait 5");
    EXPECT_DOUBLE_EQ(camera_zoom(test.game()), 1);
    test.run("tap obj_15_sky_map_exit; wait 10");
    EXPECT_NEAR(camera_zoom(test.game()), 1.3, 0.01);
}

// The telescope is left ten frames after the ring is used, while the ring is still moving. On
// reopening, the ring must be at its final 524.69 and not stuck half way. The first use of the
// lens takes it out, the second finds only its empty place, and item 170 puts it back and clears
// the key.
TEST(Telescope, ARingLeftHalfWayIsFoundAsideAndTheBrokenLensGoesBackIn) {
    Playtest().run(at_the_telescope +
                   "use obj_15_5_outer_ring; wait 10; tap obj_15_5_telescope_exit; wait 10;"
                   "use obj_15_5_telescope; wait 5; expect field obj_15_5_outer_ring y 524.69;"
                   "use obj_15_5_lens; use obj_15_5_lens; expect said click_on_lens_spot_in_telescope;"
                   "use 170 on obj_15_5_lens; expect level telescope_lens_broken_taken 0; expect no item 170");
}

// Without the eye lens, holding the same control leaves the sky at its starting y of 384. With it,
// 120 frames are more than enough to reach the edge, about 850 further on, where it has to stop.
TEST(Sky, MovesOnlyThroughTheEyeLensAndOnlyToItsEdge) {
    Playtest().run(in_the_sky + "hold 683 188 30; expect field obj_15_5_1_sky y 384");
    Playtest test;
    test.run(with_eye_lens + in_the_sky + "hold obj_15_5_1_move_up 120");
    EXPECT_NEAR(test.game().first("obj_15_5_1_sky")->y - 384, 850, 15);
}

TEST(Sky, TheWayBackStillLeadsToTheTelescopeInAContinuedGame) {
    for (const char* leaving : {"quit", "key escape; tap obj_pause_exit_text"}) {
        SCOPED_TRACE(leaving);
        Playtest().run(in_the_sky + leaving + "; continue; tap obj_exit_riddle; until room level_15_5; until control");
    }
}

// The two holds bring the view to the right place and the blink sets off the check. All three
// cases do the same, so only the saves decide: three memories are too few, four bring him, and a
// scene already played keeps him away.
TEST(Sky, DadComesOnceAndOnlyAfterTheFourMemories) {
    const std::string three =
        "given level star_planet_found 1; given level star_moon_found 1; given level star_time_found 1;";
    const std::string four = three + "given level star_favelas_found 1;";
    const std::pair<std::string, bool> cases[] = {
        {three, false}, {four, true}, {four + "given level father_cutscene_played 1;", false}};
    for (const auto& [story, comes] : cases) {
        Playtest test;
        test.run(story + with_eye_lens + in_the_sky + "hold obj_15_5_1_move_up 50; hold obj_15_5_1_move_right 7;" +
                 blink);
        EXPECT_EQ(test.game().exists("obj_15_5_1_father_in_space"), comes) << story;
    }
}

// Only the first coordinate changes sign between the two calls, and the number follows it: 8 on
// one side, -8 on the other.
TEST(Sky, TheNebulaSceneKeepsTheSignOfItsPlace) {
    EXPECT_EQ(nebula_scene_number({12, 9}), 8);
    EXPECT_EQ(nebula_scene_number({-12, 9}), -8);
}

}  // namespace
}  // namespace ambrelo
