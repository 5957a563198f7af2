/*
 * Plays the game through scripts run by a Playtest, which tap, walk and use items and check the
 * outcome with expect lines. Between scripts the tests reach into the same Game in C++ to set up
 * or read state. A Playtest keeps its game from one run call to the next, so steps build on those
 * before them, while a new Playtest starts afresh. The Play tests use the yard from with_yard; the
 * icon and speech tests enter other rooms.
 */
#include <gmock/gmock.h>

#include "play/conversation.h"
#include "play/inventory.h"
#include "play/player_control.h"
#include "play/speech.h"
#include "play/tap_icon.h"
#include "playtest/finger.h"
#include "playtest/playtest.h"
#include "support/yard.h"

namespace ambrelo {
namespace {

using playtest::Playtest;
using namespace std::string_literals;

constexpr Size displays[] = {{1920, 1080}, {1280, 800}, {1024, 768}, {2560, 1080}};

TEST(Play, AWholeErrandByTapsOnEveryDisplay) {
    for (const Size display : displays) {
        SCOPED_TRACE(display.width);
        Playtest test(with_yard(display));
        // The order matters: the bowl is tried first without the can, the can gives item 164, and
        // that item is spent on the bowl at the end. The bowl does not exist while the close-up is
        // open, so the script waits for it to go before tapping the exit.
        test.run(R"(
            start level_13_yard
            always no sunk obj_player_parent  # not even for a frame on the step
            use obj_yard_bowl
            expect said item_desc_water_can
            use obj_yard_can
            expect item 164
            expect field obj_player_parent y 770  # up the step
            open 164
            until no exists obj_yard_bowl
            tap obj_yard_exit
            use obj_yard_mill
            talk
            expect said random_text_2
            use 164 on obj_yard_bowl  # the slots must still be where they are drawn, after the close-up
            expect level tree_watered 1
            expect no item 164
            walk 2400
            expect field obj_player_parent y 1200  # down the cliff
            use obj_yard_door
            expect global previous_level level_13_yard
            expect no exists obj_yard_can
        )");
        EXPECT_TRUE(test.log.has("floor touched"));
    }
}

TEST(Play, AnIconActsWithTheItemThatWasHeldAtItsPress) {
    Playtest test(with_yard());
    test.run("given item 164; start level_13_yard; walk 100; use 164 on obj_yard_bowl; expect level tree_watered 1");
}

TEST(Play, OnlyTheIconActsAndTheBandMakesNoMarker) {
    Playtest test(with_yard());
    // The band ends at y 200: a tap at 199 makes no marker, one at 200 does. The last tap goes to
    // the can and not to its icon, so the can must not be picked up.
    test.run(R"(
        start level_13_yard
        tap 900 199; expect no exists obj_mouse_click
        tap 900 200; expect exists obj_mouse_click
        walk 1400; tap obj_yard_can:1; wait 1
    )");
    EXPECT_FALSE(has_item(test.game(), Item::water_can));
}

TEST(Play, AnIconWhoseHotspotIsGoneStaysWhereItWasAndDoesNothing) {
    Playtest test(with_yard());
    test.run("start level_13_yard; walk 1400; until exists obj_mobile_interact_icon");
    Game& game = test.game();
    // Destroyed while its icon is up, which leaves the icon without a hotspot. The handle taken
    // below later tells whether the icon itself still exists.
    game.destroy("obj_yard_can");
    test.wait();
    const Handle<> icon = game.first("obj_mobile_interact_icon");
    const Vec2 where = icon->position();
    test.run("walk 1200; tap obj_mobile_interact_icon; wait 10; expect no item 164");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->position(), where);
}

TEST(Play, ReachEndsAtTheInteractDistance) {
    Playtest test(with_yard());
    test.run("start level_13_yard");
    auto& bowl = *test.game().first<Hotspot>("obj_yard_bowl");
    auto& body = *aveth(test.game());
    for (const auto& [gap, reached] : {std::pair(175, false), {174, true}}) {
        // Shifts her until the distance equals the gap, given that she stands to the right of the
        // bowl: from 300 away, 175 - 300 moves her 125 to the left. One unit then decides, for 175
        // is out of reach and 174 within it.
        body.x += gap - bowl.distance_to(body);
        test.wait();
        EXPECT_EQ(bowl.interact_icon_inst.has_value(), reached);
    }
}

TEST(Play, ADroppedItemsNeighboursCloseTheGapWithTheirBadges) {
    Playtest test(with_yard());
    test.run("given item 2; given item 44; given item 164; start level_13_yard");
    // One of three items goes, so the two that stay must fill the first slots in their old order,
    // with none after them.
    scr_drop_item(test.game(), Item::owl_eye);
    EXPECT_THAT(std::span(test.game().saves.savefile_inventory_vars).first(3),
                testing::ElementsAre(Item::water_jug, Item::water_can, Item::none));
    test.run("wait 1; tap obj_yard_badge; expect flag g_first_person_view 1; expect flag g_selected_item -1");
}

TEST(Play, PagesAlwaysAdvanceAndLoseNothing) {
    Playtest test(with_yard());
    test.run("start level_13_yard");
    // Short words, one unbroken run of two-byte letters, and words of 900 letters. The loop below
    // fills by bytes, so the second kind comes to 1000 letters.
    for (const std::string& piece : {"слово "s, "ж"s, " " + std::string(900, 'x')}) {
        std::string text;
        while (text.size() < 2000) text += piece;
        scr_create_conversation_dialog(test.game(), text, Avatar::aveth);

        std::string joined;
        const auto pages = test.game().all<obj_conversation_dialog>();
        // The list runs from the last page to the first, so each page goes in front of those
        // already joined.
        for (const auto* page : pages) joined.insert(0, page->text);
        // The marks come from the page breaks, as the text given holds none. The array size counts
        // the closing null, hence the minus one.
        for (auto at = joined.find("…"); at != std::string::npos; at = joined.find("…"))
            joined.erase(at, std::size("…") - 1);
        // A space may be lost where a page ends, so both sides are compared without spaces.
        std::erase(joined, ' ');
        std::erase(text, ' ');
        EXPECT_GT(pages.size(), 1U);
        EXPECT_EQ(joined, text);
        test.game().destroy(any<obj_conversation_dialog>);
    }
}

TEST(Play, RunningOnTheSpotNeedsTheCursor) {
    Playtest test(with_yard());
    test.run("start level_13_yard");
    aveth(test.game())->state = player_state::static_run;
    test.game().create("obj_static_run_mouse_controller", offstage, layers::globals);
    // The same tap is tried with the flag off and then on, so nothing else can explain the marker.
    test.game().flags.g_cursor_enabled = false;
    test.run("tap 1200 500; expect no exists obj_mouse_click_static");
    test.game().flags.g_cursor_enabled = true;
    test.run("tap 1200 500; expect exists obj_mouse_click_static");
}

TEST(Play, ASceneStopsHerOnce) {
    Playtest test(with_yard());
    test.run("start level_13_yard; tap 1300 500");
    auto& body = *aveth(test.game());
    const double x = body.x;
    start_player_scene(test.game(), player_state::umbrella_attack, [](obj_player_normal&) {});
    test.run("wait 10; expect no exists obj_mouse_click");
    EXPECT_EQ(body.x, x);

    // She is already in this state, so starting the scene again must leave her speed alone. It is
    // read before another frame runs.
    body.hspeed = 3;
    start_player_scene(test.game(), player_state::umbrella_attack, [](obj_player_normal&) {});
    EXPECT_EQ(body.hspeed, 3);
}

TEST(Play, APauseOverACloseUpHandsItBack) {
    Playtest test(with_yard({1024, 768}));
    // The first y pauses, which takes the close-up's exit away. The second resumes, and the
    // close-up must be back, with the room's bowl still gone until the exit is tapped.
    test.run(R"(
        given item 164; start level_13_yard; open 164; wait 2
        key y; expect no exists obj_yard_exit
        key y; wait 2
        expect flag g_first_person_view 1; expect no exists obj_yard_bowl
        tap obj_yard_exit; until exists obj_yard_bowl; expect flag g_first_person_view 0
    )");
    // The GUI takes the display's 4:3 shape at height 1024: 1024 * 1024 / 768 is 1365.3, held as
    // 1366.
    EXPECT_EQ(test.game().screen.gui_size, (Size{1366, 1024}));
}

TEST(TapIcons, KeepOffHerAsSheComesInAndWhereverSheStands) {
    const struct {
        std::string room, from;
        std::vector<int> stops;
        std::string settle = "until control";  // what leaves her at rest and the player's
    } rooms[] = {
        {"level_15_2", "level_15_1", {3300, 3452, 3600}},
        {"level_13_3", "level_13_0", {400, 700, 1000, 1400, 1800, 2200, 2600, 3000, 3400}},
        // Back from either door of heaven's office, at each door, stair and basket, and on the floor below.
        {"level_16_0", "level_16_1", {1880, 2740, 2965, 3290}, "talk"},
        {"level_16_0", "level_16_2", {3290, 1880}, "talk"},
        {"level_16_0", "level_16_1", {2780, 2965}, "talk; use obj_16_0_first_floor_mask; until control"},
        {"level_16_1", "level_16_0", {1500}},
        {"level_16_2", "level_16_0", {330}},
        {"level_16_9", "menu", {2290}},
        {"level_13_3", "level_13_4", {3800, 3400}},
        {"level_13_3", "menu", {}},
    };
    const auto expect_clear = [](Game& game, const std::string& when) {
        const Box her = aveth(game)->bounds();
        for (const auto* icon : game.all<obj_mobile_interact_icon>()) {
            // An icon that is hidden or wholly clear may overlap her, since it is not seen.
            if (!icon->visible || icon->alpha == 0) continue;
            EXPECT_FALSE(icon->bounds().overlaps(her))
                << game.room_name() << ", " << when << ": "
                << (icon->parent_object_id ? icon->parent_object_id->name() : "");
        }
    };
    for (const Size display : {Size{1920, 1080}, Size{1024, 768}, Size{1280, 1024}, Size{1440, 960}, Size{2560, 1080},
                               Size{3840, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", display.width, display.height));
        for (const auto& [room, from, stops, settle] : rooms) {
            Playtest test({.display = display});
            test.enter(room, from);
            // She climbs or walks in before she is the player's.
            for (int frame = 0; frame < 150; ++frame) {
                // Run a frame at a time, so that an overlap lasting a single frame is caught.
                test.run("wait 1");
                expect_clear(test.game(), fmt::format("frame {} of coming in", frame));
            }
            test.run(settle + "; wait 30");
            expect_clear(test.game(), "at rest");
            for (const int stop : stops) {
                test.run(fmt::format("walk {}; wait 8", stop));
                expect_clear(test.game(), fmt::format("at {}", stop));
            }
        }
    }
}

TEST(Speech, ABubbleNearTheViewsEdgeGoesToHerOtherSide) {
    Playtest test({.display = {1280, 1024}, .language = "ru"});
    test.run(
        "given level aveths_room_first_iteration_done 1; given level aveth_spoken_to_herself_room_first_time 1;"
        "given level moon_cutscene_done 1; start level_14_2; walk 970; wait 30");
    Game& game = test.game();
    // The camera trails her as she walks: she may stand a little way from its edge, far from the room's.
    Box& view = game.screen.view;
    // Puts the view's right edge 250 to the right of her: with her at 970 and the edge at 1400,
    // the view moves by -180 to 1220. That leaves little room for text on her right.
    view = view.moved({aveth(game)->x + 250 - view.right, 0});
    const obj_text* said = scr_text_small(game, game.scr_translate("bt_3_pickup_key_from_kitchen_basket"));
    ASSERT_TRUE(said);
    EXPECT_GE(said->box().left, view.left);
    EXPECT_LE(said->box().right, view.right);
}

TEST(Play, AMonkeyBreaksNothing) { Playtest(with_yard()).run("start level_13_yard; monkey 5000"); }

}  // namespace
}  // namespace ambrelo
