#include "platform/blit.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace ambrelo {
namespace {

/// Pixels at a time, on any processor and on those with the wider registers.
constexpr int narrow_lanes = 4, wide_lanes = 8;

/// Mostly empty or whole, as cut-out art is, in runs of a few pixels, with every shade between.
class Pixels {
public:
    Pixel next() {
        if (--run_ <= 0) {
            run_ = static_cast<int>(random_() % longest_run) + 1;
            kind_ = random_() % 4;
        }
        const auto alpha = static_cast<std::uint8_t>(kind_ == 0 ? 0 : kind_ == 1 ? 255 : random_() % 256);
        const auto channel = [&] { return static_cast<std::uint8_t>(random_() % 256); };
        return {channel(), channel(), channel(), alpha};
    }
    /// Premultiplied, as a picture's own pixels are.
    Argb next_argb() {
        const Pixel pixel = next();
        const auto weighted = [&](unsigned channel) { return channel * pixel.a / 255; };
        return unsigned{pixel.a} << 24 | weighted(pixel.r) << 16 | weighted(pixel.g) << 8 | weighted(pixel.b);
    }
    Argb next_opaque() { return next_argb() | 0xff000000; }

private:
    static constexpr unsigned longest_run = 12;
    std::mt19937 random_{5};
    int run_ = 0;
    unsigned kind_ = 0;
};

/// Opaque, the same each time.
void fill_randomly(Bitmap& bitmap) {
    Pixels random;
    const Canvas canvas = bitmap.canvas();
    for (int y = 0; y < canvas.size.height; ++y) {
        for (int x = 0; x < canvas.size.width; ++x) canvas.row(y)[x] = random.next_opaque();
    }
}

std::vector<Argb> pixels_of(Bitmap& bitmap) {
    const Canvas canvas = bitmap.canvas();
    std::vector<Argb> pixels;
    for (int y = 0; y < canvas.size.height; ++y) {
        pixels.insert(pixels.end(), canvas.row(y), canvas.row(y) + canvas.size.width);
    }
    return pixels;
}

/// A canvas of the same random ground each time, once the picture is drawn on it so many pixels at a time.
std::vector<Argb> drawn(Size size, const Bitmap& picture, const Transform& placement, const Paint& paint,
                        const Box& part, int lanes) {
    Bitmap target(size);
    fill_randomly(target);
    draw_bitmap(target.canvas(), picture, placement, paint, part, lanes);
    return pixels_of(target);
}

const Paint paints[] = {
    {}, {{200, 90, 30}, 0.6}, {white, 0.3}, {{40, 250, 120}, 0.8, Blend::add}, {{250, 128, 10}, 1, Blend::multiply}};

class WideVectors : public testing::Test {
protected:
    void SetUp() override {
        if (Brush::widest() < wide_lanes) GTEST_SKIP() << "This processor has no wider registers";
    }

    Pixels random;
};

TEST_F(WideVectors, LayRowsJustAsQuadsDo) {
    for (const Paint& paint : paints) {
        // Every length up to past two wide vectors, from unaligned starts too.
        for (int length = 0; length <= 19; ++length) {
            for (int start = 0; start < 3; ++start) {
                std::vector<Argb> source(start + length), narrow(start + length);
                for (Argb& pixel : source) pixel = random.next_argb();
                for (Argb& pixel : narrow) pixel = random.next_opaque();
                std::vector<Argb> wide = narrow;
                Brush(paint, false, narrow_lanes).lay(narrow.data() + start, source.data() + start, length);
                Brush(paint, false, wide_lanes).lay(wide.data() + start, source.data() + start, length);
                ASSERT_EQ(narrow, wide) << "length " << length << ", blend " << static_cast<int>(paint.blend);
            }
        }
    }
}

TEST_F(WideVectors, DrawPicturesJustAsQuadsDo) {
    Image image({53, 37});
    for (Pixel& pixel : image.pixels) pixel = random.next();
    Bitmap picture(image);
    const Size canvas{61, 45};
    const Box part{2, 1, 58, 44};
    // Moved, stretched, shrunk so much that it is drawn from a halved copy, turned, and turned over.
    for (const Transform& placement :
         {Transform::move({3, -2}), Transform::place({1.3, 2.7}, {1.37, 0.81}), Transform::place({-4, 3}, {0.29, 0.33}),
          Transform::place({20, -10}, {1.1, 0.9}, 17), Transform::place({40, 30}, {-0.7, 0.6}, 200)}) {
        for (const Paint& paint : paints) {
            ASSERT_EQ(drawn(canvas, picture.sealed(), placement, paint, part, narrow_lanes),
                      drawn(canvas, picture.sealed(), placement, paint, part, wide_lanes))
                << "turned " << placement.b << ", blend " << static_cast<int>(paint.blend);
        }
    }
}

/// Pictures drawn turned read only a few columns of one or two rows for each vector, which the wide registers pick
/// out together; every lane must get the same pixels as when each is read on its own.
TEST_F(WideVectors, TurnPicturesJustAsQuadsDo) {
    std::mt19937 chance{11};
    const auto between = [&](double from, double to) { return std::uniform_real_distribution(from, to)(chance); };
    // From a single pixel to several vectors wide: see-through, opaque, and see-through with an empty middle.
    std::vector<std::unique_ptr<Bitmap>> pictures;
    for (const Size size : {Size{1, 1}, Size{3, 2}, Size{9, 4}, Size{2, 13}, Size{23, 17}, Size{40, 33}}) {
        for (int kind = 0; kind < 3; ++kind) {
            Image image(size);
            for (int y = 0; y < size.height; ++y) {
                for (int x = 0; x < size.width; ++x) {
                    Pixel& pixel = image.at(x, y);
                    pixel = random.next();
                    if (kind == 1) pixel.a = 255;
                    const bool middle = std::abs(2 * x - size.width) < size.width / 2 &&
                                        std::abs(2 * y - size.height) < size.height / 2;
                    if (kind == 2 && middle) pixel = {};
                }
            }
            pictures.push_back(std::make_unique<Bitmap>(image));
        }
    }
    const Size canvas{67, 51};
    for (int draw = 0; draw < 3000; ++draw) {
        Bitmap& picture = *pictures[draw % pictures.size()];
        // Mostly a little turned, as swaying pieces are, but any way round too, and mirrored now and then.
        const double angle = draw % 3 == 0 ? between(0, 360) : between(-10, 10);
        const auto scale = [&] { return (chance() % 5 == 0 ? -1 : 1) * between(0.5, 2); };
        const Vec2 at{between(-20, canvas.width + 10), between(-20, canvas.height + 10)};
        const Vec2 scales{scale(), scale()};
        const Transform placement = Transform::place(at, scales, angle);
        const Box part = draw % 2 ? Box::at({}, canvas.extent()) : Box{3.5, 2, canvas.width - 7.0, canvas.height - 1.5};
        const Paint& paint = paints[draw % std::size(paints)];
        ASSERT_EQ(drawn(canvas, picture.sealed(), placement, paint, part, narrow_lanes),
                  drawn(canvas, picture.sealed(), placement, paint, part, wide_lanes))
            << "draw " << draw << ": " << picture.size().width << "x" << picture.size().height << " turned " << angle
            << ", scaled " << scales.x << " " << scales.y;
    }
}

}  // namespace
}  // namespace ambrelo
