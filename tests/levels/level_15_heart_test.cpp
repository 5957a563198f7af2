/*
 * The end of the level is tested here: the strike on the heart, the posters, the dark room and the
 * lair that leads on to level 16. `in_phase` writes the saves that most of the tests start from,
 * and `room_phase` decides what the dark room holds. Several tests quit in the middle of a scene
 * and continue, because progress must survive there without being lost or counted twice.
 */
#include <gtest/gtest.h>

#include "playtest/playtest.h"
#include "runtime/scenery.h"

namespace ambrelo {
namespace {

using playtest::Playtest;

std::string in_phase(int phase) {
    return fmt::format(
        "given item 174; given item 173; given level umbrella_used_on_jump_point 1;"
        "given level aveth_spoken_to_herself_in_dark_room 1; given level room_phase {};",
        phase);
}

// The string stops as soon as the attack animation begins, so a test can pick its own moment
// within the strike.
const std::string last_strike = in_phase(2) +
                                "start level_15_7; use 173 on obj_15_7_heart;"
                                "until field obj_player_parent animation umbrella_stance_attack;";

// The first quit comes 40 frames into the blow, with the shield already at state 0. Item 173 must
// still be hers then, or the fight could not be finished. After the second strike the items are
// gone for good, and the defeat outlasts another quit.
TEST(Heart, AGameStoppedDuringTheLastStrikeCanStillBeWon) {
    Playtest().run(last_strike +
                   "wait 40; expect field obj_15_7_shield state 0; quit; continue; expect item 173;"
                   "use 173 on obj_15_7_heart; until room level_15_6; quit; continue;"
                   "expect level worm_defeated 1; expect no item 173; expect no item 174");
}

TEST(Heart, TheDarkRoomLetsHerOutOnceTheWormIsDefeated) {
    Playtest().run(in_phase(2) + "given level worm_defeated 1; start level_15_7; until room level_15_6");
}

// The first poster takes 177 and hands out 176, the fourth present. It then refuses 178, which
// stays with her. At the end all four posters have a present, yet the phase stays at 1 because
// none has been coloured.
TEST(Posters, EachTakesOnePresentAndBothColourAndPresentsAreNeeded) {
    Playtest().run(in_phase(1) +
                   "given item 177; given item 178; given item 179; start level_15_7_1 from level_15_7;"
                   "use 177 on obj_15_7_1_monster_3_2; expect item 176; expect no item 177;"
                   "use 178 on obj_15_7_1_monster_3_2; expect item 178; expect level monster_3_2_paper_added 177;"
                   "use 178 on obj_15_7_1_monster_1_2; use 179 on obj_15_7_1_monster_2_2;"
                   "use 176 on obj_15_7_1_monster_4_2; wait 5; expect level room_phase 1");
}

TEST(DarkRoom, ThePaperLiesThereOnlyWithTheSecondPosters) {
    for (const int phase : {0, 1, 2}) {
        // The `d` format writes the comparison as 1 or 0, which is the alpha expected: 1 in phase
        // 1 and 0 in the others.
        Playtest().run(in_phase(phase) +
                       fmt::format("start level_15_7; expect field obj_15_7_paper_on_ground alpha {:d}", phase == 1));
    }
}

// The talk is cut off after ten frames. Continuing must still reach level 16 and record the
// finished level, the unlocked one and the new furthest level.
TEST(Lair, AGameStoppedDuringTheLastTalkStillOpensLevel16Afresh) {
    Playtest().run(
        "given level worm_defeated 1; start level_15_6 from level_15_7; use obj_15_6_oneiromancer; wait 10;"
        "quit; continue; until room level_16_0; expect global level_15_done 1; expect global level_16_unlocked 1;"
        "expect global level_reached 16");
}

TEST(Lair, SheCannotWalkOffTheLedgeButCanGoBack) {
    Playtest().run(
        "given item 173; start level_15_6 from level_15_4; tap 100 500; wait 90; expect field obj_player_parent y 517;"
        "use obj_go_to_15_4_v1_mask; until room level_15_4");
}

TEST(Posters, TheCloseRoomsArePaintedOverTheWholeViewOfANarrowDisplay) {
    for (const Size display : {Size{1280, 1024}, Size{1024, 768}, Size{1440, 960}}) {
        for (const std::string room : {"level_15_7_1", "level_15_7_2"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", room, display.width, display.height));
            Playtest test({.display = display});
            test.run("start " + room + "; wait 2");
            Game& game = test.game();
            Box painted{0, 0, 0, 0};
            for (const Scenery* piece : game.all<Scenery>()) {
                const Box box = piece->sprite()->box.moved(piece->position());
                // Only pieces at least as wide as the room count. Joining boxes also covers the
                // space between them, so a few small props far apart could otherwise pass for a
                // painted wall.
                if (box.width() >= game.room().size.width) painted = painted.joined(box);
            }
            const Box& view = game.screen.view;
            EXPECT_LE(painted.top, view.top);
            EXPECT_GE(painted.bottom, view.bottom);
            EXPECT_LE(painted.left, view.left);
            EXPECT_GE(painted.right, view.right);
        }
    }
}

}  // namespace
}  // namespace ambrelo
