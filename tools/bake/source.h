// What an SVG file says about its picture; docs/assets.md has the format.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace ambrelo::bake {

using Polygon = std::vector<Vec2>;
Polygon corners(const Box& box);

struct Source {
    enum class Mask { bounds, shapes, pixel };

    struct Drawing {
        std::string name;
        std::string svg;  ///< a whole document that shows this drawing alone
    };

    Box box;
    double fps = 30;
    double detail = 1;  ///< pixels baked for each unit
    Mask mask = Mask::bounds;
    std::vector<Polygon> mask_shapes;
    std::vector<Drawing> drawings;
    std::vector<std::optional<std::size_t>> frames;  ///< the drawing that each frame shows
};

/// Throws `Fatal` for a malformed file, and for whatever librsvg would leave out without a word.
Source parse_source(const std::string& svg);

}  // namespace ambrelo::bake
