#include "hints/diary.h"

#include <gmock/gmock.h>

#include "hints/unlocking.h"
#include "play/hud.h"
#include "play/inventory.h"
#include "playtest/playtest.h"

namespace ambrelo {
namespace {

using playtest::Playtest;

constexpr char open_diary[] = "until control; wait 25; tap obj_diary; until exists obj_exit_diary; wait 6";
constexpr char close_diary[] = "tap obj_exit_diary; until no exists obj_exit_diary; wait 2";

TEST(Diary, OpensOnTheHintOfTheStepAtHand) {
    const struct {
        const char* given;
        const char* room;
        int page;
        bool any_active;
    } cases[] = {
        {"", "level_13_1", 1, true},
        {"given level player_crossed_the_bridge 1; given level player_got_to_the_house 1", "level_13_1", 2, true},
        // Out of order, the earliest step wins.
        {"given level tree_watered 1", "level_13_1", 1, true},
        // Bought but not done: nothing is current, unless a second part follows.
        {"given global level_13_hint_cross_bridge_bought 1", "level_13_1", 1, false},
        {"given global level_15_hint_steam_riddle_part_1_bought 1", "level_15_4", 1, true},
        {"given level open_room_1_doors 1", "level_15_4", 2, true},
    };
    for (const auto& [given, room, page, any_active] : cases) {
        SCOPED_TRACE(given);
        Playtest test;
        test.run(fmt::format("{}; start {}; {}", given, room, open_diary));
        EXPECT_EQ(current_diary_page(test.game()), page);
        EXPECT_EQ(scr_diary_hint_is_any_active(test.game()), any_active);
    }
}

TEST(Diary, EveryHintOfThisEpisodeHasItsOwnSketch) {
    Playtest test;
    for (const Chain& chain : chains_of_this_episode()) {
        for (const Hint& hint : chain.hints) {
            EXPECT_TRUE(test.assets.has_sprite(fmt::format("spr_{}", hint.object.substr(4)))) << hint.object;
        }
    }
}

TEST(Diary, AHintIsBoughtAfterItsCountdownThoughTheSettingsNeverMentionIt) {
    Playtest test;
    test.run(
        fmt::format("given level watchmaker_time_travel_toy_taken 1; given global next_hint_timer 10; "
                    "start level_13_1; {}",
                    open_diary));
    test.run("expect exists obj_hint_available_timer; expect no exists obj_unlock_hint_coin");
    test.run("tap obj_unlock_hint_coin; wait 6; tap obj_unlock_hint_no; wait 8; expect no exists obj_unlock_hint_yes");
    test.run("expect global level_13_hint_cross_bridge_bought 0");
    test.run("tap obj_unlock_hint_coin; wait 6; tap obj_unlock_hint_yes; wait 20");
    EXPECT_TRUE(test.game().first("obj_level_13_hint_cross_bridge")->shows("spr_level_13_hint_cross_bridge"));
    EXPECT_EQ(test.game().saves.peek_slot(1).get("level_13_hint_cross_bridge_bought"), 1);
    EXPECT_GT(next_hint_timer(test.game()), 140);
    EXPECT_EQ(current_diary_page(test.game()), 1);
}

TEST(Diary, TheCoinAndItsAnswersActOnceEach) {
    Playtest test;
    test.run(
        fmt::format("given level watchmaker_time_travel_toy_taken 1; given setting ads_removed 0; "
                    "given global erasers_count 3; start level_13_1; {}",
                    open_diary));
    test.run("tap obj_unlock_hint_coin; tap obj_unlock_hint_coin");
    EXPECT_EQ(test.game().all<obj_unlock_hint_yes>().size(), 1U);
    test.run("wait 6; tap obj_unlock_hint_yes; tap obj_unlock_hint_yes; expect global erasers_count 2");
}

TEST(Diary, PagesTurnOneAtATimeAndStopAtTheLast) {
    Playtest test;
    test.run(fmt::format("start level_13_1; {}; tap 1000 590; tap 1000 590; expect global current_diary_page 2",
                         open_diary));
    for (int turn = 0; turn < 4; ++turn) test.run("wait 25; tap 1000 590");
    test.run("wait 25; expect global current_diary_page 4; expect exists obj_level_13_hint_feed_giraffe");
    EXPECT_EQ(test.game().all<obj_hint_parent>().size(), 2U);
    test.run("tap 1300 400; wait 6; expect no exists obj_hint_parent; expect flag g_first_person_view 0");
}

TEST(Diary, LiesOverACloseUpAndInAZoomedRoom) {
    Playtest test;
    test.run(fmt::format("given item 156; start level_13_1; open 156; {}; {}", open_diary, close_diary));
    test.run("expect flag g_first_person_view 1; use obj_13_toy_button_2_house; expect level time_travel_toy_state 1");

    test.run("start level_15_3; wait 5");
    const double zoomed = test.game().screen.view.width();
    test.run(open_diary);
    EXPECT_EQ(test.game().screen.view.width(), design_size.width);
    test.run(close_diary);
    EXPECT_EQ(test.game().screen.view.width(), zoomed);
}

// It hangs from the bar beside the diary's pennant on every display; on 16:9 and 4:3 as drawn for a 1920 view.
TEST(Eraser, HangsOnTheBarBesideTheDiary) {
    const struct {
        Size display;
        bool as_drawn;
    } cases[] = {{{1920, 1080}, true}, {{1024, 768}, true}, {{2560, 1080}, false}, {{1280, 1024}, false}};
    for (const auto& [display, as_drawn] : cases) {
        SCOPED_TRACE(display.width);
        Playtest test({.display = display});
        test.run("given global erasers_count 1; start level_13_1; until control; tap 600 20; wait 20");
        Game& game = test.game();
        const auto& bar = *game.first<obj_inventory>();
        const auto& counter = *game.first<obj_eraser>();
        const Box& view = game.screen.view;
        const double on_bar = (counter.x - view.left) / gui_zoom(game);
        EXPECT_NEAR(bar.ride(DiaryButton::place_on_bar).x - on_bar, 1260 - 1700 * 1366.0 / 1920, 0.01);
        EXPECT_NEAR(counter.y - view.top,
                    (bar.inventory_current_y_position + 95 * 1366.0 / 1920) * view.height() / game.screen.gui_size.height,
                    0.01);
        if (as_drawn) {
            EXPECT_NEAR(counter.x, view.left + 1700 * view.width() / 1920, 0.01);
        }
    }
}

}  // namespace
}  // namespace ambrelo
