// Every kind of blit, at every vector width the processor has, against a plain reference: each canvas pixel worked
// out on its own in floating point, the picture filtered bilinearly from its clamped edges.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "platform/blit.h"

namespace ambrelo {
namespace {

/// Channels in floating point, premultiplied, in the order of an Argb's bytes from the top: a, r, g, b.
using Channels = std::array<double, 4>;

Channels channels_of(Argb pixel) {
    return {double(pixel >> 24), double(pixel >> 16 & 0xff), double(pixel >> 8 & 0xff), double(pixel & 0xff)};
}

/// A picture's premultiplied pixels, as floating point, read past its edges as the edge pixels.
struct Plane {
    Size size;
    std::vector<Channels> pixels;

    const Channels& at(int x, int y) const {
        return pixels[std::clamp(y, 0, size.height - 1) * size.width + std::clamp(x, 0, size.width - 1)];
    }
    /// Half as wide and high, each pixel the mean of four; an odd last column or row is met by the edge again.
    Plane halved() const {
        Plane half{{(size.width + 1) / 2, (size.height + 1) / 2}, {}};
        for (int y = 0; y < half.size.height; ++y) {
            for (int x = 0; x < half.size.width; ++x) {
                Channels mean{};
                for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
                    for (int c = 0; c < 4; ++c) mean[c] += at(2 * x + dx, 2 * y + dy)[c] / 4;
                }
                half.pixels.push_back(mean);
            }
        }
        return half;
    }
    /// Bilinear, at a point measured in its pixels from its top-left corner.
    Channels sample(Vec2 point) const {
        const double fx = point.x - 0.5, fy = point.y - 0.5;
        const int x = static_cast<int>(std::floor(fx)), y = static_cast<int>(std::floor(fy));
        const double across = fx - x, down = fy - y;
        Channels mixed{};
        for (int c = 0; c < 4; ++c) {
            const double top = at(x, y)[c] * (1 - across) + at(x + 1, y)[c] * across;
            const double bottom = at(x, y + 1)[c] * (1 - across) + at(x + 1, y + 1)[c] * across;
            mixed[c] = top * (1 - down) + bottom * down;
        }
        return mixed;
    }
};

Plane plane_of(const Bitmap& bitmap) {
    Plane plane{bitmap.size(), {}};
    for (int y = 0; y < plane.size.height; ++y) {
        for (int x = 0; x < plane.size.width; ++x) plane.pixels.push_back(channels_of(bitmap.row(y)[x]));
    }
    return plane;
}

/// What a canvas pixel becomes with a premultiplied source pixel laid on it in a paint.
Channels painted(const Channels& source, const Channels& target, const Paint& paint) {
    const double alpha = paint.blend == Blend::multiply ? 1 : paint.alpha;
    const Channels tint{alpha, paint.color.r / 255.0 * alpha, paint.color.g / 255.0 * alpha,
                        paint.color.b / 255.0 * alpha};
    Channels out{};
    const double source_alpha = source[0] * tint[0];
    for (int c = 0; c < 4; ++c) {
        const double tinted = source[c] * tint[c];
        switch (paint.blend) {
            case Blend::normal: out[c] = tinted + target[c] * (1 - source_alpha / 255); break;
            case Blend::add: out[c] = std::min(255.0, target[c] + tinted); break;
            // As if laid over white first, then multiplying the canvas.
            case Blend::multiply: out[c] = target[c] * (tinted + 255 - source_alpha) / 255; break;
        }
    }
    return out;
}

/// Pixel centres on a seam are nudged this far on, as the blit's are.
constexpr double hair = 1e-6;
/// A centre nearer a picture's edge than this, in its pixels, may fall either side of it.
constexpr double unsure = 1e-3;

/// The canvas with the picture drawn on it, pixel by pixel; what is left out is the canvas as it was.
std::vector<std::optional<Channels>> reference(const Canvas& ground, const Bitmap& picture, const Transform& placement,
                                               const Paint& paint, const Box& part) {
    const Transform inverse = placement.inverse();
    // Shrunk to less than half in both directions, it is filtered from a copy halved as often.
    std::vector<Plane> planes{plane_of(picture)};
    double shrink = 1;
    const double stride = std::min(std::hypot(inverse.a, inverse.b), std::hypot(inverse.c, inverse.d));
    for (; stride * shrink > 2; shrink /= 2) planes.push_back(planes.back().halved());

    const Vec2 size = picture.size().extent();
    std::vector<std::optional<Channels>> pixels;
    for (int y = 0; y < ground.size.height; ++y) {
        for (int x = 0; x < ground.size.width; ++x) {
            const Channels below = channels_of(ground.row(y)[x]);
            const Vec2 centre{x + 0.5, y + 0.5};
            const Vec2 in_picture = inverse * (centre + Vec2{hair, hair});
            const double to_edge = std::min({std::abs(in_picture.x), std::abs(size.x - in_picture.x),
                                             std::abs(in_picture.y), std::abs(size.y - in_picture.y)});
            if (to_edge < unsure) {
                pixels.emplace_back();
                continue;
            }
            const bool covered = in_picture.x > 0 && in_picture.x < size.x && in_picture.y > 0 &&
                                 in_picture.y < size.y && part.left <= centre.x + hair &&
                                 centre.x + hair < part.right && part.top <= centre.y + hair &&
                                 centre.y + hair < part.bottom;
            pixels.emplace_back(covered ? painted(planes.back().sample(inverse * centre * shrink), below, paint)
                                        : below);
        }
    }
    return pixels;
}

/// Mostly empty or whole, as cut-out art is, in runs of a few pixels, with every shade between; or opaque all through.
Image picture(Size size, bool opaque, std::mt19937& random) {
    Image image(size);
    int run = 0;
    unsigned kind = 0;
    for (Pixel& pixel : image.pixels) {
        if (--run <= 0) {
            run = static_cast<int>(random() % 6) + 1;
            kind = random() % 4;
        }
        const auto channel = [&] { return static_cast<std::uint8_t>(random() % 256); };
        const auto alpha = static_cast<std::uint8_t>(opaque || kind == 1 ? 255 : kind == 0 ? 0 : random() % 256);
        pixel = {channel(), channel(), channel(), alpha};
    }
    return image;
}

/// Every width the processor can draw with; the narrow one is on every processor.
std::vector<int> lane_widths() {
    std::vector<int> widths{4};
    if (Brush::widest() > 4) widths.push_back(Brush::widest());
    return widths;
}

// The blit weighs two neighbours in shares of 256, the top 8 bits of a position's fraction, and mixes across and then
// down, rounding down to whole units after each mix, where the reference weighs exactly: a share is up to 1/256 short,
// under a unit between pixels that differ by 255, and each rounding takes under another, so the filter is under 4 off.
// A tint rounds its factors and products, and laying over lets 256 - alpha of 256 of the canvas show rather than
// 255 - alpha of 255, each under a unit more; a halved copy rounds its means down. Met together they come to a little
// over 3 of 255; a share taken from the wrong bits or another lane, or a pixel left out or read from the wrong column,
// is many times that.
constexpr double tolerance = 6;

/// Where a picture goes, by its size and the canvas's.
struct Placement {
    const char* kind;
    Vec2 at;
    /// Added to `at`: so many times the picture's width and height, and the canvas's.
    Vec2 pictures, canvases;
    Vec2 scale{1, 1};
    double angle = 0;
    /// Kept on whole pixels, so that it is copied rather than filtered.
    bool whole = false;

