#include "platform/brush.h"

#include <algorithm>

#include "platform/quad.h"

namespace ambrelo {
namespace {

using quad::Quad;

/// Pixels in a vector of the wider registers.
constexpr int wide_lanes = 8;

/// Lays the pixels of every whole vector, and tells how many that was.
template <class Pixels>
int lay_whole(Argb* target, const Argb* source, int length, auto combine) {
    constexpr int lanes = quad::lanes_of<Pixels>;
    int x = 0;
    for (; x + lanes <= length; x += lanes) {
        const Pixels pixels = quad::load<Pixels>(source + x);
        if (!quad::is_zero(pixels)) quad::store(target + x, combine(pixels, quad::load<Pixels>(target + x)));
    }
    return x;
}

/// Wide vectors first, then quads, then what is left one by one.
template <class Pixels>
void lay_row(Argb* target, const Argb* source, int length, auto combine) {
    int x = lay_whole<Pixels>(target, source, length, combine);
    if constexpr (quad::width < quad::lanes_of<Pixels>) {
        x += lay_whole<Quad>(target + x, source + x, length - x, combine);
    }
    for (; x < length; ++x) target[x] = combine(Quad{source[x]}, Quad{target[x]})[0];
}

template <int lanes>
void lay_tinted(const Brush::Tint& tint, Argb* target, const Argb* source, int length) {
    using Pixels = typename quad::Lanes<lanes>::Pixels;
    const auto over = [](auto s, auto t) { return quad::over(s, t); };
    if (tint.plain) return lay_row<Pixels>(target, source, length, over);
    // Spread into vectors once a row, and copied, for the canvas might be where they lie.
    const auto factors = [&](auto pixels) {
        using Words = quad::WordsLike<decltype(pixels)>;
        return quad::Spread<decltype(pixels)>{Words(quad::repeated<decltype(pixels)>(tint.blue_red)),
                                              Words(quad::repeated<decltype(pixels)>(tint.green_alpha))};
    };
    const auto tinted = [&, wide = factors(Pixels{}), narrow = factors(Quad{})](auto combine) {
        lay_row<Pixels>(target, source, length, [=](auto s, auto t) {
            const auto& [blue_red, green_alpha] = [&] {
                if constexpr (quad::lanes_of<decltype(s)> == lanes) {
                    return wide;
                } else {
                    return narrow;
                }
            }();
            return combine(quad::scaled(s, blue_red, green_alpha), t);
        });
    };
    switch (tint.blend) {
        case Blend::normal: return tinted(over);
        case Blend::add: return tinted([](auto s, auto t) { return quad::added(s, t); });
        case Blend::multiply: return tinted([](auto s, auto t) { return quad::multiplied(s, t); });
    }
}

// Everything that it calls is made for the wider registers too.
[[gnu::target("avx2"), gnu::flatten]] void lay_wide(const Brush::Tint& tint, Argb* target, const Argb* source,
                                                    int length) {
    lay_tinted<wide_lanes>(tint, target, source, length);
}

}  // namespace

int Brush::widest() {
    static const int lanes = __builtin_cpu_supports("avx2") ? wide_lanes : quad::width;
    return lanes;
}

Brush::Brush(const Paint& paint, bool opaque_source, int lanes) {
    const double alpha = paint.blend == Blend::multiply ? 1 : std::clamp(paint.alpha, 0.0, 1.0);
    const auto factor = [&](int channel) {
        return static_cast<std::uint32_t>(std::lrint(channel * alpha * 256 / 255));
    };
    tint_ = {paint.blend, paint.blend == Blend::normal && paint.color == white && factor(255) == 256,
             factor(paint.color.b) | factor(paint.color.r) << 16, factor(paint.color.g) | factor(255) << 16};
    copies_ = tint_.plain && opaque_source;
    lay_ = lanes > quad::width && widest() > quad::width ? lay_wide : lay_tinted<quad::width>;
}

void Brush::lay(Argb* target, const Argb* source, int length) const {
    if (copies_) {
        std::copy_n(source, length, target);
    } else {
        lay_(tint_, target, source, length);
    }
}

}  // namespace ambrelo
