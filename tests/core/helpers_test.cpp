/*
 * Runs the small helpers that scripts call once a frame, in a made-up yard room, and pins down on
 * which call they finish, where they leave the object and what they hand back. The fixture starts
 * the yard before each test, and its `calls_until` turns a helper's answer into a number of
 * frames. Other tests read language files with odd line ends, compare painted pixels, or move a
 * ring under a resting pointer. The tests run in a live game, so a change takes effect in the
 * picture or in the list of instances only after a frame has passed.
 */
#include <gmock/gmock.h>

#include "core/animation.h"
#include "core/effects.h"
#include "core/instances.h"
#include "core/movement.h"
#include "core/overlays.h"
#include "core/sound.h"
#include "playtest/playtest.h"
#include "support/temp_folder.h"
#include "support/yard.h"

namespace ambrelo {
namespace {

class Helpers : public testing::Test {
protected:
    /// The number of the call, one a frame, on which it first answers true.
    int calls_until(const std::function<bool()>& done) {
        // Asks first and waits after, so an answer on the very first call gives 1 with no frame
        // spent. If it never comes true, the loop ends at 1000 instead of hanging.
        int calls = 1;
        for (; calls < 1000 && !done(); ++calls) test.wait();
        return calls;
    }

    playtest::Playtest test{with_yard()};
    // The comma runs the start before the reference is taken, and `test` has to be declared above
    // for that.
    Game& game = (test.run("start level_13_yard"), test.game());
};

TEST_F(Helpers, CountFramesExactly) {
    auto& thing = game.create<Object>({}, 0);
    EXPECT_EQ(calls_until([&] { return thing.scr_wait(3, "a"); }), 3);
    // A finished wait stays finished under its name, whatever length is asked for next, until it
    // is reset.
    EXPECT_EQ(calls_until([&] { return thing.scr_wait(50, "a"); }), 1);
    thing.scr_wait_reset("a");
    // A wait of two and a half frames ends on the third call, as calls come in whole frames.
    EXPECT_EQ(calls_until([&] { return thing.scr_wait(2.5, "a"); }), 3);
    EXPECT_EQ(calls_until([&] { return scr_image_alpha_out(thing, 0.05); }), 21);
    // The way is 25 long, so steps of 10 reach 10, 20 and then the end; the last step is cut short
    // and lands exactly on the target.
    EXPECT_EQ(calls_until([&] { return scr_move_go_to_cords(thing, {15, -20}, 10); }), 3);
    EXPECT_EQ(thing.position(), (Vec2{15, -20}));

    thing.set_sprite("spr_yard_mill");
    // The comma plays the animation and then answers with the end event, both within the same
    // call.
    EXPECT_EQ(calls_until([&] { return scr_skeleton_play(thing, "droop"), scr_skeleton_end_event(thing, "droop"); }),
              9);
    // A hundred steps of 0.01 make up the full range, and the expected count is one call more;
    // fading out takes the same.
    EXPECT_EQ(calls_until([&] { return scr_music_fade_in(game, "snd_level_13_memory_buble_loop", 0.01); }), 101);
    EXPECT_EQ(calls_until([&] { return scr_music_fade_out(game, "snd_level_13_memory_buble_loop", 0.01); }), 101);
}

TEST_F(Helpers, FadesCountDrawnFrames) {
    scr_fast_fade_out(game);
    EXPECT_EQ(calls_until([&] { return !game.exists<obj_fade_out>(); }), 5 + 21 + 2);
    scr_fade_in_start(game);
    EXPECT_EQ(calls_until([&] { return scr_is_fade_in_done(game); }), 99 + 2);
}

TEST_F(Helpers, TheTranslatorReadsFilesFromAnyEditor) {
    const TempFolder folder;
    folder.write("odd.lang",
                 "\xEF\xBB\xBF"
                 "a=1\r\n\r\nb = c=d\r\na=ї\r\nempty=");
    // The loader looks from the assets folder, so the path to the temporary file is given relative
    // to it.
    ASSERT_TRUE(game.translator.scr_load_land_file(
        std::filesystem::relative(folder / "odd.lang", game.assets.folder()).string()));
    EXPECT_FALSE(game.translator.scr_load_land_file("absent.lang"));

    using testing::Pair;
    // The mark at the start of the file does not stick to the first key, and the later of two
    // equal keys wins. A line splits at its first equals sign with the spaces kept, and an empty
    // value still counts. The failed load above has changed none of this.
    EXPECT_THAT(game.translator.texts(), testing::ElementsAre(Pair("a", "ї"), Pair("b ", " c=d"), Pair("empty", "")));
    EXPECT_TRUE(test.log.has("ERROR: Invalid line"));
    EXPECT_EQ(game.scr_translate("item_desc_kite"), "");
}

// With a step of 0, the angle goes from 88 to 92 in one turn, past the 90 asked for, and stays
// there. A step of 1 passes 89 and stops on 90, and the third call answers.
TEST_F(Helpers, AStepOfNothingTurnsByTheUsualFour) {
    auto& thing = game.create<Object>({}, 0);
    const struct {
        double from, to, step;
        bool clockwise;
        int calls;
        double last;
    } cases[] = {{88, 90, 0, true, 2, 92}, {88, 90, 1, true, 3, 90}, {2, 0, 0, false, 2, -2}, {2, 0, 0.5, false, 5, 0}};
    for (const auto& [from, to, step, clockwise, calls, last] : cases) {
        SCOPED_TRACE(testing::Message() << from << " to " << to << " by " << step);
        thing.angle = from;
        EXPECT_EQ(calls_until([&] {
                      return clockwise ? scr_move_rotate_to_angle_clockwise(thing, to, step)
                                       : scr_move_rotate_to_angle_counter_clockwise(thing, to, step);
                  }),
                  calls);
        EXPECT_EQ(thing.angle, last);
    }
}

TEST_F(Helpers, AnAttachmentFlagOtherThanZeroOrOneLeavesTheSlot) {
    Instance& mill = *game.first("obj_yard_mill");
    // The mill's own animation is stopped, so that two pictures can differ by nothing but the
    // attachment.
    mill.image_speed = 0;
    // Only around the sail: Aveth and the dust move meanwhile.
    const auto picture = [&] {
        test.wait();
        const Image shown = game.screen.capture();
        const Box& view = game.screen.view;
        // Converts room units to window pixels. The loops then take every second unit of a square
        // of 160 by 160, which makes 6400 samples.
        const double to_window = shown.size.width / view.width();
        std::vector<Pixel> sail;
        for (double y = 520; y < 680; y += 2) {
            for (double x = 620; x < 780; x += 2) {
                sail.push_back(shown.at(static_cast<int>((x - view.left) * to_window),
                                        static_cast<int>((y - view.top) * to_window)));
            }
        }
        return sail;
    };
    const auto same = [](const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
        return std::ranges::equal(a, b, [](Pixel p, Pixel q) { return p.r == q.r && p.g == q.g && p.b == q.b; });
    };
    const std::vector<Pixel> whole = picture();
    scr_skeleton_attachment_toggle(mill, 0, "sail");
    const std::vector<Pixel> bare = picture();
    // Shows that the sail really lies in the sampled square; otherwise the equalities below would
    // hold whatever the flag did.
    EXPECT_FALSE(same(bare, whole));
    // The sail is hidden at this point, so a flag taken for 1 would bring it back and be noticed.
    for (const int flag : {2, -1}) {
        scr_skeleton_attachment_toggle(mill, flag, "sail");
        EXPECT_TRUE(same(picture(), bare)) << flag;
    }
    scr_skeleton_attachment_toggle(mill, 1, "sail");
    EXPECT_TRUE(same(picture(), whole));
}

TEST_F(Helpers, TheCallerKeepsTheLightItMadeLast) {
    auto& lamp = game.create<Object>({300, 400}, 0);
    light_point& first = scr_light_create(lamp, "spr_yard_block", {255, 200, 100}, 2, 0.7);
    EXPECT_EQ(lamp.inst_light.get(), &first);
    EXPECT_EQ(first.position(), lamp.position());
    EXPECT_EQ(first.light_scale, 2);
    EXPECT_EQ(first.light_alpha, 0.7);
    light_point& second = scr_light_create(lamp, "spr_yard_block", white, 1, 1);
    EXPECT_EQ(lamp.inst_light.get(), &second);
    second.destroy();
    test.wait();
    // The lamp's reference empties once its light is gone, and does not fall back to the first
    // light, which still exists.
    EXPECT_FALSE(lamp.inst_light);
}

// The ring's box covers its hole; only its painted part is under the pointer.
TEST_F(Helpers, ThePointerMeetsAPictureOnlyWhereItIsPainted) {
    test.run("tap 200 200; wait 2");
    const Vec2 pointer = game.pointer();
    auto& ring = game.create<Object>(pointer + Vec2{0, 50}, 0);
    ring.set_sprite("spr_yard_ring");
    const struct {
        Vec2 pointer_from_centre;
        bool in_box, painted;
    } cases[] = {{{0, 0}, true, false}, {{40, 0}, true, true}, {{0, -40}, true, true},
                 {{45, 45}, true, false}, {{60, 0}, false, false}};
    for (const auto& [from_centre, in_box, painted] : cases) {
        SCOPED_TRACE(testing::Message() << from_centre.x << ", " << from_centre.y);
        // The picture's centre lies 50 above the ring's position, hence the 50 added here. For 40,
        // 0 the centre comes 40 to the left of the pointer, which then rests on the painted band.
        ring.move_to(pointer - from_centre + Vec2{0, 50});
        EXPECT_EQ(scr_instance_meeting_mouse(ring), in_box);
        EXPECT_EQ(scr_mouse_instance_meeting_get(game, ring), painted ? &ring : nullptr);
    }
    // The same spot was a hit in the table above, so the null that follows is due to the mask
    // alone.
    scr_instance_disable_collision_mask(ring);
    ring.move_to(pointer - Vec2{40, 0} + Vec2{0, 50});
    EXPECT_EQ(scr_mouse_instance_meeting_get(game, ring), nullptr);
}

}  // namespace
}  // namespace ambrelo
