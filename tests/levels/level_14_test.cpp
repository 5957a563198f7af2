// What the walkthrough does not look at closely in the nightmare house.
#include <gtest/gtest.h>

#include "play/player_control.h"
#include "play/tap_icon.h"
#include "playtest/playtest.h"

namespace ambrelo {
namespace {

using playtest::Playtest;

TEST(Moon, SinksBelowTheHouseWholeAndIsGoneThere) {
    Playtest test;
    test.run(
        "given level aveths_room_first_iteration_done 1; given level aveth_spoken_to_herself_room_first_time 1;"
        "given level lamp_handle_installed 1; given level bulb_installed_in_the_lamp 1; given level light_is_on 1;"
        "given level key_taken 1; given level player_is_back_after_key_taken 1; given level pledge_taken 1;"
        "given level door_knob_taken 1; given level aveths_room_second_iteration_done 1;"
        "start level_14_2; until level moon_cutscene_done 1");

    double last_y = 0;
    int frames = 0;
    for (const Instance* moon = test.game().first(Target("obj_14_2_moon")); moon && frames < 200;
         moon = test.game().first(Target("obj_14_2_moon")), ++frames) {
        EXPECT_EQ(moon->alpha, 1);
        EXPECT_GE(moon->y, last_y);
        last_y = moon->y;
        test.wait();
    }
    // It goes at 4 pixels a frame and leaves on the first frame that finds it at 1171.5 or lower.
    EXPECT_GE(last_y, 1171.5);
    EXPECT_LT(last_y, 1171.5 + 4);
    EXPECT_NEAR(frames, (1171.5 - 884.66) / 4, 3);
}

// Her own room is crowded: the tap icons must leave her in view wherever she stands.
TEST(AvethsRoom, TapIconsKeepOffHerOnBothFloors) {
    const struct {
        std::string setting;
        std::vector<int> stops;
    } floors[] = {
        {"", {80, 190, 300, 420, 520, 600}},
        {"given level moon_cutscene_done 1;", {970, 1050, 1110, 1200, 1290, 1400}},
    };
    for (const auto& [setting, stops] : floors) {
        Playtest test;
        test.run("given level aveths_room_first_iteration_done 1; given level aveth_spoken_to_herself_room_first_time 1;" +
                 setting + "start level_14_2; wait 10");
        for (const int stop : stops) {
            SCOPED_TRACE(stop);
            test.run(fmt::format("walk {}; wait 8", stop));
            const Box her = aveth(test.game())->bounds();
            for (const auto* icon : test.game().all<obj_mobile_interact_icon>()) {
                EXPECT_FALSE(icon->bounds().overlaps(her)) << (icon->parent_object_id ? icon->parent_object_id->name() : "");
            }
        }
    }
}

}  // namespace
}  // namespace ambrelo
