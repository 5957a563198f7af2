#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/shape.h"

namespace ambrelo {

struct Skeleton;

/// One image file; `box` is relative to the sprite's origin.
struct Tile {
    std::string file;
    Box box;
};

struct Frame {
    std::string name;
    std::vector<Tile> tiles;
    Shape mask;  ///< empty when the sprite's serves
};

/// What an instance shows: a picture with its frames, or a skeleton.
struct Sprite {
    std::string name;
    std::string area;
    Box box;  ///< relative to the origin
    double frames_per_step = 1;
    Shape mask;
    std::vector<Frame> frames;
    std::shared_ptr<const Skeleton> skeleton;

    /// Indices run round.
    const Frame& frame(double index) const {
        const auto count = static_cast<long>(frames.size());
        return frames[(static_cast<long>(std::floor(index + tolerance)) % count + count) % count];
    }
};

}  // namespace ambrelo
