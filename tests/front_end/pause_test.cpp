/*
 * Plays the pause menu with its settings and restart, the how-to-play screens, the rating screen
 * and the diary pointer in whole games. A test builds a Playtest, runs it through strings of
 * semicolon-separated steps, and then reads flags, widgets or the recorded service calls. Flags,
 * settings and service answers are set by hand between two such strings, so moving one past a run
 * changes what its steps meet. The service calls are compared in order, so an extra or misplaced
 * one fails the test.
 */
#include <gmock/gmock.h>

#include "core/switches.h"
#include "front_end/how_to_play.h"
#include "front_end/rating.h"
#include "front_end/widgets.h"
#include "play/hud.h"
#include "play/inventory.h"
#include "playtest/playtest.h"
#include "support/yard.h"

namespace ambrelo {
namespace {

using playtest::Playtest;
using testing::ElementsAre;

// Two taps on the pause button followed by a single resume must be enough to walk again, so the
// second tap may not take the input a second time.
TEST(PauseMenu, ResumingGivesBackOnlyTheWalkInputThatItTook) {
    Playtest test(with_yard());
    test.run("start level_13_yard; tap obj_pause_game; tap obj_pause_game; tap obj_pause_continue_text; wait 8");
    EXPECT_TRUE(walk_input_enabled(test.game()));

    // Walking is already off before the menu opens here. A menu that simply switched it on when
    // closing would pass the first half and fail this one.
    scr_disable_gui(test.game());
    test.run("key escape; expect exists obj_pause_title; key escape; wait 8");
    EXPECT_FALSE(walk_input_enabled(test.game()));
}

TEST(PauseMenu, ItOpensOverACloseUpAndLeavesItOpen) {
    Playtest test(with_yard());
    test.run("start level_13_yard; use obj_yard_can; open 164; wait 5; key escape; expect exists obj_pause_title");
    // The flag must still be 1 once the menu has gone, and the close-up's own exit must then give
    // control back, which using an object of the room proves.
    test.run(
        "key escape; wait 5; expect flag g_first_person_view 1; tap obj_yard_exit; until control; use obj_yard_bowl");
}

TEST(Restart, APowerCutInTheMiddleOfItGoesOnAtTheLevelsStart) {
    Playtest test;
    test.run("given level water_can_taken 1; start level_13_1; key escape; tap obj_pause_restart_text");
    // Play began in level_13_1 but has to continue in level_13_0 with water_can_taken at 0, so
    // quitting in the restart room may lose neither the new room nor the cleared value.
    test.run("tap obj_pause_restart_yes; until room restart; quit; tap obj_menu_continue_text");
    test.run("until room level_13_0; expect level water_can_taken 0");
}

TEST(Restart, OutsideTheLevelsItLeadsToTheMenu) {
    Playtest test;
    test.run("start test_room; key escape; tap obj_pause_restart_text; tap obj_pause_restart_yes; until room menu");
}

TEST(HowToPlay, EveryScreenBuilds) {
    Playtest test(with_yard());
    test.run("start level_13_yard");
    // The screens are built one after another with no frame between them; the finish button is
    // looked for a frame later.
    for (int number = 1; number <= 10; ++number) scr_create_how_to_play_screen(test.game(), number);
    test.run("wait 1; expect exists obj_pause_how_to_play_next_finish");
}

TEST(Rating, AnAnswerIsReportedAndFiveStarsAskForAReview) {
    // An empty review means that the two events are the whole list of calls. Otherwise it is the
    // beginning of one more call, which must come last.
    const struct {
        System system;
        std::string press, answer, review;
    } cases[] = {
        {System::android, "obj_rating_start_3", "3 stars rating clicked", ""},
        {System::android, "obj_rating_continue_text", "screen left without giving rating", ""},
        {System::windows, "obj_rating_start_5", "5 stars rating clicked", "open_address"},
        {System::ios, "obj_rating_start_5", "5 stars rating clicked", "request_review"},
    };
    for (const auto& row : cases) {
        Playtest test;
        test.services.running_on = row.system;
        // The first key R comes before development mode is on and must do nothing; the same key
        // opens the screen once the flag is set.
        test.run("start test_room; key R; expect no exists obj_rating_main_text");
        test.game().flags.g_development_mode = true;
        test.run("key R; tap " + row.press + "; wait 15; expect no exists obj_rating_main_text");
        test.run("expect setting rating_given 1; walk 1000");

        auto& calls = test.services.calls;
        if (!row.review.empty()) {
            EXPECT_THAT(calls.back(), testing::StartsWith(row.review));
            // Taken off the recorded list itself, so that one comparison serves every row: three
            // calls for five stars become the same two events as for three stars.
            calls.pop_back();
        }
        EXPECT_THAT(calls, ElementsAre("facebook_event RATING " + row.answer, "analytics_event RATING " + row.answer));
    }
}

TEST(Rating, AChangeOfMindCountsEachStarOnceAndADeclinedPromptOpensTheStore) {
    Playtest test;
    test.services.running_on = System::ios;
    // With the prompt declined, request_review must be followed by open_address with the store's
    // configured address, as the end of the expected list shows.
    test.services.shows_review_prompt = false;
    test.run("start test_room");
    test.game().first<obj_rating_request_controller>()->opening.set(1);
    test.run("tap obj_rating_start_2; tap obj_rating_start_2");
    // The second star was tapped twice: the first is lit, the third is not, and the list below
    // holds the two-star events only once.
    test.run("expect field obj_rating_start_1 frame 1; expect field obj_rating_start_3 frame 0");
    test.run("tap obj_rating_start_5; wait 10; expect no exists obj_rating_main_text; wait 5; walk 1000");
    EXPECT_THAT(
        test.services.calls,
        ElementsAre("facebook_event RATING rate game request screen shown",
                    "analytics_event RATING Rate game request screen shown",
                    "facebook_event RATING 2 stars rating clicked", "analytics_event RATING 2 stars rating clicked",
                    "facebook_event RATING 5 stars rating clicked", "analytics_event RATING 5 stars rating clicked",
                    "request_review", "open_address " + test.assets.config("/stores/app_store_rating")));
}

TEST(Rating, ThePauseKeyDoesNotWakeTheRoomBehindIt) {
    Playtest test;
    test.run("start test_room");
    test.game().flags.g_development_mode = true;
    test.run("key R; key escape; wait 5; key escape; wait 5; expect no exists obj_player_parent");
    // The second key R takes the screen away again, and the walk shows that the room came back to
    // life with it.
    test.run("key R; expect no exists obj_rating_main_text; walk 1000");
}

TEST(CallToAction, PointsAtTheDiaryOnlyWhenSwitchedOnAndUntilItIsPressed) {
    Playtest test;
    test.run("start level_13_1; wait 1000; expect no exists obj_ads_cta_pointer");
    test.game().saves.scr_set_savefile_settings("ads_cta_enabled", true);
    test.run("wait 400");
    test.game().flags.g_gui_enabled = false;
    test.run("wait 400");
    test.game().flags.g_gui_enabled = true;
    // The wait is 300 frames and starts afresh when the GUI returns: neither the 400 frames before
    // it went nor the 400 without it shorten the count, so frame 299 has no pointer and frame 300
    // has one.
    test.run("wait 299; expect no exists obj_ads_cta_pointer; wait 1; expect exists obj_ads_cta_pointer");
    test.run("tap obj_diary; wait 5; key D; wait 20; expect no exists obj_ads_cta_pointer");
}

TEST(CallToAction, StandsUnderTheDiaryButtonOnEveryShapeOfDisplay) {
    for (const Size display : {Size{1920, 1080}, Size{1024, 768}, Size{2560, 1080}, Size{1280, 1024}}) {
        SCOPED_TRACE(fmt::format("{}x{}", display.width, display.height));
        Playtest test({.display = display});
        test.run("given setting ads_cta_enabled 1; start level_13_1; until exists obj_ads_cta_pointer");
        const Vec2 button = test.game().first<obj_inventory>()->ride(DiaryButton::place_on_bar);
        // Both sides are distances from the diary button, with 1200 as the pointer's x in the
        // coordinates of place_on_bar. The bar may shift with the display, but this distance may
        // not change.
        EXPECT_DOUBLE_EQ(test.game().first(Target("obj_ads_cta_pointer"))->x - button.x, 1200 - DiaryButton::place_on_bar.x);
    }
}

TEST(PauseSettings, EachLabelStaysBesideItsArrowsOnEveryShapeOfDisplay) {
    const auto lead_of = [](Size display, std::string_view row) {
        Playtest test({.display = display});
        test.run(
            "start level_13_1; until control; key escape; tap obj_pause_settings_text; until exists "
            "obj_pause_settings_back");
        const auto* label =
            dynamic_cast<const Label*>(test.game().first(Target(fmt::format("obj_pause_settings_{}_label", row))));
        const auto* arrow = test.game().first(Target(fmt::format("obj_pause_settings_{}_down_arrow", row)));
        // A fatal gtest assertion cannot be used in a lambda that returns a value, hence the
        // recorded failure and the 0. The label is null both when it is missing and when it is not
        // a Label.
        if (!label || !arrow) {
            ADD_FAILURE() << "no " << row << " row at " << display.width << (label ? " arrow" : " label");
            return 0.0;
        }
        EXPECT_LT(label->x + label->text_size().x, arrow->x - 25) << row;
        return arrow->x - label->x;
    };
    for (const std::string_view row : {"sound", "music"}) {
        const double on_the_design = lead_of({1920, 1080}, row);
        for (const Size wider : {Size{2560, 1080}, Size{3840, 1080}})
            EXPECT_NEAR(lead_of(wider, row), on_the_design, 1) << row << " at " << wider.width;
        // The result is dropped on purpose: on narrower displays the lead may differ from the
        // design, and only the gap of more than 25 checked inside lead_of has to hold.
        for (const Size narrower : {Size{1440, 960}, Size{1024, 768}, Size{1280, 1024}}) lead_of(narrower, row);
    }
}

}  // namespace
}  // namespace ambrelo
