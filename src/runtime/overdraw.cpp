/*
 * Works out which part of a box later drawing leaves visible, on a grid of 64-bit blocks with a
 * bit for each covered pixel. A painter calls start for the canvas, then goes from the topmost
 * thing down, asking showing for each before it hands over the opaque boxes to add_opaque; the
 * other way round, a thing would hide itself. For each row of blocks reached_ keeps the span that
 * was written, so that showing need not read untouched blocks and start wipes just what was used.
 */
#include "runtime/overdraw.h"

#include <bit>
#include <climits>

namespace ambrelo {
namespace {

// Eight by eight makes 64 pixels, one for each bit of a std::uint64_t; the masks and shifts below
// count on that.
constexpr int block = 8;
/// Far more than rounding can stray, far less than a pixel.
constexpr double margin = 1.0 / 64;

// A block's bits run row by row from its top left corner.
int first_row(std::uint64_t bits) { return std::countr_zero(bits) / block; }
// One past the last row that holds a bit: with bit 17 the highest, the width is 18 and (18 + 7) /
// 8 gives 3, for row 2.
int end_row(std::uint64_t bits) { return (static_cast<int>(std::bit_width(bits)) + block - 1) / block; }
// Folds the eight rows onto one another until a single byte holds every column used in any of
// them.
std::uint32_t columns_of(std::uint64_t bits) {
    auto across = static_cast<std::uint32_t>(bits | bits >> 32);
    across |= across >> 16;
    return (across | across >> 8) & 0xff;
}
int first_column(std::uint64_t bits) { return std::countr_zero(columns_of(bits)); }
int end_column(std::uint64_t bits) { return static_cast<int>(std::bit_width(columns_of(bits))); }

/// The first pixel whose centre lies at or beyond `edge`.
int first_at(double edge) { return static_cast<int>(std::ceil(std::clamp(edge, -1e9, 1e9) - 0.5)); }

}  // namespace

void Overdraw::start(Size canvas) {
    if (canvas == canvas_) {
        // Only what was reached has anything to forget.
        for (std::size_t row = 0; row < reached_.size(); ++row) {
            auto& [from, to] = reached_[row];
            if (from <= to) std::fill_n(covered_.begin() + row * columns_ + from, to - from + 1, 0);
            // An empty span runs from INT_MAX to INT_MIN, so that min and max take the first block
            // without a special case and every column counts as outside.
            from = INT_MAX;
            to = INT_MIN;
        }
        return;
    }
    canvas_ = canvas;
    columns_ = (canvas.width + block - 1) / block;
    const int rows = (canvas.height + block - 1) / block;
    covered_.assign(static_cast<std::size_t>(columns_) * rows, 0);
    reached_.assign(rows, {INT_MAX, INT_MIN});
}

// Right and bottom are one past the last pixel. For 0 to 10 with `out` at -1/64, the edges become
// 0.016 and 9.984, and first_at still gives 0 and 10: pixels 0 to 9.
Overdraw::Pixels Overdraw::pixels_in(const Box& bounds, double out) const {
    return {std::max(0, first_at(bounds.left - out)), std::max(0, first_at(bounds.top - out)),
            std::min(canvas_.width, first_at(bounds.right + out)),
            std::min(canvas_.height, first_at(bounds.bottom + out))};
}

std::uint64_t Overdraw::rows_in_block(const Pixels& pixels, int row) {
    const int top = std::clamp(pixels.top - row * block, 0, block);
    const int rows = std::clamp(pixels.bottom - row * block, 0, block) - top;
    if (rows <= 0) return 0;
    // A full block is a case of its own, because shifting by all 64 bits is undefined. Pixel rows
    // 3 to 12 give the first block a top of 3 and 5 rows: 40 set bits, moved up by 24.
    return (rows == block ? ~0ULL : (1ULL << rows * block) - 1) << top * block;
}

std::uint64_t Overdraw::columns_in_block(const Pixels& pixels, int column) {
    const int left = std::clamp(pixels.left - column * block, 0, block);
    const int columns = std::clamp(pixels.right - column * block, 0, block) - left;
    if (columns <= 0) return 0;
    // The multiplication repeats one row's byte on all eight rows: columns 2 to 4 give 0x1c in
    // each byte.
    return (((1ULL << columns) - 1) << left) * 0x0101010101010101ULL;
}

void Overdraw::add_opaque(const Box& bounds) {
    const Pixels covered = pixels_in(bounds, -margin);
    if (covered.is_empty()) return;
    const int first = covered.left / block, last = (covered.right - 1) / block;
    const std::uint64_t left_edge = columns_in_block(covered, first), right_edge = columns_in_block(covered, last);
    for (int row = covered.top / block; row <= (covered.bottom - 1) / block; ++row) {
        const std::uint64_t rows = rows_in_block(covered, row);
        std::uint64_t* blocks = &covered_[row * columns_];
        for (int column = first + 1; column < last; ++column) blocks[column] |= rows;
        // If first and last are the same block, both masks are equal and already cut at either
        // side.
        blocks[first] |= rows & left_edge;
        blocks[last] |= rows & right_edge;
        auto& [from, to] = reached_[row];
        from = std::min(from, first);
        to = std::max(to, last);
    }
}

// Only the highest and the lowest rows of blocks that show anything are looked at whole: the others can only reach
// further sideways, which is found from their ends.
std::optional<Box> Overdraw::showing(const Box& bounds) const {
    const Pixels touched = pixels_in(bounds, margin);
    if (touched.is_empty()) return std::nullopt;
    const int first = touched.left / block, last = (touched.right - 1) / block;
    const int top = touched.top / block, bottom = (touched.bottom - 1) / block;
    const std::uint64_t left_edge = columns_in_block(touched, first), right_edge = columns_in_block(touched, last);
    // What of a block is touched and not covered, given the rows of it that are touched.
    const auto open = [&](int row, std::uint64_t bits, int column) {
        if (column == first) {
            bits &= left_edge;
        } else if (column == last) {
            bits &= right_edge;
        }
        const auto [from, to] = reached_[row];
        return column < from || column > to ? bits : bits & ~covered_[row * columns_ + column];
    };
    Pixels shown{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    const auto widen = [&](int column, std::uint64_t bits) {
        shown.left = std::min(shown.left, column * block + first_column(bits));
        shown.right = std::max(shown.right, column * block + end_column(bits));
    };
    const auto whole_row = [&](int row) {
        const std::uint64_t rows = rows_in_block(touched, row);
        std::uint64_t all = 0;
        for (int column = first; column <= last; ++column) {
            const std::uint64_t bits = open(row, rows, column);
            if (bits == 0) continue;
            all |= bits;
            widen(column, bits);
        }
        return all;
    };

    int upper = top;
    std::uint64_t upper_bits = 0;
    for (; upper <= bottom && (upper_bits = whole_row(upper)) == 0; ++upper) {
    }
    if (upper > bottom) return std::nullopt;
    int lower = bottom;
    std::uint64_t lower_bits = upper_bits;
    for (; lower > upper && (lower_bits = whole_row(lower)) == 0; --lower) {
    }
    // The loop leaves 0 in lower_bits when it came all the way down to `upper` and found nothing.
    if (lower == upper) lower_bits = upper_bits;
    shown.top = upper * block + first_row(upper_bits);
    shown.bottom = lower * block + end_row(lower_bits);

    for (int row = upper + 1; row < lower; ++row) {
        const std::uint64_t rows = rows_in_block(touched, row);
        // Blocks beyond the present left edge cannot move it. The edge's own block is still looked
        // at, as this row may be open further left in it: with the edge at 19, blocks up to 2.
        for (int column = first; column <= shown.left / block; ++column) {
            if (const std::uint64_t bits = open(row, rows, column)) {
                widen(column, bits);
                break;
            }
        }
        for (int column = last; column >= (shown.right - 1) / block; --column) {
            if (const std::uint64_t bits = open(row, rows, column)) {
                widen(column, bits);
                break;
            }
        }
    }
    return Box{static_cast<double>(shown.left), static_cast<double>(shown.top), static_cast<double>(shown.right),
               static_cast<double>(shown.bottom)};
}

}  // namespace ambrelo
