// Effects made pixel by pixel, so that they look the same with and without a graphics card.
#pragma once

#include "runtime/surface.h"

namespace ambrelo {

void paste(const Image& source, Image& target, Vec2 at);
Image whitened(Image image);
/// The paint that fills as a texture of this one pixel would be drawn.
Paint tinted(Pixel pixel, const Paint& paint);
/// White, with smooth elliptical corners.
Image rounded_box(Vec2 size, Vec2 corner_radii);
/// `offset` is the image's place on the endlessly repeated `noise`.
Image dissolved(Image image, const Image& noise, Vec2 offset, const Dissolve& dissolve);

/// The least and the most of the noise that falls on an image of this size, placed as for `dissolved`.
struct NoiseRange {
    std::uint8_t least = 0, most = 255;
};
NoiseRange noise_range(Size image, const Image& noise, Vec2 offset);
/// What a dissolve makes of a picture over noise of that range: where it is no more than whole or all gone, the
/// picture need not be made again, but is drawn as it is, or not at all.
enum class Dissolved { whole, gone, partly };
Dissolved dissolved_over(NoiseRange range, const Dissolve& dissolve);

}  // namespace ambrelo
