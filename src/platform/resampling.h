// Stretching and turning a picture on to a canvas, at any vector width: blit.cpp makes the portable kernels and
// blit_avx2.cpp AVX2's. Whatever is worked out once a picture, and the memory the kernels work in, blit.cpp prepares.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/brush.h"
#include "platform/simd.h"

namespace ambrelo {

/// Pixel centres are taken to lie a hair further on, so that rounding cannot give one on a seam to both tiles.
constexpr double hair = 1e-6;
constexpr double centre = 0.5 + hair;

/// A run of columns or rows.
struct Span {
    int begin = 0;
    int end = 0;

    int length() const { return end - begin; }
    Span cut_to(Span other) const {
        const int from = std::max(begin, other.begin);
        return {from, std::max(from, std::min(end, other.end))};
    }

    /// Those of its pixels whose centres lie between two positions.
    Span between(double from, double to) const {
        const auto pixel = [&](double at) {
            return static_cast<int>(std::clamp<double>(std::ceil(at - centre), begin, end));
        };
        return {pixel(std::min(from, to)), pixel(std::max(from, to))};
    }
    /// Those at whose centre x the value `start + slope * x` lies between 0 and `limit`.
    Span where(double start, double slope, int limit) const {
        if (slope != 0) return between(-start / slope, (limit - start) / slope);
        return start >= 0 && start < limit ? *this : Span{};
    }
};

/// A picture stretched or turned on to a canvas. Sampling positions count from the middle of the sealed corner pixel.
struct Resampling {
    Canvas canvas;
    const Bitmap* bitmap;  ///< halved as often as it is shrunk by half
    Size size;             ///< before any halving
    Transform inverse;
    double shrink;
    Span columns;
    Span shown_columns;  ///< those of them inside the part
    Span rows;
    const Brush* brush;
    /// Room for `scratch_rows` rows of `room` pixels each: the columns in whole vectors of any width.
    Argb* scratch;
    int room;

