/*
 * Checks when Screen reads pictures and makes targets, by counting the calls that reach its video.
 * CountingVideo stands between the screen and a windowless video and keeps two running totals that
 * are never reset, so the expected numbers add up through a test. The Reading fixture supplies
 * sprites and show(), which builds a frame, presents it and returns the reads it cost. Work ahead
 * of need is queued on the screen and carried out by load_preloads(), called here as if once a
 * frame. room_picture() is checked by colour instead.
 */
#include "runtime/screen.h"

#include <gtest/gtest.h>

#include "platform/disk.h"
#include "platform/video.h"
#include "runtime/assets.h"
#include "support/yard.h"

namespace ambrelo {
namespace {

/// The windowless video, counting the pictures read from disk and the targets made.
class CountingVideo final : public Video {
public:
    // Grows with every call, also for a path loaded before, so a picture that is read again shows
    // up in the total.
    int reads = 0;
    int targets = 0;

    Image load_image(const std::string& path) override {
        ++reads;
        return inner_->load_image(path);
    }
    bool save_image(const Image& image, const std::string& path) override { return inner_->save_image(image, path); }
    std::unique_ptr<Texture> make_texture(const Image& image) override { return inner_->make_texture(image); }
    std::unique_ptr<Texture> make_target(Size size) override {
        ++targets;
        return inner_->make_target(size);
    }
    int generation() const override { return inner_->generation(); }
    void set_target(Texture& target) override { inner_->set_target(target); }
    void clear(Color color) override { inner_->clear(color); }
    void fill(const Box& box, const Paint& paint) override { inner_->fill(box, paint); }
    void draw(Texture& texture, const Transform& placement, const Paint& paint) override {
        inner_->draw(texture, placement, paint);
    }
    Image read_pixels(Texture& target) override { return inner_->read_pixels(target); }
    int text_width(const Font& font, std::string_view line) override { return inner_->text_width(font, line); }
    int line_height(const Font& font) override { return inner_->line_height(font); }
    bool has_glyph(const Font& font, char32_t letter) override { return inner_->has_glyph(font, letter); }
    Image text_image(const Font& font, std::string_view line) override { return inner_->text_image(font, line); }
    Size display_size() const override { return inner_->display_size(); }
    void request_window_size(Size size) override { inner_->request_window_size(size); }
    void set_cursor(const Image* image, Vec2 hot_spot) override { inner_->set_cursor(image, hot_spot); }
    void present(Texture& target, std::span<const Box> changed) override { inner_->present(target, changed); }

private:
    std::unique_ptr<Video> inner_ = make_windowless_video({1366, 768}, data_folder());
};

class Reading : public testing::Test {
protected:
    Reading() {
        assets.mount(fixture_folder());
        block = &assets.sprite("spr_yard_block");
        mill = &assets.sprite("sheet_yard_mill");
    }

    /// A frame that shows these pictures, and what that costs in reads.
    int show(std::initializer_list<const Sprite*> pictures) {
        auto room = std::make_shared<Surface>(Surface{.view = {0, 0, 400, 300}});
        // Uses the first frame alone, so the mill costs one read here although it has two
        // pictures.
        for (const Sprite* picture : pictures)
            room->commands.push_back({mark::Picture{&picture->frames[0]}, Transform::move({200, 150})});
        screen.set_frame(room, std::make_shared<Surface>(Surface{.view = {0, 0, 400, 300}}));
        // Taken after set_frame(), so that only the reads made by present() are returned.
        const int before = video.reads;
        screen.present();
        return video.reads - before;
    }

