// Her own room is crowded: the tap icons must leave her in view wherever she stands.
#include <gtest/gtest.h>

#include "play/player_control.h"
#include "play/tap_icon.h"
#include "playtest/playtest.h"

namespace ambrelo {
namespace {

using playtest::Playtest;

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
