/*
 * Checks achievements on Steam and Play Games, the popup that announces them, Steam screenshots,
 * the sign-in question and the device id, with the test's own service state in place of the real
 * platforms. A test sets that state, lets frames pass, and reads what the game sent or logged, or
 * where the popup stands. The Play Games answers arrive some frames after the call, or not at all,
 * so their delay is part of what is tested. Service state that the start itself should see must be
 * set before the start step.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "front_end/services/achievements.h"
#include "front_end/services/device_id.h"
#include "play/hud.h"
#include "playtest/playtest.h"
#include "support/temp_folder.h"

namespace ambrelo {
namespace {

using playtest::Playtest;
using testing::ElementsAre;

constexpr char popup[] = "obj_mobile_achievement_controller";

// Call it before the first script step, so that the game already starts on this system.
void go_android(Playtest& test) {
    test.services.running_on = System::android;
    test.services.play_games.achievements_available = true;
}

TEST(Achievements, AnEarlierLevelGivesItsOwnWhenItsKeyIsSet) {
    // The frame is the popup's picture and not a formula of the level: levels 4 to 7 have frames 3
    // to 6, but 9 has 7 and 12 has 8.
    const struct {
        const char *room, *key, *name;
        int level, frame;
    } cases[] = {
        {"level_4_0", "open_portal_touched", "level_4_enable_portal", 4, 3},
        {"level_5_0", "father_saved", "level_5_save_soul", 5, 4},
        {"level_6_0", "picture_riddle_resolved", "level_6_summon_metatron", 6, 5},
        {"level_7_0", "door_riddle_resolved", "level_7_open_gate", 7, 6},
        {"level_9_0", "chiron_spoken_to_after_hades_visit", "level_9_save_chiron", 9, 7},
        {"level_12_0", "trophy_elements_all_configured", "level_12_trophy_set_up", 12, 8},
    };
    for (const auto& [room, key, name, level, frame] : cases) {
        SCOPED_TRACE(room);
        Playtest test;
        // Both services are on in the same game, so a single key must reach the Steam list and the
        // Play Games popup.
        test.services.steam = {.initialised = true, .stats_ready = true, .overlay_enabled = true};
        go_android(test);
        test.run(fmt::format("start {}", room));
        const auto& granted = test.services.steam.achievements;
        EXPECT_FALSE(granted.contains(name));
        // Of these starting rooms only level_4_0 grants the level 3 achievement as well; the
        // others must not hand it out.
        EXPECT_EQ(granted.contains("level_3_sign_the_agreement"), level == 4);

        test.game().saves.scr_set_savefile_var(LevelKey::unchecked(key), true);
        test.run(fmt::format("until global level_{}_achievement_done 1", level));
        EXPECT_TRUE(granted.contains(name));
        EXPECT_EQ(test.game().first(popup)->image_index, frame);
    }
}

TEST(Steam, NothingIsSetUntilItIsWhollyReady) {
    Playtest test;
    test.services.steam = {.initialised = true, .stats_ready = true};
    test.run("start level_4_0");
    // Two of the three conditions are met and nothing may be sent. Once the overlay is on too, the
    // achievements due go out within 5 frames without a change of room.
    EXPECT_TRUE(test.services.calls.empty());
    test.services.steam.overlay_enabled = true;
    test.run("wait 5");
    EXPECT_THAT(test.services.calls, ElementsAre("steam_set_achievement level_1_fly_away_on_kite",
                                                 "steam_set_achievement level_3_sign_the_agreement"));
}

TEST(Steam, ScreenshotsAreNumberedAndSent) {
    // Declared before the Playtest, so it is destroyed after it and the folder outlasts the game
    // that writes there.
    const TempFolder folder;
    Playtest test({.saves = folder.path()});
    test.run("start test_room");
    for (const std::string file : {"Ambrelo_1.png", "Ambrelo_2.png"}) {
        // Set again for each picture; the second request must get the next number and not
        // overwrite the first file.
        test.services.steam.screenshot_requested = true;
        test.run("wait 2");
        EXPECT_TRUE(std::filesystem::exists(folder.path() / file));
        EXPECT_THAT(test.services.calls.back(), testing::EndsWith(file + " 1366x768"));
    }
}

TEST(Steam, AScreenshotThatCannotBeWrittenIsNotSent) {
    // Unlike the test above, this one names no folder for saves. The failed write must be logged,
    // and no call may go out for a file that does not exist.
    Playtest test;
    test.run("start level_13_0");
    test.services.steam.screenshot_requested = true;
    test.wait();
    EXPECT_THAT(test.services.calls, testing::IsEmpty());
    EXPECT_TRUE(test.log.has("could not be written"));
}

TEST(PlayGames, SignsInFromTheMenuOnlyAfterAYes) {
    for (const bool yes : {true, false}) {
        Playtest test;
        go_android(test);
        test.run(fmt::format("tap play_games_services_{}; until room menu; wait 10", yes ? "yes" : "no"));
        EXPECT_EQ(test.log.has("GOOGLE SERVICES: User Player with ID player-1 has logged in"), yes);
    }
}

TEST(PlayGames, ALostAnswerIsAskedForAgainAndALateOneShowsThePopup) {
    Playtest test({.display = {2560, 1080}});
    go_android(test);
    // An empty delay means that no answer ever comes: after 100 frames the call has been made once
    // and the achievement is still not done.
    test.services.play_games.answer_delay.reset();
    test.run("start test_room; wait 100; expect global level_1_achievement_done 0");
    EXPECT_EQ(test.services.calls.size(), 1u);
    // The number of GUI draw commands with the popup out of sight, to be exceeded once it is
    // drawn.
    const std::size_t drawn_while_hidden = test.game().screen.gui_pass()->commands.size();

    test.services.play_games.answer_delay = 300;
    test.game().go_to_room("test_room");
    test.run("until global level_1_achievement_done 1");
    // The popup slides left: after 36 frames it is one unit short of its resting x of 1308, and
    // 201 frames later it is still there. After 26 more it has moved back 111 units, to 1419.
    test.run(fmt::format("wait 36; expect field {0} x 1309; wait 201; expect field {0} x 1308", popup));
    EXPECT_GT(test.game().screen.gui_pass()->commands.size(), drawn_while_hidden);
    test.run(fmt::format("wait 26; expect field {} x 1419", popup));

    test.game().go_to_room("test_room");
    test.run("wait 10");
    // One call from the first visit and one from the second. The third adds none, as the
    // achievement is done by then.
    EXPECT_EQ(test.services.calls.size(), 2u);
}

// Puts the game on Android in test_room and lets a test hand in the answers itself: confirm queues
// one and lets a frame pass for the game to take it in, so that frame belongs to a test's count.
// badge() needs the popup to be present in the current room.
struct Popup : testing::Test {
    Playtest test;

    void SetUp() override {
        test.services.running_on = System::android;
        test.services.play_games.answer_delay = 1;
        test.run("start test_room");
    }
    void confirm(const std::string& id) {
        test.services.answer_later({SocialAnswer::Kind::achievement_posted, id});
        test.wait();
    }
    // Turns a level number into the configured id that the service would send for it.
    void confirm(int level) { confirm(test.assets.config(fmt::format("/play_games_achievements/{}", level))); }
    const AchievementPopup& badge() { return *test.game().first<AchievementPopup>(); }
    bool is_shown() { return badge().current_state == AchievementPopup::fully_shown; }
};

TEST_F(Popup, IgnoresAStrangeUnlockAndStaysItsFullTimeForASecondOne) {
    confirm("of another game");
    test.wait(50);
    EXPECT_FALSE(is_shown());

    confirm(13);
    test.wait(150);
    confirm(16);
    EXPECT_EQ(badge().image_index, 12);
    // The second answer came while the popup was up and must give it a full stay of its own: it is
    // still shown after these 214 frames and gone one frame later.
    test.wait(15 + 199);
    EXPECT_TRUE(is_shown());
    test.wait();
    EXPECT_FALSE(is_shown());
    // Although it arrived during the first popup, the second achievement must have been saved too.
    test.run("quit; continue; expect global level_16_achievement_done 1");
}

TEST_F(Popup, KeyZShowsItToADeveloperAndATapOnItIsNoWalk) {
    test.run("key Z; wait 50");
    EXPECT_FALSE(is_shown());
    test.game().flags.g_development_mode = true;
    test.run("key Z; wait 50");

    const Instance& aveth = *test.game().first("obj_player_parent");
    const double x = aveth.x;
    test.run("tap 1308 710; wait 20");
    EXPECT_EQ(aveth.x, x);
    // The same height, 68 units further left: this tap does walk, so the popup swallowed the first
    // one and walking was not simply switched off.
    test.run("tap 1240 710; wait 20");
    EXPECT_NE(aveth.x, x);
}

TEST(PlayGames, ThePopupComesWhollyIntoAGuiNarrowerThanTheDesignAndHidesBeyondIt) {
    for (const Size display : {Size{1920, 1080}, Size{1024, 768}, Size{1280, 1024}, Size{800, 600}}) {
        SCOPED_TRACE(fmt::format("{}x{}", display.width, display.height));
        Playtest test({.display = display});
        test.services.running_on = System::android;
        test.run("start test_room");
        const AchievementPopup& popup = *test.game().first<AchievementPopup>();
        const double gui_width = test.game().screen.gui_size.width;
        const Box& picture = popup.sprite()->box;
        // The box is relative to the popup's x. Hidden, its left edge lies at or beyond the right
        // end of the GUI; shown, its right edge must lie within it.
        EXPECT_GE(popup.x + picture.left, gui_width);
        test.game().flags.g_development_mode = true;
        test.run("key Z; wait 40");
        // The bounds below hold for the resting place only, so a popup still sliding has to stop
        // the test here.
        ASSERT_EQ(popup.current_state, AchievementPopup::fully_shown);
        EXPECT_LE(popup.x + picture.right, gui_width);
        EXPECT_GT(popup.x + picture.left, gui_width / 2);
    }
}

TEST(DeviceId, IsAVersionFourUuidThatLasts) {
    Playtest test;
    const std::string id = device_get_id(test.game());
    // The 4 that opens the third group is the version, and 8, 9, A or B at the start of the fourth
    // marks the standard variant. The digits must be upper case.
    EXPECT_THAT(id, testing::MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}"));
    test.run("quit; wait 7");
    EXPECT_EQ(device_get_id(test.game()), id);
}

}  // namespace
}  // namespace ambrelo