    /// A stretch works in this many rows of scratch, a turn in one.
    static constexpr int scratch_rows = 8;
    Argb* scratch_row(int number) const { return scratch + number * room; }
};

namespace {

constexpr int fraction_bits = 16;

inline int fixed(double value) { return static_cast<int>(std::lrint(value * (1 << fraction_bits))); }
template <class Pixels>
simd::WordsLike<Pixels> fraction_of(Pixels positions) {
    return simd::factors(positions >> (fraction_bits - 8) & 0xff);
}

/// How far down a picture, or the canvas that a picture is laid on, is read before it is drawn.
constexpr int rows_read_ahead = 2;

/// Asks for the pixel so many on from another to be prefetched, without reading it: it may lie past the picture.
inline void prefetch(const Argb* pixel, std::ptrdiff_t pixels_on) {
    __builtin_prefetch(
        reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(pixel) + pixels_on * sizeof(Argb)));
}

/// The processor foresees the next rows of a long run of rows by itself, and prefetching longer ones whole would
/// crowd out of its cache the rows being laid.
constexpr int longest_row_prefetched = 512;

/// Prefetches a short row, which the processor does not foresee: a picture's rows begin anywhere.
template <bool to_write>
void prefetch_row(const Argb* row, int length) {
    constexpr int pixels_in_a_line = 64 / sizeof(Argb);
    for (int x = 0; x < length; x += pixels_in_a_line) __builtin_prefetch(row + x, to_write);
}

/// Laying waits on the canvas's rows, and a see-through picture's; a plain copy is fetched well enough as it goes.
inline bool prefetches(const Brush& brush, int length) { return !brush.copies() && length <= longest_row_prefetched; }

inline Vec2 sample_at(const Resampling& job, int x, int y) {
    return job.inverse * Vec2{x + 0.5, y + 0.5} * job.shrink + Vec2{0.5, 0.5};
}

// Gathering is the heart of every loop that samples, and its vectors are best kept in registers: out of line, a wide
// pair would be handed back through memory.

/// A portable vector of pixels, and the one of the pixels to the right of them.
[[gnu::always_inline]] inline std::pair<simd::Portable, simd::Portable> gather_pairs(const Argb* pixels, const std::uint32_t* offsets) {
    using simd::Portable;
    const auto pair = [&](int i) {
        std::uint64_t both = 0;
        std::memcpy(&both, pixels + offsets[i], sizeof both);
        return both;
    };
    const Portable front = Portable(simd::Lanes<simd::portable_width>::Halves{pair(0), pair(1)});
    const Portable back = Portable(simd::Lanes<simd::portable_width>::Halves{pair(2), pair(3)});
    return {__builtin_shufflevector(front, back, 0, 2, 4, 6), __builtin_shufflevector(front, back, 1, 3, 5, 7)};
}

/// The same for as many pixels as a vector holds.
template <class Pixels>
[[gnu::always_inline]] inline std::pair<Pixels, Pixels> gather_pairs_for(const Argb* pixels, const std::uint32_t* offsets) {
    if constexpr (simd::lanes_of<Pixels> == simd::portable_width) {
        return gather_pairs(pixels, offsets);
    } else {
        const auto [left, right] = gather_pairs(pixels, offsets);
        const auto [next_left, next_right] = gather_pairs(pixels, offsets + simd::portable_width);
        return {__builtin_shufflevector(left, next_left, 0, 1, 2, 3, 4, 5, 6, 7),
                __builtin_shufflevector(right, next_right, 0, 1, 2, 3, 4, 5, 6, 7)};
    }
}

template <class Pixels>
Pixels lane_numbers() {
    Pixels steps;
    for (int lane = 0; lane < simd::lanes_of<Pixels>; ++lane) steps[lane] = lane;
    return steps;
}

/// The pixels about sampling positions: the one at each, the one right of it, and the two below those.
template <class Pixels>
struct Square {
    Pixels top_left, top_right, bottom_left, bottom_right;
};

/// Reads a sealed picture, from its corner on, about positions that step evenly along a vector's lanes.
template <class Pixels>
class Neighbours {
public:
    Neighbours(const Bitmap& bitmap, std::uint32_t du, std::uint32_t dv)
        : corner_(bitmap.row(-1) - 1), stride_(static_cast<std::uint32_t>(bitmap.stride())) {
        constexpr int one = 1 << fraction_bits;
        const auto across = static_cast<std::int32_t>(du), down = static_cast<std::int32_t>(dv);
        // Three rows are read from a window's corner on, each to a pixel past a vector's width.
        const std::int64_t corners = std::int64_t{stride_} * bitmap.size().height - lanes;
        if (permutes && std::abs(across) <= one && std::abs(down) * (lanes - 1) <= one && corners > 0) {
            window_corners_ = static_cast<std::uint32_t>(corners);
        }
        back_ = across < 0 ? lanes - 1 : 0;
        up_ = down < 0 ? 1 : 0;
        first_in_window_ = back_ + up_ * stride_;
    }

    /// Of the lanes, those from `in_row` on lie past the row's end: what they get is left as anything.
    Square<Pixels> around(Pixels u, Pixels v, int in_row) const {
        if constexpr (permutes) {
            // Unsigned, so that a window that would begin before the picture is not taken either.
            const std::uint32_t window = (v[0] >> fraction_bits) * stride_ + (u[0] >> fraction_bits) - first_in_window_;
            if (window < window_corners_) return from_window(u, v, window);
        }
        Pixels offsets = (v >> fraction_bits) * stride_ + (u >> fraction_bits);
        // Past the row's end they may lie past the picture too, so there they read its corner.
        if (in_row < lanes) offsets &= Pixels(lane_numbers<Pixels>() < simd::repeated<Pixels>(in_row));
        std::uint32_t each[lanes];
        simd::store(each, offsets);
        const auto [top_left, top_right] = gather_pairs_for<Pixels>(corner_, each);
        const auto [bottom_left, bottom_right] = gather_pairs_for<Pixels>(corner_ + stride_, each);
        return {top_left, top_right, bottom_left, bottom_right};
    }

private:
    static constexpr int lanes = simd::lanes_of<Pixels>;
    /// Only AVX2 can permute lanes by numbers worked out as it goes.
    static constexpr bool permutes = lanes > simd::portable_width;