    Assets assets{data_folder()};
    // Stands before screen, which is constructed from it: members are built in this order and
    // destroyed in reverse.
    CountingVideo video;
    Screen screen{video};
    const Sprite* block = nullptr;
    const Sprite* mill = nullptr;
};

TEST_F(Reading, WhatIsLetGoOfStillServesTheFrameAlreadyDrawnAndIsReadAgainAfter) {
    ASSERT_EQ(show({block, mill}), 2);
    EXPECT_EQ(show({block, mill}), 0);

    // The step that leaves a room lets go of its pictures, and the frame drawn in that step still shows them.
    screen.release_textures();
    screen.present();
    EXPECT_EQ(video.reads, 2);
    // The first new frame after the release still costs nothing, and the one after it reads both
    // pictures again.
    EXPECT_EQ(show({block, mill}), 0);
    EXPECT_EQ(show({block, mill}), 2);

    // Letting go of one sprite follows the same delay but leaves the block held, so the second
    // frame costs one read, not two.
    screen.release_pictures(std::vector{mill});
    EXPECT_EQ(show({block, mill}), 0);
    EXPECT_EQ(show({block, mill}), 1);
}

TEST_F(Reading, PicturesReadAheadAFewAFrameAreNotReadWhenShown) {
    screen.read_ahead(std::vector{block, mill, block});  // three pictures in all: the mill has two
    screen.load_preloads();
    // The first call reads two pictures and the second the one left. Were the repeated block read
    // twice, the total would come to 4.
    EXPECT_EQ(video.reads, 2);
    screen.load_preloads();
    EXPECT_EQ(video.reads, 3);
    EXPECT_EQ(show({block, mill}), 0);

    // What is let go of is no longer read ahead.
    screen.release_textures();
    screen.read_ahead(std::vector{block, mill});
    // Takes the mill's two pictures out of the queue again, so the two calls below read just the
    // block: 3 + 1 = 4.
    screen.release_pictures(std::vector{mill});
    screen.load_preloads();
    screen.load_preloads();
    EXPECT_EQ(video.reads, 4);

    // A picture asked for again before it is read, as two skeletons on one sheet are, holds up nothing behind it.
    screen.release_textures();
    screen.read_ahead(std::vector{mill});
    // The mill's pictures are now asked for twice. At two reads a call, the total reaches 4 + 3 =
    // 7 only if the repeats use up none of a call's share.
    screen.read_ahead(std::vector{mill, block});
    screen.load_preloads();
    screen.load_preloads();
    EXPECT_EQ(video.reads, 7);
}

TEST_F(Reading, PicturesAskedForAreReadASliceAFrameInTurnAndWhatIsReadAheadTakesWhatIsLeft) {
    // Each file drawn far larger than a frame's slice, as a sky is.
    std::vector<Frame> skies;
    // Gives each real file a tile of 2000 by 2000, so it counts as large without being so. The
    // list is complete before preload() is handed references into it, since a later push_back
    // could move the frames.
    for (const Sprite* picture : {block, mill}) {
        for (const Frame& frame : picture->frames) {
            skies.push_back({.tiles = {{frame.tiles.at(0).file, Box{0, 0, 2000, 2000}}}});
        }
    }
    // Queued before the skies but read after them: three calls take one sky each, and the ring
    // comes with the fourth.
    screen.read_ahead(std::vector{&assets.sprite("spr_yard_ring")});
    for (const Frame& sky : skies) screen.preload(sky);
    for (int frame = 1; frame <= 3; ++frame) {
        screen.load_preloads();
        EXPECT_EQ(video.reads, frame);
    }
    screen.load_preloads();
    EXPECT_EQ(video.reads, 4);

    // Small pictures go many to a slice.
    screen.release_textures();
    screen.preload(block->frames[0]);
    for (const Frame& frame : mill->frames) screen.preload(frame);
    // One call reads all three, 4 + 3 = 7, which is more than the two that a call took from
    // read_ahead() above.
    screen.load_preloads();
    EXPECT_EQ(video.reads, 7);
}

TEST_F(Reading, TargetsMadeAheadServeTheSurfacesThatComeLaterAndAreNotMadeTwice) {
    const Size size{400, 300};
    // The second trip asks for the same two targets while the first two are still unused, so the
    // total stays at 2 instead of reaching 4.
    for (int trip = 0; trip < 2; ++trip) {
        screen.make_targets_ahead({size, size});
        for (int frame = 0; frame < 3; ++frame) screen.load_preloads();
        EXPECT_EQ(video.targets, 2);
    }
    const int before = video.targets;
    // Keeps both surfaces alive, so the second capture cannot be served by a target that the first
    // has given back.
    std::vector<SurfaceRef> surfaces;
    for (int i = 0; i < 2; ++i) {
        surfaces.push_back(std::make_shared<Surface>(Surface{.view = Box::at({}, size.extent())}));
        screen.capture(*surfaces.back());
    }
    EXPECT_EQ(video.targets, before);
}

// The room's picture is taken from the screen only while the screen shows that very frame, and not the GUI over it.
TEST(RoomPicture, IsTheRoomOfTheFrameShownOrElsePaintedFromItsOwnCommands) {
    const auto video = make_windowless_video({1366, 768}, data_folder());
    Screen screen(*video);
    // Fills a 40 by 30 surface from top down to its lower edge: with top = 20 the fill covers y
    // from 20 to 30.
    const auto filled = [](Color color, double top = 0) {
        auto surface = std::make_shared<Surface>(Surface{.view = {0, 0, 40, 30}});
        surface->commands.push_back({mark::Fill{{40, 30 - top}}, Transform::move({0, top}), {color}});
        return surface;
    };
    const auto green_at = [&](int y) { return screen.capture(*screen.room_picture()).at(5, y).g; };
    const auto bar = filled({200, 20, 90}, 20);
    screen.set_frame(filled({20, 200, 40}), bar);
    screen.present();
    EXPECT_EQ(green_at(5), 200);
    // Here the bar covers the room on the screen with a green of 20, so 200 means that the GUI was
    // left out.
    EXPECT_EQ(green_at(25), 200);
    // Without a present() the screen still shows the old room. The 120 can come only from painting
    // the new frame's own commands.
    screen.set_frame(filled({20, 120, 40}), bar);
    EXPECT_EQ(green_at(5), 120);
}

TEST_F(Reading, ADissolveMetOutOfViewHasItsPixelsReadBeforeItShows) {
    const auto draw_mill_dissolving_at = [&](Vec2 at) {
        const Dissolve dissolve{&block->frames[0], 0.5, 0.2, black, white};
        auto room = std::make_shared<Surface>(Surface{.view = {0, 0, 400, 300}});
        room->commands.push_back({mark::Dissolving{&mill->frames[0], dissolve}, Transform::move(at)});
        screen.set_frame(room, std::make_shared<Surface>(Surface{.view = {0, 0, 400, 300}}));
        screen.present();
    };
    // Far to the left of the view, which runs from 0 to 400. Drawing there reads nothing at once
    // but leaves the pixels to be read by load_preloads().
    draw_mill_dissolving_at({-1000, 150});
    EXPECT_EQ(video.reads, 0);
    for (int frame = 0; frame < 3; ++frame) screen.load_preloads();
    const int read_ahead = video.reads;
    EXPECT_GT(read_ahead, 0);

    draw_mill_dissolving_at({200, 150});
    EXPECT_EQ(video.reads, read_ahead);

    // Once the frames that still show them are gone, what was let go of is read ahead again.
    screen.release_textures();
    // Lets the release take effect while the mill stays out of view, so nothing is read until
    // load_preloads() runs. The same pictures are then read once more, which doubles the total.
    for (int frame = 0; frame < 3; ++frame) draw_mill_dissolving_at({-1000, 150});
    EXPECT_EQ(video.reads, read_ahead);
    for (int frame = 0; frame < 3; ++frame) screen.load_preloads();
    EXPECT_EQ(video.reads, 2 * read_ahead);
}

}  // namespace
}  // namespace ambrelo
