/*
 * Scripted plays of a small yard room check how rooms are changed, how the view and GUI take the
 * display's shape, how the camera follows and what a pause does to the picture. Most tests build a
 * game from with_yard, drive it with strings of steps, then read its state directly or leave the
 * verdict to the expect steps. State carries over between runs of one Playtest, so the steps
 * depend on their order.
 */
#include "core/room_flow.h"

#include <gmock/gmock.h>

#include "core/assembly.h"
#include "core/camera.h"
#include "core/display.h"
#include "core/pause.h"
#include "core/switches.h"
#include "playtest/playtest.h"
#include "support/yard.h"

namespace ambrelo {
namespace {

using playtest::Playtest;

// A refused change must leave the room, the global store, the files and the sounds alone, so the
// snapshots are taken once the start has done its own work.
TEST(RoomFlow, ANameThatIsNoRoomChangesNothing) {
    Playtest test(with_yard());
    test.run("start level_13_yard");
    const auto files = test.memory.contents;
    const Store global = test.game().saves.savefile_vars_global;
    for (const auto change : {scr_go_to_room, scr_go_to_room_with_loader}) {
        // Without this, the ERROR from the first script would also satisfy the check on the
        // second.
        test.log.lines.clear();
        change(test.game(), "level_13_yard", "level_14_nowhere");
        EXPECT_TRUE(test.log.has("ERROR"));
        EXPECT_FALSE(test.game().is_leaving_room());
        EXPECT_EQ(test.game().saves.savefile_vars_global, global);
        EXPECT_EQ(test.memory.contents, files);
        EXPECT_GT(test.game().sounds.sound_count(), 0);
    }
}

TEST(RoomFlow, TheAdvertAndTheFirstEpisodesEndAreReached) {
    Playtest test(with_yard());
    test.run("start level_13_yard");
    scr_go_to_room_with_ad(test.game(), "level_13_yard", "level_13_yard");
    test.run("until room ads_room; expect global current_level level_13_yard");
    EXPECT_TRUE(test.log.has("Script: go from room level_13_yard to room ad room"));
    scr_go_to_ea_end_screen(test.game());
    // previous_level becomes level_7_1 although the game comes from ads_room, so it is not taken
    // from the room being left.
    test.run("until room end_of_ea; expect global previous_level level_7_1; expect global current_level end_of_ea");
    EXPECT_EQ(test.game().sounds.sound_count(), 0);
}

TEST(RoomFlow, ARoomStartsOutsideAnyCloseUpAndWithoutOldEffects) {
    Playtest test(with_yard());
    test.run("given item 164; start level_13_yard; open 164; wait 2");
    test.game().sounds.sound_start("snd_level_13_giraffe_walking", true);
    test.game().sounds.sound_start("snd_level_13_memory_buble_loop", true);
    scr_go_to_room(test.game(), "level_13_yard", "level_13_yard");
    test.run(R"(
        wait 1
        expect flag g_first_person_view 0
        expect no sound snd_level_13_giraffe_walking
        expect sound snd_level_13_memory_buble_loop
    )");
}

TEST(RoomFlow, TheMenuAndARestartGiveControlBack) {
    for (const char* room : {"menu", "restart"}) {
        playtest::Options options = with_yard();
        // The old function is copied into yard before the assignment replaces it; calling
        // options.extend inside would make the function call itself. The catalog is emptied and
        // refilled with core, a blank room of the tested name and the yard.
        options.extend = [&, yard = options.extend](Catalog& catalog, Assets& assets) {
            catalog = {};
            add_core(catalog);
            catalog.add_room(room, {"blank"});
            yard(catalog, assets);
        };
        playtest::Machine machine(options);
        Game& game = machine.power_on();
        take_control(game);
        game.flags.g_selected_item = Item::pledge;
        game.flags.g_steps_sound = StepsSound::wheelchair;
        game.start(room);
        EXPECT_TRUE(game.flags.g_gui_enabled && game.flags.g_inventory_enabled && game.flags.g_cursor_enabled);
        EXPECT_EQ(game.flags.g_selected_item, Item::none);
        EXPECT_EQ(game.flags.g_steps_sound, std::nullopt);
    }
}

TEST(RoomFlow, TheGameGoesOnWhenNothingCanBeWritten) {
    Playtest test(with_yard());
    // The refusal stands before the start step, so the whole play, up to taking item 164, goes on
    // without a written change.
    test.memory.fails = MemoryFiles::refuses_changes;
    test.run(
        "start level_13_yard; use obj_yard_can; use obj_yard_door; expect item 164; expect no exists obj_yard_can");
}

TEST(Display, ViewAndGuiFollowItsShape) {
    // The view is 768 high and takes its width from the display: 1280x800 gives 1228.8, expected
    // as 1230. The GUI is at least 1366 wide and grows in height instead: 1366 * 768 / 1230 is
    // 852.9, expected as 852. The extra is half the view's width beyond 1366, here (1230 - 1366) /
    // 2 = -68; bar_extra is the same with negatives raised to 0.
    const struct {
        Size display, view, gui;
        double extra, bar_extra;
    } cases[] = {
        {{1920, 1080}, {1366, 768}, {1366, 768}, 0, 0},     {{2000, 1000}, {1536, 768}, {1536, 768}, 85, 85},
        {{1280, 800}, {1230, 768}, {1366, 852}, -68, 0},    {{1280, 1024}, {960, 768}, {1366, 1092}, -203, 0},
        {{1440, 960}, {1152, 768}, {1366, 910}, -107, 0},   {{2048, 1536}, {1024, 768}, {1366, 1024}, -171, 0},
    };
    for (const auto& [display, view, gui, extra, bar_extra] : cases) {
        Playtest test(with_yard(display));
        test.run("start level_13_yard");
        Game& game = test.game();
        game_fix_resolution(game);
        EXPECT_EQ(game.screen.view.size(), view.extent());
        EXPECT_EQ(game.screen.gui_size, gui);
        EXPECT_EQ(scr_get_screen_extra(game), extra);
        EXPECT_EQ(scr_get_screen_extra_for_inventory(game), bar_extra);
    }
}

TEST(Display, TheWholeHudLiesInViewOnEveryShape) {
    for (const Size display : {Size{1280, 1024}, {1024, 768}, {1440, 960}, {1280, 800}, {2560, 1080}, {3840, 1080}}) {
        Playtest test(with_yard(display));
        test.run("given item 164; start level_13_yard; wait 40");
        Game& game = test.game();
        const Box& view = game.screen.view;
        std::vector<const Instance*> hud = {game.first("obj_pause_game"), game.first("obj_diary")};
        for (const Instance* slot : game.all("obj_items")) hud.push_back(slot);
        for (const Instance* button : hud) {
            ASSERT_TRUE(button);
            const Box area = button->bounds();
            EXPECT_TRUE(view.contains(area.corner()) && view.contains(area.corner() + area.size()))
                << button->name() << " at " << display.width << "x" << display.height;
        }
    }
}

TEST(Camera, FollowsAboveAvethAndStaysInTheRoomAtAnyZoom) {
    Playtest test(with_yard());
    test.run("start level_13_yard; expect field obj_camera x 683; expect field obj_camera y 650");
    scr_camera_zoom_force(test.game(), 1.5);
    test.run("use obj_yard_can; use 164 on obj_yard_bowl; expect level tree_watered 1; wait 60");
    // At zoom 1.5 the view is 2049 wide. Centred on 683 it would begin at -341.5, so a left edge
    // at 0 shows the camera held at the room's side.
    EXPECT_NEAR(test.game().screen.view.width(), 1366 * 1.5, 2);
    EXPECT_NEAR(test.game().screen.view.left, 0, 0.5);
}

TEST(Camera, ANarrowDisplayZoomsOutToTheDesignsWidthAndCentresAViewTallerThanTheRoom) {
    Playtest test(with_yard({1280, 1024}));
    test.run("start level_13_yard");
    Game& game = test.game();
    hold_design_width(game);
    test.run("wait 2");
    EXPECT_NEAR(game.screen.view.width(), 1366, 2);
    // The zoom counts from the view's 768, not from the held width: 2 * 768 = 1536. Centred on
    // 700, the view runs from -68 to 1468.
    scr_camera_zoom_force(game, 2);
    test.run("wait 2");
    EXPECT_NEAR(game.screen.view.height(), 1536, 2);
    EXPECT_NEAR(game.screen.view.centre().y, 700, 0.5);
}

TEST(Pause, FreezesTheRoomBehindItsBlurredPicture) {
    Playtest test(with_yard());
    // Measures sharpness as the largest step in red between neighbouring pixels on row 520, from x
    // 0 to 199. Blur spreads an edge over more pixels, so the number falls.
    const auto sharpest_edge = [&] {
        const Image picture = test.game().screen.capture();
        int sharpest = 0;
        for (int x = 1; x < 200; ++x)
            sharpest = std::max(sharpest, std::abs(picture.at(x, 520).r - picture.at(x - 1, 520).r));
        return sharpest;
    };
    test.run("start level_13_yard");
    EXPECT_GT(sharpest_edge(), 150);
    auto& owner = *test.game().first<PauseOwner>("obj_yard_pause");
    // Both bounds are exclusive, and the ranges 151 to 255, 46 to 79 and 16 to 49 do not overlap,
    // so a greater strength must give a softer picture.
    const struct {
        double strength;
        int softest, sharpest;
    } cases[] = {{0, 150, 256}, {0.5, 45, 80}, {1, 15, 50}};
    for (const auto& [strength, softest, sharpest] : cases) {
        SCOPED_TRACE(strength);
        owner.pause_set_blur_amount(strength);
        // The player object is gone during the pause, so what is measured is the kept picture. The
        // second y must bring back both the room and its contrast.
        test.run("tap 1300 500; key y; wait 200; expect no exists obj_player_parent");
        EXPECT_THAT(sharpest_edge(), testing::AllOf(testing::Gt(softest), testing::Lt(sharpest)));
        test.run("key y; expect exists obj_mouse_click");
        EXPECT_GT(sharpest_edge(), 150);
    }
}

}  // namespace
}  // namespace ambrelo
