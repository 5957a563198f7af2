// What the walkthrough does not meet: wrong tries, and time changing under her feet.
#include <gtest/gtest.h>

#include "levels/level_13/time_state.h"
#include "playtest/playtest.h"

namespace ambrelo {
namespace {

using playtest::Playtest;

// The cast passes the enum's number, because a playtest script speaks in integers. The closing
// semicolon lets callers glue more commands on behind it.
std::string at(TimeState time) { return fmt::format("given level time_travel_toy_state {};", static_cast<int>(time)); }

// Each key becomes a command of its own that sets it to 1, so `with({"a", "b"})` gives "given
// level a 1;given level b 1;". An empty list gives an empty string, which is harmless in front of
// a script.
std::string with(std::initializer_list<std::string_view> keys) {
    std::string lines;
    for (const std::string_view key : keys) lines += fmt::format("given level {} 1;", key);
    return lines;
}

/// As the toy would.
void turn_time(Playtest& test, TimeState time) {
    // The save is written directly, without opening the toy, so a test can change the time at any
    // moment, even in the middle of a fall.
    test.game().saves.scr_set_savefile_var("time_travel_toy_state", static_cast<int>(time));
    // The room has two frames to answer the new time before the caller looks at it.
    test.wait(2);
}

// Item 157 belongs in the tree slot. The empty slot only earns a remark, and the walk slot refuses
// the item and leaves it with her. Fitting it uses it up but leaves time at 0; it takes a second
// use of the same button to move time to 2.
TEST(Toy, OnlyAFittedButtonTurnsTimeAndOnlyItsOwnItemFits) {
    Playtest().run(
        "given item 156; given item 157; start level_13_2; wait 10; open 156;"
        "use obj_13_toy_button_3_tree; expect said l_13_toy_button_is_missing_text;"
        "use 157 on obj_13_toy_button_4_walk; expect said l_13_toy_button_doesnt_fit; expect item 157;"
        "use 157 on obj_13_toy_button_3_tree; expect no item 157; expect field obj_13_toy_button_3_tree frame 0;"
        "expect level time_travel_toy_state 0;"
        "use obj_13_toy_button_3_tree; expect level time_travel_toy_state 2; expect field obj_13_toy_led_3_tree frame "
        "1");
}

// The tap at 1300 600 sends her on towards the giraffe's scene, and the toy's icon is tapped
// shortly after. Five delays, 9 to 13 frames, slide that second tap across the moment the scene
// begins, so either may come first.
TEST(Toy, GivesWayToASceneThatBeginsAsItOpens) {
    for (int frames = 9; frames < 14; ++frames) {
        SCOPED_TRACE(frames);
        Playtest test;
        test.run(with({"painting_painted", "giraffe_apple_given"}) +
                 "given item 156; start level_13_3; walk 3200; wait 30; tap 1300 600");
        test.wait(frames);
        test.run("tap obj_action_icon_parent; wait 5");
        // Two truth values that differ mean exactly one holds: the toy is open, or the riddle is
        // resolved. Both at once, or neither, fails.
        EXPECT_NE(test.game().exists("obj_13_toy_exit"), test.game().saves.is_set("giraffe_riddle_resolved"));
    }
}

// The check for `obj_fade_out` proves that the icon was tapped while the room was still fading in.
// The watchmaker is tapped before the toy's exit button exists, and the key staying at 0 shows
// that this tap did not reach him.
TEST(Toy, OpenedWhileTheRoomFadesInItPutsNothingWithinReach) {
    Playtest().run(
        "given item 156; start level_13_0; use obj_13_0_go_to_13_1_mask; until room level_13_1;"
        "tap obj_action_icon_parent; expect exists obj_fade_out; tap obj_13_1_watchmaker;"
        "until exists obj_13_toy_exit; expect level watchmaker_time_travel_toy_taken 0");
}

// The steps of a journey run in one game, so each starts with the item the last one left. That
// matters for the tree: it is dead on the first visit to `walk` but alive on the second, because
// she comes there from `tree` with a living one. The outcome depends on the item as well as the
// time.
TEST(Time, CarriedThingsAge) {
    const struct {
        std::string setting;
        std::vector<std::pair<TimeState, Item>> journey;
    } cases[] = {
        {with({"plant_taken"}) + "given item 162; start level_13_2",
         {{TimeState::walk, Item::tree_dead},
          {TimeState::tree, Item::tree_alive},
          {TimeState::walk, Item::tree_alive},
          {TimeState::house, Item::tree_dead}}},
        {with({"paint_taken"}) + "given item 165; start level_13_3",
         {{TimeState::giraffe, Item::paint_set}, {TimeState::orvo, Item::paint_set_dry}}},
    };
    for (const auto& [setting, journey] : cases) {
        Playtest test;
        test.run(setting);
        for (const auto& [time, item] : journey) {
            turn_time(test, time);
            // The whole inventory is compared, not just one slot, so an old item left beside the
            // new one, or a second copy, fails too.
            InventoryList only_that = empty_inventory;
            only_that[0] = item;
            EXPECT_EQ(test.game().saves.savefile_inventory_vars, only_that) << setting;
        }
    }
}

// Each case stands her on something that the next time takes away and names the spot where she
// must end up. The spot depends on the new time as well as on where she stood: from 785 in the
// clock's time she goes to x 870 for `house`, but to x 1052 for `tree`.
TEST(Time, GroundThatVanishesPutsHerDownSomewhereSafe) {
    const std::string grown = with({"tree_planted", "tree_watered"});
    const struct {
        std::string setting;
        TimeState then;
        Vec2 safe;
    } cases[] = {
        {at(TimeState::house) + "start level_13_0; walk 2740", TimeState::clock, {2583, 807}},
        {at(TimeState::house) + grown + "start level_13_0; walk 880", TimeState::tree, {1052, 931}},
        {at(TimeState::clock) + grown + "start level_13_0; walk 785", TimeState::house, {870, 931}},
        {at(TimeState::clock) + grown + "start level_13_0; walk 785", TimeState::tree, {1052, 931}},
        {at(TimeState::house) + grown + "start level_13_0 from level_13_0_1; walk 500", TimeState::clock, {239, 1334}},
        {at(TimeState::house) + "start level_13_0 from level_13_0_1", TimeState::giraffe, {767, 1360}},
        {at(TimeState::clock) + "start level_13_3; walk 3000", TimeState::house, {2743, 770}},
    };
    for (const auto& [setting, then, safe] : cases) {
        Playtest test;
        test.run(setting);
        turn_time(test, then);
        // These 30 frames come on top of the two in `turn_time`, so that she has come to rest
        // before her place is measured.
        test.wait(30);
        EXPECT_LT((aveth(test.game())->position() - safe).length(), 3) << setting;
    }
}

// Time changes twice in quick succession: `house` takes the branch away, and six frames later
// `clock` comes while she is still in the air. Reaching y 931 on the walk to 1100 shows that she
// landed on the ground and was not caught above it.
TEST(Time, TheBranchDoesNotGrowThroughHerAsSheFallsFromIt) {
    Playtest test;
    test.run(with({"tree_planted", "tree_watered"}) + "start level_13_0; walk 700");
    turn_time(test, TimeState::house);
    test.wait(4);
    turn_time(test, TimeState::clock);
    test.run("walk 1100; expect field obj_player_parent y 931");
}

// Item 164 is refused in three rows for different reasons: twice because there is no tree to
// water, and once because no earth is left. The saves in each `setting` choose the remark, so a
// row needs all its keys to reach its own line.
TEST(Level13, AWrongTryGetsARemarkAndKeepsTheItem) {
    const std::string painted = with({"painting_painted"});
    const struct {
        std::string setting, room;
        int item;
        std::string object, remark;
    } cases[] = {
        {at(TimeState::walk), "0", 162, "obj_13_0_tree_states", "l_13_trying_to_plant_dead_tree"},
        {at(TimeState::tree), "0", 164, "obj_13_0_tree_states", "l_13_cant_water_there_is_no_tree"},
        {at(TimeState::walk) + with({"tree_planted"}), "0", 164, "obj_13_0_tree_states",
         "l_13_cant_water_there_is_no_tree"},
        {at(TimeState::house) + with({"tree_planted", "toy_button_walk_4_taken"}), "0", 164, "obj_13_0_tree_states",
         "l_13_cant_water_the_tree_no_earth_left"},
        {at(TimeState::walk), "3", 165, "obj_13_3_painting", "l_13_aveth_uses_dry_paint_on_unfinished_painting"},
        {at(TimeState::giraffe) + painted, "3", 167, "obj_13_3_giraffe_on_paiting",
         "l_13_aveth_tries_to_feed_still_painting_giraffe"},
    };
    for (const auto& [setting, room, item, object, remark] : cases) {
        SCOPED_TRACE(remark);
        // The arguments are numbered because the item appears three times: given, used, and
        // expected to be still there.
        Playtest().run(
            fmt::format("{0} given item {1}; start level_13_{2}; use {1} on {3}; expect said {4};"
                        "expect item {1}",
                        setting, item, room, object, remark));
    }
}

// Both legs start at 2, which turns the dancer to 90. Four presses bring the left leg round to 0,
// the dancer stands at 0 again, and the button's empty mask means that it can no longer be tapped.
TEST(SillyWalkClock, ALegGoesRoundAndTheDancerHidesTheButtonAgain) {
    Playtest test;
    test.run(
        "given level orvo_leg_right_state 2; given level orvo_leg_left_state 2; start level_13_0_1 from level_13_0;"
        "talk");
    const Instance& dancer = *test.game().first("obj_13_0_1_orvo_body");
    EXPECT_EQ(dancer.angle, 90);
    for (int press = 0; press < 4; ++press) test.run("use obj_13_0_1_orvo_leg_left; wait 15");
    test.run("expect level orvo_leg_left_state 0");
    EXPECT_EQ(dancer.angle, 0);
    EXPECT_TRUE(test.game().first("obj_13_0_1_giraffe_5_button")->mask().empty());
}

// The apple is used up although `giraffe_apple_given` stays 0. The riddle can still be finished
// only because the tree gives item 167 a second time.
TEST(Giraffe, AnAppleWastedOnHerOldAgeCanBePickedAgain) {
    Playtest().run(with({"painting_painted"}) +
                   "start level_13_3; use obj_13_3_green_apples; use 167 on obj_13_3_giraffe_walking; talk;"
                   "expect no item 167; expect level giraffe_apple_given 0;"
                   "use obj_13_3_green_apples; expect item 167");
}

TEST(Giraffe, StandsStillWhileHiddenInAnotherTime) {
    Playtest test;
    test.run(with({"painting_painted", "giraffe_apple_given"}) +
             "start level_13_3; until field obj_13_3_giraffe_walking animation walk; wait 5");
    turn_time(test, TimeState::house);
    const Instance& walker = *test.game().first("obj_13_3_giraffe_walking");
    // This is a copy, while `walker` refers to the living instance. The comparison after 100
    // frames is therefore between two moments.
    const Vec2 where = walker.position();
    test.run("wait 100; expect no sound snd_level_13_giraffe_walking");
    EXPECT_EQ(walker.position(), where);
}

// Frame 1 in the fourth place proves that the taps reached the display before the red button is
// pressed. Without that check, a display that had never filled would look the same as one wiped
// clean.
TEST(Lift, AWrongCodeIsWipedAndGoesNowhere) {
    Playtest().run(
        at(TimeState::orvo) +
        "start level_13_3; use obj_13_3_elevator;"
        "tap obj_13_3_button_middle; tap obj_13_3_button_left; tap obj_13_3_button_left;"
        "tap obj_13_3_button_left; tap obj_13_3_button_middle; expect field obj_13_3_display_pos_four frame 1;"
        "tap obj_13_3_button_red; wait 5; expect field obj_13_3_display_pos_one frame 0;"
        "expect room level_13_3");
}

TEST(Bubble, ALowTapAtTheForkLeadsDownAgain) {
    Playtest().run("start level_13_4; walk 450; walk 1300; expect field obj_player_parent y 1400");
}

// The walking masks and the platform tops are separate instances, so they are gathered in one list
// and must all have the same speed at each look. If one lagged, the ground would come apart under
// her.
TEST(Bubble, TheGroundHoldsThroughTheShakeAndThenDropsAsOne) {
    Playtest test;
    test.run(with({"player_next_to_memory_buble", "mother_memory_touched", "accident_memory_touched"}) +
             "start level_13_4; talk");
    std::vector<Instance*> ground = test.game().all(Target("obj_13_4_upper_walking_mask"));
    for (Instance* top : test.game().all(Target("obj_13_4_platform_fg_top"))) ground.push_back(top);
    // This must stop the test, because `falling` reads the first piece and would have nothing to
    // read in an empty list.
    ASSERT_GT(ground.size(), 2U);
    const auto falling = [&] { return ground.front()->vspeed > 0; };

    int held = 0;
    for (; !falling() && held < 300; ++held) test.wait();
    EXPECT_NEAR(held, 170, 2);
    // The frame that ended the loop has already added speed once, so the count starts at 1. The
    // waits are then 0, 10 and 50 frames, and the expected speeds 0.4, 4.4 and 24.4.
    int fallen = 1;
    for (const int frames : {1, 11, 61}) {
        SCOPED_TRACE(frames);
        test.wait(frames - fallen);
        fallen = frames;
        for (const Instance* piece : ground) EXPECT_NEAR(piece->vspeed, 0.4 * frames, 1e-9);
    }
}

TEST(Bubble, TheMusicChangesWithTheMemory) {
    Playtest().run(with({"player_next_to_memory_buble"}) +
                   "start level_13_4; expect sound snd_level_13_soundtrack; use obj_13_4_mother_memory;"
                   "until room level_13_5; expect sound snd_level_13_memory_buble_loop;"
                   "expect no sound snd_level_13_soundtrack");
}

}  // namespace
}  // namespace ambrelo