    /// Stepping no more than a pixel across and a vector's share of a row down, the lanes keep within as many
    /// columns as a vector holds, on the first lane's row and the one below or above it. Those two rows and the one
    /// under them are each read whole, once from the window's left and once a pixel on, and each lane picks its own.
    Square<Pixels> from_window(Pixels u, Pixels v, std::uint32_t window) const {
        const Pixels columns = u >> fraction_bits, rows = v >> fraction_bits;
        const Pixels column = columns - columns[0] + back_;
        const auto lower = rows + up_ > rows[0];
        const auto row = [&](int below) {
            const Argb* begins = corner_ + window + below * stride_;
            return std::pair{simd::permuted(simd::load<Pixels>(begins), column),
                             simd::permuted(simd::load<Pixels>(begins + 1), column)};
        };
        const auto [upper_left, upper_right] = row(0);
        const auto [middle_left, middle_right] = row(1);
        const auto [under_left, under_right] = row(2);
        return {lower ? middle_left : upper_left, lower ? middle_right : upper_right, lower ? under_left : middle_left,
                lower ? under_right : middle_right};
    }

    const Argb* corner_;
    std::uint32_t stride_;
    /// How many offsets a window of rows can begin at and be read whole; none where the lanes stray too far apart.
    std::uint32_t window_corners_ = 0;
    /// How many columns left of the first lane's, and rows above, a window begins.
    std::uint32_t back_ = 0, up_ = 0;
    std::uint32_t first_in_window_ = 0;
};

/// Each source row is stretched sideways once, and the canvas's rows are mixed from two of those.
template <class Pixels>
void stretch(const Resampling& job) {
    constexpr int lanes = simd::lanes_of<Pixels>;
    using Words = simd::WordsLike<Pixels>;
    // Words are kept in plain memory, as many as the pixels of a vector, and read and written whole.
    const auto words_at = [](const Argb* at) { return Words(simd::load<Pixels>(at)); };
    const auto put = [](Argb* at, Words words) { simd::store(at, Pixels(words)); };
    const int length = job.columns.length();
    const int vectors = (length + lanes - 1) / lanes;
    // A column takes the same two source pixels in the same shares on every row. Past the row they stay 0.
    std::uint32_t* offsets = job.scratch_row(0);  // in fixed point, until the shares are taken
    Argb* parts = job.scratch_row(1);
    Argb* rests = job.scratch_row(2);
    for (int x = 0; x < length; ++x) offsets[x] = fixed(sample_at(job, job.columns.begin + x, 0).x);
    for (int at = 0; at < vectors * lanes; at += lanes) {
        const Words part = fraction_of(simd::load<Pixels>(&offsets[at]));
        put(&parts[at], part);
        put(&rests[at], 256 - part);
    }
    for (int x = 0; x < length; ++x) offsets[x] >>= fraction_bits;

    // Kept spread into words, blue and red then green and alpha for each vector, as the second mix wants them.
    struct Row {
        Argb* words;
        int source = -1;
    } cache[2] = {{job.scratch_row(3)}, {job.scratch_row(5)}};
    const auto stretched_row = [&](int v) {
        Row& row = cache[v % 2];
        if (std::exchange(row.source, v) == v) return row.words;
        const Argb* source = job.bitmap->row(v - 1) - 1;
        for (int at = 0; at < vectors * lanes; at += lanes) {
            const auto [left, right] = gather_pairs_for<Pixels>(source, &offsets[at]);
            const simd::Spread<Pixels> mixed = simd::mixed_spread(simd::spread(left), simd::spread(right),
                                                                  words_at(&parts[at]), words_at(&rests[at]));
            put(&row.words[2 * at], mixed.blue_red);
            put(&row.words[2 * at + lanes], mixed.green_alpha);
        }
        return row.words;
    };

    Argb* out = job.scratch_row(7);
    for (int y = job.rows.begin; y < job.rows.end; ++y) {
        const int v = fixed(sample_at(job, 0, y).y);
        const Argb* upper = stretched_row(v >> fraction_bits);
        const Argb* lower = stretched_row((v >> fraction_bits) + 1);
        const Words part = fraction_of(simd::repeated<Pixels>(v)), rest = 256 - part;
        const auto mixed = [&](int at) {
            const auto spread_at = [&](const Argb* words) {
                return simd::Spread<Pixels>{words_at(words + 2 * at), words_at(words + 2 * at + lanes)};
            };
            return simd::packed(simd::mixed_spread(spread_at(upper), spread_at(lower), part, rest));
        };
        Argb* row = job.canvas.row(y) + job.columns.begin;
        if (const int ahead = y + rows_read_ahead; ahead < job.rows.end && prefetches(*job.brush, length)) {
            prefetch_row<true>(job.canvas.row(ahead) + job.columns.begin, length);
        }
        int at = 0;
        // What would only be copied goes straight to the canvas, all but a last short vector.
        if (job.brush->copies()) {
            for (; at + lanes <= length; at += lanes) simd::store(row + at, mixed(at));
        }
        const int rest_begins = at;
        for (; at < vectors * lanes; at += lanes) simd::store(out + at - rest_begins, mixed(at));
        job.brush->lay(row + rest_begins, out, length - rest_begins);
    }
}

template <class Pixels>
void turn(const Resampling& job) {
    constexpr int lanes = simd::lanes_of<Pixels>;
    using Words = simd::WordsLike<Pixels>;
    const Transform& inverse = job.inverse;
    Argb* out = job.scratch_row(0);
    const Argb* corner = job.bitmap->row(-1) - 1;
    const auto stride = static_cast<std::uint32_t>(job.bitmap->stride());
    const Pixels steps = lane_numbers<Pixels>();
    const std::uint32_t du = fixed(inverse.a * job.shrink), dv = fixed(inverse.b * job.shrink);
    const Neighbours<Pixels> neighbours(*job.bitmap, du, dv);
    // A turned row steps down the picture's rows as it goes, which the processor does not foresee, so what a row a
    // little further down will read of the picture is prefetched while this one is drawn.
    const std::ptrdiff_t ahead = std::lrint(inverse.c * job.shrink * rows_read_ahead) +
                                 (std::lrint(inverse.d * job.shrink * rows_read_ahead) + 1) * job.bitmap->stride();

    for (int y = job.rows.begin; y < job.rows.end; ++y) {
        // The odd share of a hair keeps the nudge from running along a diagonal seam.
        const Vec2 edge = inverse * Vec2{0, y + centre + hair / pi};
        const Span span =
            job.columns.where(edge.x, inverse.a, job.size.width).where(edge.y, inverse.b, job.size.height);
        const Span shown = span.cut_to(job.shown_columns);
        if (shown.length() == 0) continue;
        // Stepped on to the first pixel shown, in the same whole numbers as if the row had been walked.
        const Vec2 start = sample_at(job, span.begin, y);
        const auto skipped = static_cast<std::uint32_t>(shown.begin - span.begin);
        Pixels u = simd::repeated<Pixels>(fixed(start.x) + skipped * du) + steps * du;
        Pixels v = simd::repeated<Pixels>(fixed(start.y) + skipped * dv) + steps * dv;
        for (int x = 0; x < shown.length(); x += lanes, u += lanes * du, v += lanes * dv) {
            prefetch(corner + (v[0] >> fraction_bits) * stride + (u[0] >> fraction_bits), ahead);
            const auto [top_left, top_right, bottom_left, bottom_right] = neighbours.around(u, v, shown.length() - x);
            if (simd::is_zero(top_left | top_right | bottom_left | bottom_right)) {
                simd::store(out + x, Pixels{});
                continue;
            }
            using simd::spread;
            const Words across = fraction_of(u), down = fraction_of(v);
            const Words rest_across = 256 - across;
            const simd::Spread<Pixels> top = mixed_spread(spread(top_left), spread(top_right), across, rest_across);
            const simd::Spread<Pixels> bottom =
                mixed_spread(spread(bottom_left), spread(bottom_right), across, rest_across);
            simd::store(out + x, simd::packed(mixed_spread(top, bottom, down, 256 - down)));
        }
        job.brush->lay(job.canvas.row(y) + shown.begin, out, shown.length());
    }
}

}  // namespace
}  // namespace ambrelo
