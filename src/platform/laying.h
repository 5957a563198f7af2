// Laying rows of pixels with a brush's tint, at any vector width: brush.cpp makes the portable kernels and
// brush_avx2.cpp AVX2's.
#pragma once

#include "platform/brush.h"
#include "platform/simd.h"

namespace ambrelo {
namespace {

/// Lays the pixels of every whole vector, and tells how many that was.
template <class Pixels>
int lay_whole(Argb* target, const Argb* source, int length, auto combine) {
    constexpr int lanes = simd::lanes_of<Pixels>;
    int x = 0;
    for (; x + lanes <= length; x += lanes) {
        const Pixels pixels = simd::load<Pixels>(source + x);
        if (!simd::is_zero(pixels)) simd::store(target + x, combine(pixels, simd::load<Pixels>(target + x)));
    }
    return x;
}

/// Wide vectors first, then portable ones, then what is left one by one.
template <class Pixels>
void lay_row(Argb* target, const Argb* source, int length, auto combine) {
    using simd::Portable;
    int x = lay_whole<Pixels>(target, source, length, combine);
    if constexpr (simd::portable_width < simd::lanes_of<Pixels>) {
        x += lay_whole<Portable>(target + x, source + x, length - x, combine);
    }
    for (; x < length; ++x) target[x] = combine(Portable{source[x]}, Portable{target[x]})[0];
}

template <int lanes>
void lay_tinted(const Brush::Tint& tint, Argb* target, const Argb* source, int length) {
    using Pixels = typename simd::Lanes<lanes>::Pixels;
    const auto over = [](auto s, auto t) { return simd::over(s, t); };
    if (tint.plain) return lay_row<Pixels>(target, source, length, over);
    // Spread into vectors once a row, and copied, for the canvas might be where they lie.
    const auto factors = [&](auto pixels) {
        using Words = simd::WordsLike<decltype(pixels)>;
        return simd::Spread<decltype(pixels)>{Words(simd::repeated<decltype(pixels)>(tint.blue_red)),
                                              Words(simd::repeated<decltype(pixels)>(tint.green_alpha))};
    };
    const auto tinted = [&, wide = factors(Pixels{}), narrow = factors(simd::Portable{})](auto combine) {
        lay_row<Pixels>(target, source, length, [=](auto s, auto t) {
            const auto& [blue_red, green_alpha] = [&] {
                if constexpr (simd::lanes_of<decltype(s)> == lanes) {
                    return wide;
                } else {
                    return narrow;
                }
            }();
            return combine(simd::scaled(s, blue_red, green_alpha), t);
        });
    };
    switch (tint.blend) {
        case Blend::normal: return tinted(over);
        case Blend::add: return tinted([](auto s, auto t) { return simd::added(s, t); });
        case Blend::multiply: return tinted([](auto s, auto t) { return simd::multiplied(s, t); });
    }
}

}  // namespace
}  // namespace ambrelo
