/*
 * Draws small pictures onto an offscreen target without a window, reads the pixels back and checks
 * them against colours or positions worked out by hand, or against another drawing. The fixture
 * makes a fresh video and target for each test and directs all drawing to that target. Tests that
 * draw repeatedly clear it before each picture, as blending depends on what is already there. The
 * letterbox test at the end needs no video, only arithmetic.
 */
#include "platform/video.h"

#include <gmock/gmock.h>

#include <random>

#include "platform/disk.h"
#include "platform/window.h"
#include "runtime/error.h"
#include "support/temp_folder.h"

namespace ambrelo {
namespace {

Image plain(Size size, Pixel pixel) {
    Image image(size);
    std::ranges::fill(image.pixels, pixel);
    return image;
}

class SoftwareDrawing : public testing::Test {
protected:
    SoftwareDrawing() { video->set_target(*target); }

    void draw(const Image& image, const Transform& placement, const Paint& paint = {}) {
        // The texture is gone once this statement ends, so the drawing may not put off reading it.
        video->draw(*video->make_texture(image), placement, paint);
    }
    Image drawn() { return video->read_pixels(*target); }

    std::unique_ptr<Video> video = make_windowless_video({1366, 768}, data_folder());
    // Made by the video, so declared after it and destroyed before it.
    std::unique_ptr<Texture> target = video->make_target({61, 61});
};

TEST_F(SoftwareDrawing, PaintsBlendAlikeHoweverThePictureIsPlaced) {
    // The ground is 100, 100, 200. In the third case red is 200 * 128 / 255 + 100 * 127 / 255,
    // about 150. Added blue would be 300 and stops at 255. Multiplying ignores the paint's alpha
    // of 0.3, and an alpha below zero draws nothing.
    const struct {
        Pixel source;
        Paint paint;
        Color result;
    } cases[] = {
        {{10, 20, 30, 255}, {}, {10, 20, 30}},
        {{10, 20, 30, 0}, {}, {100, 100, 200}},
        {{200, 0, 0, 128}, {}, {150, 50, 100}},
        {{200, 200, 200, 255}, {{255, 0, 255}, 0.5}, {150, 50, 200}},
        {{200, 200, 200, 128}, {white, 1, Blend::add}, {200, 200, 255}},
        {{255, 128, 0, 255}, {white, 0.3, Blend::multiply}, {100, 50, 0}},
        {{255, 255, 255, 255}, {white, -1}, {100, 100, 200}},
    };
    for (const auto& [source, paint, result] : cases) {
        // Each placement covers the whole target, the mirrored one running from x = 80.5 back to
        // -9.5. With a picture of one colour, every pixel must then come out alike.
        for (const Transform& placement : {Transform::move({-2, -2}), Transform::place({80.5, -9}, {-0.3, 0.3}),
                                           Transform::place({-100, 30}, {1, 1}, 45)}) {
            video->clear({100, 100, 200});
            draw(plain({300, 300}, source), placement, paint);
            for (const Pixel pixel : drawn().pixels) {
                ASSERT_NEAR(pixel.r, result.r, 2);
                ASSERT_NEAR(pixel.g, result.g, 2);
                ASSERT_NEAR(pixel.b, result.b, 2);
                ASSERT_EQ(pixel.a, 255);
            }
        }
    }
}

TEST_F(SoftwareDrawing, NeighbouringTilesNeitherGapeNorOverlap) {
    const Image tile = plain({20, 20}, {100, 0, 0, 255});
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        const Vec2 at{30 + random() % 4 / 4.0, 30 + random() % 4 / 4.0};
        const Vec2 scale{round % 3 ? 2.5 : -3.3, 2.5 + random() % 8 / 4.0};
        const Transform placement = Transform::place(at, scale, round % 2 * 15.0 * (random() % 24));
        video->clear(black);
        // The four tiles meet at one point near the middle and reach at least 50 pixels from it
        // along each axis, while the target's farthest corner is under 44 away, so they cover it
        // at any angle. Since they are added, a gap would read 0 and an overlap 200.
        for (const Vec2 corner : {Vec2{0, 0}, {-20, 0}, {0, -20}, {-20, -20}}) {
            draw(tile, placement * Transform::move(corner), {white, 1, Blend::add});
        }
        for (const Pixel pixel : drawn().pixels) ASSERT_EQ(pixel.r, 100) << round;
    }
}

TEST_F(SoftwareDrawing, APieceMovesByFractionsOfAPixel) {
    Image piece({12, 12});
    // A white block of 10 by 10 inside an empty rim one pixel wide: i = 37 lands at 8, 4. The rim
    // lets filtering fade the block's edges out, so that its outline can move by less than a
    // pixel.
    for (int i = 0; i < 100; ++i) piece.at(1 + i % 10, 1 + i / 10) = {255, 255, 255, 255};
    for (const double angle : {0.0, 3.0, 40.0}) {
        for (double x = 30; x < 31; x += 0.125) {
            video->clear(black);
            // The inner move puts the picture's middle on the origin, so mirroring and turning
            // leave that middle at x, 30.
            draw(piece, Transform::place({x, 30}, {-1, 1}, angle) * Transform::move({-6, -6}));
            const Image image = drawn();
            double weight = 0, moment = 0;
            for (std::size_t i = 0; i < image.pixels.size(); ++i) {
                weight += image.pixels[i].r;
                // Moment over weight is the average column, weighted by brightness and measured at
                // pixel centres. The weight itself, in units of 255, is the block's area, 100.
                moment += image.pixels[i].r * (i % image.size.width + 0.5);
            }
            EXPECT_NEAR(moment / weight, x, 0.04);
            EXPECT_NEAR(weight / 255, 100, 1);
        }
    }
}

TEST_F(SoftwareDrawing, APartIsDrawnJustAsTheWholeWouldBeThereAndNothingElseIs) {
    Image picture({40, 30});
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            // The left half is opaque and the right lets the ground through, with alpha from 120
            // to 149. Red and blue-free green steps follow the column and row, so a pixel read
            // from the wrong place shows.
            const auto alpha = static_cast<std::uint8_t>(x < 20 ? 255 : 120 + y);
            picture.at(x, y) = {static_cast<std::uint8_t>(6 * x), static_cast<std::uint8_t>(8 * y), 90, alpha};
        }
    }
    const auto texture = video->make_texture(picture);
    const Box part{13, 9, 41, 37};
    const Pixel ground{100, 100, 200, 255};
    // Moved, stretched, turned, and turned so much smaller that it is drawn from a halved copy.
    for (const Transform& placement :
         {Transform::move({7, 5}), Transform::place({3.3, 2.6}, {1.3, 1.7}), Transform::place({30, 2}, {1.2, 1.2}, 30),
          Transform::place({50, 5}, {0.3, 0.6}, 110)}) {
        video->clear({ground.r, ground.g, ground.b});
        video->draw(*texture, placement, {});
        const Image whole = drawn();
        video->clear({ground.r, ground.g, ground.b});
        video->draw_part(*texture, placement, {}, part);
        const Image image = drawn();
        for (int y = 0; y < image.size.height; ++y) {
            for (int x = 0; x < image.size.width; ++x) {
                // A pixel belongs to the part by its centre, so columns 13 to 40 and rows 9 to 36
                // are drawn. The match is exact: cutting must not shift where the picture is
                // sampled.
                const Pixel expected = part.contains({x + 0.5, y + 0.5}) ? whole.at(x, y) : ground;
                const Pixel pixel = image.at(x, y);
                ASSERT_EQ(std::tie(pixel.r, pixel.g, pixel.b), std::tie(expected.r, expected.g, expected.b))
                    << x << ", " << y << " turned " << placement.b;
            }
        }
    }
}

