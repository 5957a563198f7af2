// Laying rows of pixels on a canvas, as many at a time as the processor can weigh at once (SIMD).
#pragma once

#include "platform/bitmap.h"

namespace ambrelo {

/// Lays rows of pixels on a canvas with one paint.
class Brush {
public:
    /// The widest vector width that this processor runs: 8 pixels where it has AVX2, otherwise the portable 4.
    static int widest();

    /// `lanes`, the vector width: 4, or 8 where `widest` allows; both give the same pixels.
    Brush(const Paint& paint, bool opaque_source, int lanes = widest());

    /// What it lays lies as it is, so that it may as well be written straight to the canvas.
    bool copies() const { return copies_; }
    void lay(Argb* target, const Argb* source, int length) const;

    /// What the paint does to each pixel, in factors of which 256 stands for 1.
    struct Tint {
        Blend blend = Blend::normal;
        bool plain = false;  ///< laid over as it is
        std::uint32_t blue_red = 0;
        std::uint32_t green_alpha = 0;
    };

private:
    Tint tint_;
    bool copies_;
    void (*lay_)(const Tint& tint, Argb* target, const Argb* source, int length);
};

}  // namespace ambrelo
