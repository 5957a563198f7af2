/*
 * Works out once what a paint does to a pixel and which kernel lays it, so that laying a row takes
 * one test and one call.
 */
#include "platform/brush.h"

#include <algorithm>

#include "platform/avx2.h"
#include "platform/laying.h"

namespace ambrelo {

int Brush::widest() {
#if defined(__x86_64__)
    static const int lanes = __builtin_cpu_supports("avx2") ? simd::avx2_width : simd::portable_width;
    return lanes;
#else
    return simd::portable_width;
#endif
}

// Only x86-64 has a choice of vector widths.
Brush::Brush(const Paint& paint, bool opaque_source, [[maybe_unused]] int lanes) {
    const double alpha = paint.blend == Blend::multiply ? 1 : std::clamp(paint.alpha, 0.0, 1.0);
    // Colours are multiplied by the alpha too, as the pixels are: channel 255 gives 256 at full
    // alpha and 128 at half.
    const auto factor = [&](int channel) {
        return static_cast<std::uint32_t>(std::lrint(channel * alpha * 256 / 255));
    };
    tint_ = {paint.blend, paint.blend == Blend::normal && paint.color == white && factor(255) == 256,
             factor(paint.color.b) | factor(paint.color.r) << 16, factor(paint.color.g) | factor(255) << 16};
    // An opaque source laid plainly hides the canvas, so copying it gives the same pixels.
    copies_ = tint_.plain && opaque_source;
    lay_ = lay_tinted<simd::portable_width>;
#if defined(__x86_64__)
    if (lanes >= simd::avx2_width && widest() >= simd::avx2_width) lay_ = avx2::lay;
#endif
}

void Brush::lay(Argb* target, const Argb* source, int length) const {
    if (copies_) {
        std::copy_n(source, length, target);
    } else {
        lay_(tint_, target, source, length);
    }
}

}  // namespace ambrelo
