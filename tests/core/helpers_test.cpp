#include <gmock/gmock.h>

#include "core/animation.h"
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
        int calls = 1;
        for (; calls < 1000 && !done(); ++calls) test.wait();
        return calls;
    }

    playtest::Playtest test{with_yard()};
    Game& game = (test.run("start level_13_yard"), test.game());
};

TEST_F(Helpers, CountFramesExactly) {
    auto& thing = game.create<Object>({}, 0);
    EXPECT_EQ(calls_until([&] { return thing.scr_wait(3, "a"); }), 3);
    EXPECT_EQ(calls_until([&] { return thing.scr_wait(50, "a"); }), 1);
    thing.scr_wait_reset("a");
    EXPECT_EQ(calls_until([&] { return thing.scr_wait(2.5, "a"); }), 3);
    EXPECT_EQ(calls_until([&] { return scr_image_alpha_out(thing, 0.05); }), 21);
    EXPECT_EQ(calls_until([&] { return scr_move_go_to_cords(thing, {15, -20}, 10); }), 3);
    EXPECT_EQ(thing.position(), (Vec2{15, -20}));

    thing.set_sprite("spr_yard_mill");
    EXPECT_EQ(calls_until([&] { return scr_skeleton_play(thing, "droop"), scr_skeleton_end_event(thing, "droop"); }),
              9);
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
    ASSERT_TRUE(game.translator.scr_load_land_file(
        std::filesystem::relative(folder / "odd.lang", game.assets.folder()).string()));
    EXPECT_FALSE(game.translator.scr_load_land_file("absent.lang"));

    using testing::Pair;
    EXPECT_THAT(game.translator.texts(), testing::ElementsAre(Pair("a", "ї"), Pair("b ", " c=d"), Pair("empty", "")));
    EXPECT_TRUE(test.log.has("ERROR: Invalid line"));
    EXPECT_EQ(game.scr_translate("item_desc_kite"), "");
}

}  // namespace
}  // namespace ambrelo