    Transform of(Vec2 picture, Vec2 canvas) const {
        Vec2 corner{at.x + pictures.x * picture.x + canvases.x * canvas.x,
                    at.y + pictures.y * picture.y + canvases.y * canvas.y};
        if (whole) corner = {std::floor(corner.x), std::floor(corner.y)};
        return Transform::place(corner, scale, angle);
    }
};

const Placement placements[] = {
    {"copied to the corner", {}, {}, {}, {1, 1}, 0, true},
    {"copied flush with the far edges", {}, {-1, -1}, {1, 1}, {1, 1}, 0, true},
    {"copied half off the near edges", {0, -1}, {-0.5, 0}, {}, {1, 1}, 0, true},
    {"copied half off the far edges", {0, -2}, {-0.5, 0}, {1, 1}, {1, 1}, 0, true},
    {"moved by parts of a pixel", {2.25, 1.5}},
    {"stretched", {1.3, 2.7}, {}, {}, {2.7, 1.9}},
    {"stretched twice over", {3, 1}, {}, {}, {2, 2}},
    {"stretched past the far edge", {0, 0.4}, {-1, 0}, {1, 0}, {1.7, 1.3}},
    {"shrunk", {0.5, 0.25}, {}, {}, {0.6, 0.45}},
    {"shrunk from a halved copy", {3, 2}, {}, {}, {0.3, 0.2}},
    {"shrunk from a copy halved twice", {1, 1}, {}, {}, {0.12, 0.15}},
    {"mirrored", {4, 2}, {1, 0}, {}, {-1, 1}},
    {"turned upside down and stretched", {5, 3}, {0, 1.2}, {}, {1.4, -1.2}},
    {"turned a little", {4, -2}, {}, {}, {1, 1}, 3},
    {"turned", {10, 3}, {}, {}, {1, 1}, 17},
    {"turned and stretched across the far edge", {-3, -4}, {}, {1, 1}, {1.5, 0.8}, 200},
    {"turned and mirrored", {18, 14}, {}, {}, {-0.7, 0.6}, 95},
    {"turned and shrunk from a halved copy", {20, 2}, {}, {}, {0.25, 0.3}, 33},
};

const Paint paints[] = {
    {}, {{200, 90, 30}, 0.6}, {white, 0.3}, {{40, 250, 120}, 0.8, Blend::add}, {{250, 128, 10}, 1, Blend::multiply}};

const char* blend_name(Blend blend) {
    switch (blend) {
        case Blend::normal: return "laid over";
        case Blend::add: return "added";
        case Blend::multiply: return "multiplied";
    }
    return "";
}

/// The first pixel of the canvas too far from what the reference made of it, if any.
testing::AssertionResult matches(const Canvas& drawn, const std::vector<std::optional<Channels>>& expected) {
    for (int y = 0; y < drawn.size.height; ++y) {
        for (int x = 0; x < drawn.size.width; ++x) {
            const auto& want = expected[y * drawn.size.width + x];
            if (!want) continue;
            const Channels got = channels_of(drawn.row(y)[x]);
            for (int c = 0; c < 4; ++c) {
                if (std::abs(got[c] - (*want)[c]) > tolerance) {
                    return testing::AssertionFailure() << "pixel " << x << ", " << y << " channel "
                                                       << "argb"[c] << " is " << got[c] << ", not " << (*want)[c];
                }
            }
        }
    }
    return testing::AssertionSuccess();
}

TEST(Blit, DrawsEveryKindAsThePlainReferenceDoes) {
    std::mt19937 random{3};
    // Odd sizes from a single pixel to several vectors of either width, on a canvas whose rows end mid-vector.
    const Size sizes[] = {{1, 1}, {2, 1}, {1, 3}, {3, 2}, {5, 7}, {9, 4}, {13, 17}, {23, 5}, {33, 31}};
    const Size canvas_size{37, 29};
    Bitmap ground(canvas_size);
    const Canvas ground_pixels = ground.canvas();
    for (int y = 0; y < canvas_size.height; ++y) {
        for (int x = 0; x < canvas_size.width; ++x) ground_pixels.row(y)[x] = random() | 0xff000000;
    }
    // All of it, and a part whose edges cut rows and columns.
    const Box parts[] = {Box::at({}, canvas_size.extent()), {5, 3, 31, 26}};
    for (const Size size : sizes) {
        for (const bool opaque : {true, false}) {
            Bitmap bitmap(picture(size, opaque, random));
            const Bitmap& sealed = bitmap.sealed();
            for (const Placement& placed : placements) {
                const Transform placement = placed.of(size.extent(), canvas_size.extent());
                for (const Paint& paint : paints) {
                    for (const Box& part : parts) {
                        const auto expected = reference(ground_pixels, sealed, placement, paint, part);
                        for (const int lanes : lane_widths()) {
                            Bitmap target(canvas_size);
                            const Canvas canvas = target.canvas();
                            for (int y = 0; y < canvas_size.height; ++y) {
                                std::copy_n(ground_pixels.row(y), canvas_size.width, canvas.row(y));
                            }
                            draw_bitmap(canvas, sealed, placement, paint, part, lanes);
                            ASSERT_TRUE(matches(canvas, expected))
                                << size.width << "x" << size.height << (opaque ? " opaque" : " cut-out") << " picture "
                                << placed.kind << ", " << blend_name(paint.blend) << " at alpha " << paint.alpha << ", "
                                << lanes << " lanes, in part " << part.left << ", " << part.top << ", " << part.right
                                << ", " << part.bottom;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace ambrelo
