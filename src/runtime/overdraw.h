// What an opaque picture lies over is never seen, so a painter that knows where the opaque ones fall can leave out
// the pixels that would only be drawn over: occlusion culling, for a 2D painter.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/geometry.h"

namespace ambrelo {

/// The pixels of a canvas that later drawing covers, gathered from the last thing drawn back to the first. Both
/// questions count a pixel as under a box when its centre is, with room for rounding: covered a hair too little,
/// touched a hair too much.
class Overdraw {
public:
    /// Forgets all that was covered.
    void start(Size canvas);
    /// Something that leaves nothing of what lay below it.
    void add_opaque(const Box& bounds);
    /// The smallest box of whole pixels that holds what later drawing leaves showing of `bounds`; none when it
    /// covers all of it.
    std::optional<Box> showing(const Box& bounds) const;

private:
    struct Pixels {
        int left = 0, top = 0, right = 0, bottom = 0;

        bool is_empty() const { return left >= right || top >= bottom; }
    };
    /// Those of the canvas's pixels whose centres lie inside, the edges moved out by `margin`.
    Pixels pixels_in(const Box& bounds, double margin) const;
    /// As bits of one block: the rows of it that a rectangle of whole pixels spans, and the columns.
    static std::uint64_t rows_in_block(const Pixels& pixels, int row);
    static std::uint64_t columns_in_block(const Pixels& pixels, int column);

    Size canvas_;
    int columns_ = 0;  ///< of blocks
    /// Blocks of 8 by 8 pixels, a bit for each covered one, row by row.
    std::vector<std::uint64_t> covered_;
    /// For each row of blocks, the columns between which any block is covered at all.
    std::vector<std::pair<int, int>> reached_;
};

}  // namespace ambrelo
