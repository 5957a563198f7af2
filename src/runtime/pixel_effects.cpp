/*
 * Works on images in memory, one pixel at a time: joining, whitening, rounding corners and
 * dissolving. A dissolve first becomes a table from `burns`, with one entry for each of the 256
 * noise values, and `over_noise` then pairs image pixels with noise values to look up. `dissolved`
 * applies that table to a picture, while `noise_range` and `dissolved_over` use the same walk and
 * the same table to tell beforehand whether the work is needed. The two ways have to stay in step,
 * or a picture would jump when one takes over from the other.
 */
#include "runtime/pixel_effects.h"

#include <array>

namespace ambrelo {
namespace {

std::uint8_t byte(double share) { return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.0, 1.0) * 255)); }
// Multiplies two shares of 255 and rounds down; 255 leaves the other factor exactly as it was.
std::uint8_t times(int a, int b) { return static_cast<std::uint8_t>(a * b / 255); }
std::uint8_t mix(int from, int to, int share) { return static_cast<std::uint8_t>(from + (to - from) * share / 255); }
// Adding the length before the second remainder brings negative places into range: -3 on a length
// of 256 gives 253. The length must not be zero.
int wrapped(double at, int length) { return (static_cast<int>(at) % length + length) % length; }

/// What the dissolve does where the noise has one certain value.
struct Burn {
    Color color;
    std::uint8_t tint = 0;
    std::uint8_t alpha = 255;
};

bool untouched(const Burn& burn) { return burn.tint == 0 && burn.alpha == 255; }
bool burnt(const Burn& burn) { return burn.tint == 255 && burn.alpha == 0; }

double smooth(double share) {
    share = std::clamp(share, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

// The edge glows in the inner colour where the picture burns away, and fades into the picture behind it. The outer
// colour only shades the far side of the glow by a quarter, so that a dark one never rims the hole.
std::array<Burn, 256> burns(const Dissolve& dissolve) {
    constexpr double lit = 0.15, fade = 0.5, outer_weight = 0.25;
    // Keeps the divisions by the edge below from dividing by zero.
    const double edge = std::max(dissolve.edge, 0.01);
    // Runs from -edge to 1, so that amount 0 leaves even noise 0 untouched and amount 1 burns even
    // noise 255. With amount 0.5 and edge 0.2 it is 0.4: noise up to 102 is gone, and from 153 on
    // the picture is whole.
    const double front = dissolve.amount * (1 + edge) - edge;
    std::array<Burn, 256> table;
    for (std::size_t value = 0; value < table.size(); ++value) {
        const double inward = (static_cast<double>(value) / 255 - front) / edge;
        const std::uint8_t share = byte(outer_weight * smooth(inward / (lit + fade)));
        const auto& [outer, inner] = std::pair(dissolve.outer, dissolve.inner);
        table[value] = {{mix(inner.r, outer.r, share), mix(inner.g, outer.g, share), mix(inner.b, outer.b, share)},
                        byte(1 - smooth((inward - lit) / fade)),
                        byte(inward * 4)};
    }
    return table;
}

/// Visits each pixel of an image of this size, placed on the repeated noise, with the noise's value under it.
template <class Visit>
void over_noise(Size image, const Image& noise, Vec2 offset, Visit visit) {
    for (int y = 0; y < image.height; ++y) {
        const Pixel* pattern = &noise.at(0, wrapped(offset.y + y, noise.size.height));
        // Wrapped once a row and then stepped, which saves a division for each pixel.
        int column = wrapped(offset.x, noise.size.width);
        for (int x = 0; x < image.width; ++x) {
            visit(x, y, pattern[column].r);
            if (++column == noise.size.width) column = 0;
        }
    }
}

}  // namespace

void paste(const Image& source, Image& target, Vec2 at) {
    const int left = static_cast<int>(std::lround(at.x)), top = static_cast<int>(std::lround(at.y));
    // Cuts the source at the target's right and bottom sides only, so `at` must not round to a
    // negative place.
    const int width = std::min(source.size.width, target.size.width - left);
    for (int y = 0; y < std::min(source.size.height, target.size.height - top); ++y) {
        std::copy_n(&source.at(0, y), width, &target.at(left, top + y));
    }
}

Image whitened(Image image) {
    for (Pixel& pixel : image.pixels) pixel = {255, 255, 255, pixel.a};
    return image;
}

Paint tinted(Pixel pixel, const Paint& paint) {
    const Color color = paint.color;
    return {{times(pixel.r, color.r), times(pixel.g, color.g), times(pixel.b, color.b)},
            paint.alpha * pixel.a / 255,
            paint.blend};
}

Image rounded_box(Vec2 size, Vec2 corner_radii) {
    // At least one pixel a side, so that `half` is never below 0.5, the lower bound of the clamps
    // that follow.
    Image image({std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y))});
    const Vec2 half = image.size.extent() / 2;
    const Vec2 radii{std::clamp(corner_radii.x, 0.5, half.x), std::clamp(corner_radii.y, 0.5, half.y)};
    for (int y = 0; y < image.size.height; ++y) {
        for (int x = 0; x < image.size.width; ++x) {
            const Vec2 into_corner{std::max(0.0, std::abs(x + 0.5 - half.x) - (half.x - radii.x)) / radii.x,
                                   std::max(0.0, std::abs(y + 0.5 - half.y) - (half.y - radii.y)) / radii.y};
            // Measured in radii: 0 in the straight parts, 1 on the curve.
            const double reach = into_corner.length();
            const double per_pixel = std::hypot(into_corner.x / radii.x, into_corner.y / radii.y);
            // The distance to the curve in pixels, plus a half, serves as coverage. With both
            // radii 8, a pixel 7.5 from the corner's centre gets 1, one at 8 gets 0.5 and one at
            // 8.5 gets 0. The test for 0 avoids dividing zero by zero.
            image.at(x, y) = {255, 255, 255, byte(reach == 0 ? 1 : 0.5 + (1 - reach) * reach / per_pixel)};
        }
    }
    return image;
}