TEST_F(SoftwareDrawing, ImagesSurviveTheDiskAndABadOneIsNamed) {
    const TempFolder folder;
    const Image text = video->text_image({"Vollkorn-Medium.ttf", 30}, "Авет, żółć");
    EXPECT_EQ(text.size.height, video->line_height({"Vollkorn-Medium.ttf", 30}));
    ASSERT_TRUE(video->save_image(text, folder / "a.png"));
    // Only the alpha is compared, as it holds the shapes of the letters.
    EXPECT_TRUE(std::ranges::equal(video->load_image(folder / "a.png").pixels, text.pixels, {}, &Pixel::a, &Pixel::a));

    folder.write("bad.png", "not a picture");
    EXPECT_THAT([&] { video->load_image(folder / "bad.png"); },
                testing::ThrowsMessage<Fatal>(testing::HasSubstr("bad.png")));
}

TEST(Letterbox, FitsAndCentres) {
    const struct {
        Size room;
        // In a room of 683 by 700 the width allows a scale of 0.5 and the height 0.91; the smaller
        // wins, giving 683 by 384, and the 316 rows to spare are split into 158 above and below.
        // At 1920 wide the height comes to about 1079.5, yet the full 1080 is expected, with no
        // sliver of a bar.
        Vec2 corner, size;
    } cases[] = {
        {{1920, 1080}, {0, 0}, {1920, 1080}}, {{683, 700}, {0, 158}, {683, 384}}, {{2000, 768}, {317, 0}, {1366, 768}}};
    for (const auto& [room, corner, size] : cases) {
        EXPECT_EQ(letterbox({1366, 768}, room).corner(), corner);
        EXPECT_EQ(letterbox({1366, 768}, room).size(), size);
    }
}

}  // namespace
}  // namespace ambrelo
