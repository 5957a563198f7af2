#include <gmock/gmock.h>

#include <filesystem>

#include "front_end/services/achievements.h"
#include "front_end/services/device_id.h"
#include "playtest/playtest.h"
#include "support/temp_folder.h"

namespace ambrelo {
namespace {

using playtest::Playtest;
using testing::ElementsAre;

constexpr char popup[] = "obj_mobile_achievement_controller";

void go_android(Playtest& test) {
    test.services.running_on = System::android;
    test.services.play_games.achievements_available = true;
}

TEST(Steam, NothingIsSetUntilItIsWhollyReady) {
    Playtest test;
    test.services.steam = {.initialised = true, .stats_ready = true};
    test.run("start level_4_0");
    EXPECT_TRUE(test.services.calls.empty());
    test.services.steam.overlay_enabled = true;
    test.run("wait 5");
    EXPECT_THAT(test.services.calls, ElementsAre("steam_set_achievement level_1_fly_away_on_kite",
                                                 "steam_set_achievement level_3_sign_the_agreement"));
}

TEST(Steam, ScreenshotsAreNumberedAndSent) {
    const TempFolder folder;
    Playtest test({.saves = folder.path()});
    test.run("start test_room");
    for (const std::string file : {"Ambrelo_1.png", "Ambrelo_2.png"}) {
        test.services.steam.screenshot_requested = true;
        test.run("wait 2");
        EXPECT_TRUE(std::filesystem::exists(folder.path() / file));
        EXPECT_THAT(test.services.calls.back(), testing::EndsWith(file + " 1366x768"));
    }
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
    test.services.play_games.answer_delay.reset();
    test.run("start test_room; wait 100; expect global level_1_achievement_done 0");
    EXPECT_EQ(test.services.calls.size(), 1u);
    const std::size_t drawn_while_hidden = test.game().screen.gui_pass()->commands.size();

    test.services.play_games.answer_delay = 300;
    test.game().go_to_room("test_room");
    test.run("until global level_1_achievement_done 1");
    test.run(fmt::format("wait 36; expect field {0} x 1309; wait 201; expect field {0} x 1308", popup));
    EXPECT_GT(test.game().screen.gui_pass()->commands.size(), drawn_while_hidden);
    test.run(fmt::format("wait 26; expect field {} x 1419", popup));

    test.game().go_to_room("test_room");
    test.run("wait 10");
    EXPECT_EQ(test.services.calls.size(), 2u);
}

TEST(DeviceId, IsAVersionFourUuidThatLasts) {
    Playtest test;
    const std::string id = device_get_id(test.game());
    EXPECT_THAT(id, testing::MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}"));
    test.run("quit; wait 7");
    EXPECT_EQ(device_get_id(test.game()), id);
}

}  // namespace
}  // namespace ambrelo