Image dissolved(Image image, const Image& noise, Vec2 offset, const Dissolve& dissolve) {
    const std::array<Burn, 256> table = burns(dissolve);
    over_noise(image.size, noise, offset, [&](int x, int y, std::uint8_t value) {
        const Burn& burn = table[value];
        Pixel& pixel = image.at(x, y);
        // Most of the picture is either untouched yet or gone already, which the mix below would give too.
        if (untouched(burn)) return;
        const auto& [color, tint, alpha] = burn;
        if (burnt(burn)) {
            pixel = {color.r, color.g, color.b, 0};
        } else {
            pixel = {mix(pixel.r, color.r, tint), mix(pixel.g, color.g, tint), mix(pixel.b, color.b, tint),
                     times(pixel.a, alpha)};
        }
    });
    return image;
}

NoiseRange noise_range(Size image, const Image& noise, Vec2 offset) {
    // Starts inside out, so the first value sets both ends. An image without pixels leaves it so,
    // which `dissolved_over` takes as whole.
    NoiseRange range{255, 0};
    over_noise(image, noise, offset, [&](int, int, std::uint8_t value) {
        range.least = std::min(range.least, value);
        range.most = std::max(range.most, value);
    });
    return range;
}

Dissolved dissolved_over(NoiseRange range, const Dissolve& dissolve) {
    if (range.least > range.most) return Dissolved::whole;
    const std::array<Burn, 256> table = burns(dissolve);
    // Asks about every value in the range, even those that the noise skips, so it may answer
    // `partly` too often but never `whole` or `gone` wrongly.
    const auto all = [&](auto holds) { return std::all_of(&table[range.least], &table[range.most] + 1, holds); };
    if (all(untouched)) return Dissolved::whole;
    if (all(burnt)) return Dissolved::gone;
    return Dissolved::partly;
}

}  // namespace ambrelo
