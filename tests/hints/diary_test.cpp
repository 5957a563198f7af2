/*
 * Plays the diary of hints: which page it opens on, how a hint is bought by countdown or eraser,
 * how pages and questions move, and where the eraser counter hangs. Most tests put given steps
 * before the start, add the shared script that opens the book, and then tap its widgets or read
 * the saves. Rules of order between hints are also checked directly on a Chain, without opening
 * the book. Many waits are exact, since fades and page turns take a set number of frames.
 */
#include "hints/diary.h"

#include <gmock/gmock.h>

#include "hints/book.h"
#include "hints/chains.h"
#include "hints/unlocking.h"
#include "play/hud.h"
#include "play/inventory.h"
#include "playtest/playtest.h"

namespace ambrelo {
namespace {

using playtest::Playtest;

// To be added after a start step. The waits at both ends let the game settle before the tap and
// the book after it, so the steps that follow can tap at once.
constexpr char open_diary[] = "until control; wait 25; tap obj_diary; until exists obj_exit_diary; wait 6";
constexpr char close_diary[] = "tap obj_exit_diary; until no exists obj_exit_diary; wait 2";

TEST(Diary, OpensOnTheHintOfTheStepAtHand) {
    // The page is where the book opens, and any_active tells whether some hint is current.
    // Crossing the bridge and reaching the house, for example, moves level 13 on to page 2.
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
        // With an empty given the script begins with a bare semicolon, which has to pass as an
        // empty step.
        test.run(fmt::format("{}; start {}; {}", given, room, open_diary));
        EXPECT_EQ(current_diary_page(test.game()), page);
        EXPECT_EQ(scr_diary_hint_is_any_active(test.game()), any_active);
    }
}

TEST(Diary, TheCemeterysFirstHintIsUnlockedByACandleThatIsOnlyTrueButDoneOnlyByOne) {
    // The hint unlocks with a flower of 1 and a candle above one half, but is done only when both
    // are 1. A candle of 0.7 therefore leaves a gap in which no row is current: row 0 is no longer
    // wanted and row 1 not yet. At 0.5 row 0 is still the current one.
    const struct {
        double flower, candle;
        bool unlocked, done;
        int current;  ///< row, or -1
    } cases[] = {
        {1, 1, true, true, 1},     {1, 0.7, true, false, -1}, {1, 0.5, false, false, 0},
        {0.7, 1, false, false, 0}, {0, 1, false, false, 0},
    };
    // One game serves all the rows, so each row has to write both values, or it would inherit
    // those of the row before.
    Playtest test;
    test.run("start level_4_0");
    const Chain& chain = *chain_of("4");
    for (const auto& [flower, candle, unlocked, done, current] : cases) {
        SCOPED_TRACE(fmt::format("flower {} candle {}", flower, candle));
        test.game().saves.scr_set_savefile_var(LevelKey::unchecked("flower_added"), flower);
        test.game().saves.scr_set_savefile_var(LevelKey::unchecked("candle_added"), candle);
        EXPECT_EQ(chain.is_unlocked(test.game().saves, 0), unlocked);
        EXPECT_EQ(chain.is_done(test.game().saves, 0), done);
        const auto row = chain.first_active(test.game().saves);
        EXPECT_EQ(row ? static_cast<int>(*row) : -1, current);
    }
}

TEST(Diary, EveryHintOfThisEpisodeHasItsOwnSketch) {
    Playtest test;
    for (const Chain& chain : chains_of_this_episode()) {
        for (const Hint& hint : chain.hints) {
            // Dropping the four characters of obj_ gives the sprite's name:
            // obj_level_13_hint_cross_bridge needs spr_level_13_hint_cross_bridge.
            EXPECT_TRUE(test.assets.has_sprite(fmt::format("spr_{}", hint.object.substr(4)))) << hint.object;
        }
    }
}

TEST(Diary, AHintIsBoughtAfterItsCountdownThoughTheSettingsNeverMentionIt) {
    Playtest test;
    // No ads_removed setting is given here, unlike in the eraser tests, and the hint must then be
    // offered by countdown.
    test.run(
        fmt::format("given level watchmaker_time_travel_toy_taken 1; given global next_hint_timer 10; "
                    "start level_13_1; {}",
                    open_diary));
    test.run("expect exists obj_hint_available_timer; expect no exists obj_unlock_hint_coin");
    // The coin takes the timer's place only when the 10 seconds have run out. A no must close the
    // question and leave the hint unbought.
    test.run("tap obj_unlock_hint_coin; wait 6; tap obj_unlock_hint_no; wait 8; expect no exists obj_unlock_hint_yes");
    test.run("expect global level_13_hint_cross_bridge_bought 0");
    test.run("tap obj_unlock_hint_coin; wait 6; tap obj_unlock_hint_yes; wait 20");
    EXPECT_TRUE(test.game().first("obj_level_13_hint_cross_bridge")->shows("spr_level_13_hint_cross_bridge"));
    // Read from save slot 1 and not from the running game, so the purchase must have been written
    // by now.
    EXPECT_EQ(test.game().saves.peek_slot(1).get("level_13_hint_cross_bridge_bought"), 1);
    // Buying starts a new countdown. The bound leaves room for the part that has run off during
    // the 20 frames since the yes.
    EXPECT_GT(next_hint_timer(test.game()), 140);
    EXPECT_EQ(current_diary_page(test.game()), 1);
}

TEST(Diary, TheCoinAndItsAnswersActOnceEachAndNeverSpendAnEraserThatIsNotThere) {
    // In the last row the only eraser goes while the question is open: the yes must then be
    // refused, with the count at 0 and not at -1.
    const struct {
        int erasers;
        const char* meanwhile;  ///< between the coin and the yes
        int left;
        bool bought;
    } cases[] = {
        {3, "", 2, true},
        {1, "", 0, true},
        {1, "spent", 0, false},
    };
    for (const auto& [erasers, meanwhile, left, bought] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", erasers, meanwhile));
        Playtest test;
        test.run(
            fmt::format("given level watchmaker_time_travel_toy_taken 1; given setting ads_removed 0; "
                        "given global erasers_count {}; start level_13_1; {}",
                        erasers, open_diary));
        // The second tap may not open a second question over the first.
        test.run("tap obj_unlock_hint_coin; tap obj_unlock_hint_coin");
        EXPECT_EQ(test.game().all<obj_unlock_hint_yes>().size(), 1U);
        // The word in the table is only a label; any text that is not empty empties the purse
        // here.
        if (*meanwhile) test.game().saves.scr_set_savefile_global("erasers_count", 0);
        // Two taps on yes may cost one eraser only: 3 must become 2, not 1.
        test.run("wait 6; tap obj_unlock_hint_yes; tap obj_unlock_hint_yes; wait 10");
        EXPECT_EQ(erasers_count(test.game()), left);
        EXPECT_EQ(test.game().saves.scr_get_savefile_global("level_13_hint_cross_bridge_bought") == 1, bought);
        // Refused, it offers the coin again, which tells her what she lacks.
        EXPECT_EQ(test.game().exists<obj_unlock_hint_coin>(), !bought);
    }
}

TEST(Diary, TheCountdownShowsMinutesAndSecondsWithTheColonRaised) {
    // Fractions are cut off, not rounded: 149.9 counts as 149, which is 2 times 60 and 29. With
    // half a second left it already reads 00 and 00.
    const struct {
        double left;
        const char *minutes, *seconds;
    } cases[] = {{149.9, "02", "29"}, {9.5, "00", "09"}, {0.5, "00", "00"}};
    for (const auto& [left, minutes, seconds] : cases) {
        SCOPED_TRACE(left);
        Playtest test;
        test.run(
            fmt::format("given level watchmaker_time_travel_toy_taken 1; given global next_hint_timer 100; "
                        "start level_13_1; {}",
                        open_diary));
        // The given 100 only makes sure that a countdown is on the page. The value under test is
        // written afterwards, and one frame is drawn with it.
        test.game().saves.scr_set_savefile_global("next_hint_timer", left);
        test.wait();
        std::vector<std::pair<std::string, Vec2>> texts;
        for (const DrawCommand& command : test.game().screen.room_pass()->commands) {
            if (const auto* text = std::get_if<mark::Text>(&command.what)) {
                texts.emplace_back(text->line, Vec2{command.place.tx, command.place.ty});
            }
        }
        // The texts are kept in drawing order, so the minutes must be drawn just before the colon
        // and the seconds just after it. The two assertions below make sure that both neighbours
        // exist before they are read.
        const auto colon = std::ranges::find(texts, std::string(":"), &std::pair<std::string, Vec2>::first);
        ASSERT_NE(colon, texts.end());
        ASSERT_GE(colon - texts.begin(), 1);
        ASSERT_LT(colon + 1, texts.end());
        EXPECT_EQ(colon[-1].first, minutes);
        EXPECT_EQ(colon[1].first, seconds);
        // Raised a little, so that it stands between our typeface's old-style figures.
        EXPECT_DOUBLE_EQ(colon[-1].second.y - colon->second.y, 4);
        EXPECT_DOUBLE_EQ(colon[1].second.y, colon[-1].second.y);
    }
}

TEST(Diary, AnAnsweredQuestionLeavesWithATurningPageAtTheBooksPace) {
    // In the second row no is tapped but yes is watched, since either answer has to send both
    // away.
    const struct {
        const char* answer;
        const char* watched;
    } cases[] = {
        {"tap obj_unlock_hint_coin", "obj_unlock_hint_coin"},
        {"tap obj_unlock_hint_coin; wait 6; tap obj_unlock_hint_no", "obj_unlock_hint_yes"},
    };
    for (const auto& [answer, watched] : cases) {
        SCOPED_TRACE(watched);
        Playtest test;
        test.run(fmt::format("given level watchmaker_time_travel_toy_taken 1; given global next_hint_timer 0; "
                             "start level_13_1; {}; {}",
                             open_diary, answer));
        test.run("tap 1000 590");
        ASSERT_TRUE(a_page_is_turning(test.game()));
        Instance* widget = test.game().first(Target(watched));
        ASSERT_TRUE(widget);
        widget->alpha = 1;  // so that a whole step shows
        test.wait();
        // A quarter goes in each frame: 1, 0.75, 0.5, 0.25, 0. So three more frames after this one
        // are enough for the widget to be gone.
        EXPECT_NEAR(widget->alpha, 0.75, 1e-9);
        test.wait(3);
        // Asked for by name again, because the pointer may no longer be used once the widget has
        // left.
        EXPECT_FALSE(test.game().exists(Target(watched)));
    }
}

TEST(Diary, ASecondPartIsOfferedAsSoonAsItsFirstIsBought) {
    // Without erasers, buying the first part starts a new countdown, so the second is offered with
    // a timer. With 2 erasers one is left, and the offer is no timer.
    const struct {
        const char* given;
        bool countdown;
    } cases[] = {
        {"given global next_hint_timer 0", true},
        {"given setting ads_removed 0; given global erasers_count 2", false},
    };
    for (const auto& [given, countdown] : cases) {
        SCOPED_TRACE(given);
        Playtest test;
        test.run(fmt::format("{}; start level_15_4; {}", given, open_diary));
        const Instance* second_part = test.game().first("obj_level_15_hint_steam_riddle_part_2");
        ASSERT_TRUE(second_part);
        const auto offered = [&]() -> const UnlockWidget* {
            // The offer is recognised by standing exactly where the second hint does. Widgets
            // already answered are passed over, as they may still be fading out.
            for (const auto* widget : test.game().all<UnlockWidget>()) {
                if (widget->position() == second_part->position() && !widget->answered) return widget;
            }
            return nullptr;
        };
        // Before the first part is bought, nothing may be offered at the second part's place.
        EXPECT_FALSE(offered());
        test.run("tap obj_unlock_hint_coin; wait 6; tap obj_unlock_hint_yes; wait 1");
        ASSERT_TRUE(offered());
        EXPECT_EQ(dynamic_cast<const obj_hint_available_timer*>(offered()) != nullptr, countdown);
    }
}

TEST(Diary, PagesTurnOneAtATimeAndStopAtTheLast) {
    Playtest test;
    // The second tap falls while the page is still turning and must be lost: two taps lead from
    // page 1 to 2, not to 3.
    test.run(fmt::format("start level_13_1; {}; tap 1000 590; tap 1000 590; expect global current_diary_page 2",
                         open_diary));
    // With time to finish each turn, the four taps give 3, 4, 4 and 4, so the last two must change
    // nothing.
    for (int turn = 0; turn < 4; ++turn) test.run("wait 25; tap 1000 590");
    test.run("wait 25; expect global current_diary_page 4; expect exists obj_level_13_hint_feed_giraffe");
    EXPECT_EQ(test.game().all<obj_hint_parent>().size(), 2U);
    test.run("tap 1300 400; wait 6; expect no exists obj_hint_parent; expect flag g_first_person_view 0");
}

TEST(Diary, LiesOverACloseUpAndInAZoomedRoom) {
    Playtest test;
    test.run(fmt::format("given item 156; start level_13_1; open 156; {}; {}", open_diary, close_diary));
    // The close-up must not only still be open under the closed book, its button must work as
    // well.
    test.run("expect flag g_first_person_view 1; use obj_13_toy_button_2_house; expect level time_travel_toy_state 1");

    test.run("start level_15_3; wait 5");
    // Taken before the book opens. The diary sets the view to the design's width, and closing it
    // has to bring this one back.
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
        // The counter is measured only after the tap and 20 more frames, with the bar wherever it
        // then stands.
        test.run("given global erasers_count 1; start level_13_1; until control; tap 600 20; wait 20");
        Game& game = test.game();
        const auto& bar = *game.first<obj_inventory>();
        const auto& counter = *game.first<obj_eraser>();
        const Box& view = game.screen.view;
        // Takes the counter from room coordinates back to those of the GUI, in which the bar gives
        // the diary's place.
        const double on_bar = (counter.x - view.left) / gui_zoom(game);
        // 1700 on a 1920 view is about 1209.5 on the 1366 wide GUI, so the counter must hang about
        // 50.5 units to the left of the diary's 1260.
        EXPECT_NEAR(bar.ride(DiaryButton::place_on_bar).x - on_bar, 1260 - 1700 * 1366.0 / 1920, 0.01);
        // The height starts from the bar's current one, so it holds while the bar is moving too:
        // 95 becomes about 67.6 in the GUI, and the sum is then scaled to the view.
        EXPECT_NEAR(counter.y - view.top,
                    (bar.inventory_current_y_position + 95 * 1366.0 / 1920) * view.height() / game.screen.gui_size.height,
                    0.01);
        if (as_drawn) {
            // Here the counter must also be at 1700 of 1920 parts of the view, about 88.5 percent;
            // on the other two displays only its place beside the diary counts.
            EXPECT_NEAR(counter.x, view.left + 1700 * view.width() / 1920, 0.01);
        }
    }
}

}  // namespace
}  // namespace ambrelo
