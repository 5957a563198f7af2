// From a drawing to pixels, and from pixels to tiles and outlines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/video.h"

namespace ambrelo::bake {

/// The pixels from `left` up to but not including `right`, and likewise down.
struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;

    Size size() const { return {right - left, bottom - top}; }
    Box box() const { return Box::at(Size{left, top}.extent(), size().extent()); }
};

Image render(const std::string& svg, Vec2 size);
/// The area around everything that is at least half opaque.
std::optional<Area> solid_bounds(const Image& image);
/// Rectangles that together cover what is at least half opaque.
std::vector<Area> outline(const Image& image);
/// Areas that together hold everything visible and little else.
std::vector<Area> tiles(const Image& image);
std::string encode_png(const Image& image, const Area& area);

}  // namespace ambrelo::bake
