#include "platform/blit.h"

#include <utility>

#include "platform/brush.h"
#include "platform/quad.h"

namespace ambrelo {
namespace {

using quad::Quad;
using quad::Words;
using Wide = quad::Lanes<8>::Pixels;

/// Pixel centres are taken to lie a hair further on, so that rounding cannot give one on a seam to both tiles.
constexpr double hair = 1e-6;
constexpr double centre = 0.5 + hair;
constexpr int fraction_bits = 16;

int fixed(double value) { return static_cast<int>(std::lrint(value * (1 << fraction_bits))); }
template <class Pixels>
quad::WordsLike<Pixels> fraction_of(Pixels positions) {
    return quad::factors(positions >> (fraction_bits - 8) & 0xff);
}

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

/// How far down a picture, or the canvas that a picture is laid on, is read before it is drawn.
constexpr int rows_read_ahead = 2;

/// Asks for the pixel so many on from another to be fetched, without reading it: it may lie past the picture.
void read_soon(const Argb* pixel, std::ptrdiff_t pixels_on) {
    __builtin_prefetch(
        reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(pixel) + pixels_on * sizeof(Argb)));
}

/// The processor foresees the next rows of a long run of rows by itself, and fetching longer ones whole ahead would
/// crowd out of its cache the rows being laid.
constexpr int longest_row_fetched_ahead = 512;

/// Asks for a short row to be fetched, which the processor does not foresee: a picture's rows begin anywhere.
template <bool to_write>
void fetch_soon(const Argb* row, int length) {
    constexpr int pixels_in_a_line = 64 / sizeof(Argb);
    for (int x = 0; x < length; x += pixels_in_a_line) __builtin_prefetch(row + x, to_write);
}

/// Room for `length` pixels, rounded up to whole wide vectors.
std::vector<Argb> scratch_row(int length) { return std::vector<Argb>(length + quad::lanes_of<Wide>); }

/// Four pixels, and the four to the right of them.
std::pair<Quad, Quad> gather_pairs(const Argb* pixels, const std::uint32_t* offsets) {
    const auto pair = [&](int i) {
        std::uint64_t both = 0;
        std::memcpy(&both, pixels + offsets[i], sizeof both);
        return both;
    };
    const Quad front = Quad(quad::Halves{pair(0), pair(1)});
    const Quad back = Quad(quad::Halves{pair(2), pair(3)});
    return {__builtin_shufflevector(front, back, 0, 2, 4, 6), __builtin_shufflevector(front, back, 1, 3, 5, 7)};
}

/// The same for as many pixels as a vector holds.
template <class Pixels>
std::pair<Pixels, Pixels> gather_pairs_for(const Argb* pixels, const std::uint32_t* offsets) {
    if constexpr (std::is_same_v<Pixels, Quad>) {
        return gather_pairs(pixels, offsets);
    } else {
        const auto [left, right] = gather_pairs(pixels, offsets);
        const auto [next_left, next_right] = gather_pairs(pixels, offsets + quad::width);
        return {__builtin_shufflevector(left, next_left, 0, 1, 2, 3, 4, 5, 6, 7),
                __builtin_shufflevector(right, next_right, 0, 1, 2, 3, 4, 5, 6, 7)};
    }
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
        if (picks_lanes && std::abs(across) <= one && std::abs(down) * (lanes - 1) <= one && corners > 0) {
            window_corners_ = static_cast<std::uint32_t>(corners);
        }
        back_ = across < 0 ? lanes - 1 : 0;
        up_ = down < 0 ? 1 : 0;
        first_in_window_ = back_ + up_ * stride_;
    }

    /// Of the lanes, those from `in_row` on lie past the row's end: what they get is left as anything.
    Square<Pixels> around(Pixels u, Pixels v, int in_row) const {
        if constexpr (picks_lanes) {
            // Unsigned, so that a window that would begin before the picture is not taken either.
            const std::uint32_t window = (v[0] >> fraction_bits) * stride_ + (u[0] >> fraction_bits) - first_in_window_;
            if (window < window_corners_) return from_window(u, v, window);
        }
        Pixels offsets = (v >> fraction_bits) * stride_ + (u >> fraction_bits);
        // Past the row's end they may lie past the picture too, so there they read its corner.
        if (in_row < lanes) offsets &= Pixels(steps() < quad::repeated<Pixels>(in_row));
        std::uint32_t each[lanes];
        quad::store(each, offsets);
        const auto [top_left, top_right] = gather_pairs_for<Pixels>(corner_, each);
        const auto [bottom_left, bottom_right] = gather_pairs_for<Pixels>(corner_ + stride_, each);
        return {top_left, top_right, bottom_left, bottom_right};
    }

private:
    static constexpr int lanes = quad::lanes_of<Pixels>;
    /// The narrow registers have no instruction that picks lanes by numbers worked out as it goes.
    static constexpr bool picks_lanes = lanes > quad::width;

    static Pixels steps() {
        Pixels steps;
        for (int lane = 0; lane < lanes; ++lane) steps[lane] = lane;
        return steps;
    }
    static Pixels first_of(Pixels pixels) { return __builtin_shuffle(pixels, Pixels{}); }

    /// Stepping no more than a pixel across and a vector's share of a row down, the lanes keep within as many
    /// columns as a vector holds, on the first lane's row and the one below or above it. Those two rows and the one
    /// under them are each read whole, once from the window's left and once a pixel on, and each lane picks its own.
    Square<Pixels> from_window(Pixels u, Pixels v, std::uint32_t window) const {
        const Pixels columns = u >> fraction_bits, rows = v >> fraction_bits;
        const Pixels column = columns - first_of(columns) + back_;
        const auto lower = rows + up_ > first_of(rows);
        const auto row = [&](int below) {
            const Argb* begins = corner_ + window + below * stride_;
            return std::pair{__builtin_shuffle(quad::load<Pixels>(begins), column),
                             __builtin_shuffle(quad::load<Pixels>(begins + 1), column)};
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

/// One picture on its way to the canvas. Sampling positions count from the middle of the sealed corner pixel.
class Blit {
public:
    Blit(const Canvas& canvas, const Bitmap& bitmap, const Transform& placement, const Paint& paint, const Box& part,
         int lanes)
        : canvas_(canvas),
          bitmap_(&bitmap),
          size_(bitmap.size()),
          inverse_(placement.inverse()),
          brush_(paint, bitmap.is_opaque(), lanes),
          wide_(lanes > quad::width && Brush::widest() > quad::width) {
        const Box bounds = placement.bounds_of(Box::at({}, size_.extent()));
        columns_ = Span{0, canvas.size.width}.between(bounds.left, bounds.right);
        rows_ = Span{0, canvas.size.height}.between(bounds.top, bounds.bottom);
        rows_ = rows_.cut_to(rows_.between(part.top, part.bottom));
        shown_columns_ = columns_.cut_to(columns_.between(part.left, part.right));
        // A turned row is sampled in steps from its first pixel, so that is where it must begin.
        if (inverse_.is_upright()) columns_ = shown_columns_;
    }

    void run() {
        if (shown_columns_.length() == 0 || rows_.length() == 0) return;
        const auto whole = [](double value) { return std::abs(value - std::rint(value)) < 1.0 / 512; };
        const bool unscaled = inverse_.is_upright() && same(inverse_.a, 1) && same(inverse_.d, 1);
        if (unscaled && whole(inverse_.tx) && whole(inverse_.ty)) return moved();

        const double stride = std::min(std::hypot(inverse_.a, inverse_.b), std::hypot(inverse_.c, inverse_.d));
        for (; stride * shrink_ > 2; shrink_ /= 2) bitmap_ = &bitmap_->halved();
        wide_ ? resampled_wide() : resampled<Quad>();
    }

private:
    template <class Pixels>
    void resampled() const {
        inverse_.is_upright() ? stretched<Pixels>() : turned<Pixels>();
    }
    /// The same pixels, in the wider registers' instructions, eight at a time.
    [[gnu::target("avx2"), gnu::flatten]] void resampled_wide() const { resampled<Wide>(); }

    Vec2 sample_at(int x, int y) const { return inverse_ * Vec2{x + 0.5, y + 0.5} * shrink_ + Vec2{0.5, 0.5}; }

    bool fetches_ahead() const { return !brush_.copies() && columns_.length() <= longest_row_fetched_ahead; }

    void moved() const {
        const auto left = columns_.begin + std::lrint(inverse_.tx);
        const auto down = static_cast<int>(std::lrint(inverse_.ty));
        for (int y = rows_.begin; y < rows_.end; ++y) {
            // Laying waits on both rows; a plain copy is fetched well enough as it goes.
            if (const int ahead = y + rows_read_ahead; ahead < rows_.end && fetches_ahead()) {
                fetch_soon<true>(canvas_.row(ahead) + columns_.begin, columns_.length());
                fetch_soon<false>(bitmap_->row(ahead + down) + left, columns_.length());
            }
            brush_.lay(canvas_.row(y) + columns_.begin, bitmap_->row(y + down) + left, columns_.length());
        }
    }

    /// Each source row is stretched sideways once, and the canvas's rows are mixed from two of those.
    template <class Pixels>
    void stretched() const {
        constexpr int lanes = quad::lanes_of<Pixels>;
        using Words = quad::WordsLike<Pixels>;
        // Words are kept in plain memory, as many as the pixels of a vector, and read and written whole.
        const auto words_at = [](const Argb* at) { return Words(quad::load<Pixels>(at)); };
        const auto put = [](Argb* at, Words words) { quad::store(at, Pixels(words)); };
        const int length = columns_.length();
        const int vectors = (length + lanes - 1) / lanes;
        // A column takes the same two source pixels in the same shares on every row.
        std::vector<std::uint32_t> offsets = scratch_row(length);  // in fixed point, until the shares are taken
        std::vector<Argb> parts(vectors * lanes), rests(vectors * lanes);
        for (int x = 0; x < length; ++x) offsets[x] = fixed(sample_at(columns_.begin + x, 0).x);
        for (int at = 0; at < vectors * lanes; at += lanes) {
            const Words part = fraction_of(quad::load<Pixels>(&offsets[at]));
            put(&parts[at], part);
            put(&rests[at], 256 - part);
        }
        for (std::uint32_t& offset : offsets) offset >>= fraction_bits;

        // Kept spread into words, blue and red then green and alpha for each vector, as the second mix wants them.
        struct Row {
            std::vector<Argb> words;
            int source = -1;
        } cache[2] = {{std::vector<Argb>(2 * vectors * lanes)}, {std::vector<Argb>(2 * vectors * lanes)}};
        const auto stretched_row = [&](int v) {
            Row& row = cache[v % 2];
            if (std::exchange(row.source, v) == v) return row.words.data();
            const Argb* source = bitmap_->row(v - 1) - 1;
            for (int at = 0; at < vectors * lanes; at += lanes) {
                const auto [left, right] = gather_pairs_for<Pixels>(source, &offsets[at]);
                const quad::Spread<Pixels> mixed = quad::mixed_spread(quad::spread(left), quad::spread(right),
                                                                      words_at(&parts[at]), words_at(&rests[at]));
                put(&row.words[2 * at], mixed.blue_red);
                put(&row.words[2 * at + lanes], mixed.green_alpha);
            }
            return row.words.data();
        };

        std::vector<Argb> scratch = scratch_row(length);
        Argb* out = scratch.data();
        for (int y = rows_.begin; y < rows_.end; ++y) {
            const int v = fixed(sample_at(0, y).y);
            const Argb* upper = stretched_row(v >> fraction_bits);
            const Argb* lower = stretched_row((v >> fraction_bits) + 1);
            const Words part = fraction_of(quad::repeated<Pixels>(v)), rest = 256 - part;
            const auto mixed = [&](int at) {
                const auto spread_at = [&](const Argb* words) {
                    return quad::Spread<Pixels>{words_at(words + 2 * at), words_at(words + 2 * at + lanes)};
                };
                return quad::packed(quad::mixed_spread(spread_at(upper), spread_at(lower), part, rest));
            };
            Argb* row = canvas_.row(y) + columns_.begin;
            if (const int ahead = y + rows_read_ahead; ahead < rows_.end && fetches_ahead()) {
                fetch_soon<true>(canvas_.row(ahead) + columns_.begin, length);
            }
            int at = 0;
            // What would only be copied goes straight to the canvas, all but a last short vector.
            if (brush_.copies()) {
                for (; at + lanes <= length; at += lanes) quad::store(row + at, mixed(at));
            }
            const int rest_begins = at;
            for (; at < vectors * lanes; at += lanes) quad::store(out + at - rest_begins, mixed(at));
            brush_.lay(row + rest_begins, out, length - rest_begins);
        }
    }

    template <class Pixels>
    void turned() const {
        constexpr int lanes = quad::lanes_of<Pixels>;
        using Words = quad::WordsLike<Pixels>;
        std::vector<Argb> scratch = scratch_row(columns_.length());
        Argb* out = scratch.data();
        const Argb* corner = bitmap_->row(-1) - 1;
        const auto stride = static_cast<std::uint32_t>(bitmap_->stride());
        Pixels steps;
        for (int lane = 0; lane < lanes; ++lane) steps[lane] = lane;
        const std::uint32_t du = fixed(inverse_.a * shrink_), dv = fixed(inverse_.b * shrink_);
        const Neighbours<Pixels> neighbours(*bitmap_, du, dv);
        // A turned row steps down the picture's rows as it goes, which the processor does not foresee, so what a row a
        // little further down will read of the picture is asked for while this one is drawn.
        const std::ptrdiff_t ahead = std::lrint(inverse_.c * shrink_ * rows_read_ahead) +
                                     (std::lrint(inverse_.d * shrink_ * rows_read_ahead) + 1) * bitmap_->stride();

        for (int y = rows_.begin; y < rows_.end; ++y) {
            // The odd share of a hair keeps the nudge from running along a diagonal seam.
            const Vec2 edge = inverse_ * Vec2{0, y + centre + hair / pi};
            const Span span = columns_.where(edge.x, inverse_.a, size_.width).where(edge.y, inverse_.b, size_.height);
            const Span shown = span.cut_to(shown_columns_);
            if (shown.length() == 0) continue;
            // Stepped on to the first pixel shown, in the same whole numbers as if the row had been walked.
            const Vec2 start = sample_at(span.begin, y);
            const auto skipped = static_cast<std::uint32_t>(shown.begin - span.begin);
            Pixels u = quad::repeated<Pixels>(fixed(start.x) + skipped * du) + steps * du;
            Pixels v = quad::repeated<Pixels>(fixed(start.y) + skipped * dv) + steps * dv;
            for (int x = 0; x < shown.length(); x += lanes, u += lanes * du, v += lanes * dv) {
                read_soon(corner + (v[0] >> fraction_bits) * stride + (u[0] >> fraction_bits), ahead);
                const auto [top_left, top_right, bottom_left, bottom_right] =
                    neighbours.around(u, v, shown.length() - x);
                if (quad::is_zero(top_left | top_right | bottom_left | bottom_right)) {
                    quad::store(out + x, Pixels{});
                    continue;
                }
                using quad::spread;
                const Words across = fraction_of(u), down = fraction_of(v);
                const Words rest_across = 256 - across;
                const quad::Spread<Pixels> top = mixed_spread(spread(top_left), spread(top_right), across, rest_across);
                const quad::Spread<Pixels> bottom =
                    mixed_spread(spread(bottom_left), spread(bottom_right), across, rest_across);
                quad::store(out + x, quad::packed(mixed_spread(top, bottom, down, 256 - down)));
            }
            brush_.lay(canvas_.row(y) + shown.begin, out, shown.length());
        }
    }

    const Canvas& canvas_;
    const Bitmap* bitmap_;
    Size size_;  ///< before any halving
    Transform inverse_;
    Brush brush_;
    bool wide_;
    Span columns_;
    Span shown_columns_;  ///< those of them inside the part
    Span rows_;
    double shrink_ = 1;
};

}  // namespace

void fill_box(const Canvas& canvas, const Box& box, const Paint& paint) {
    const Span columns = Span{0, canvas.size.width}.between(box.left, box.right);
    const Span rows = Span{0, canvas.size.height}.between(box.top, box.bottom);
    const auto [r, g, b] = paint.color;
    const std::vector<Argb> row(columns.length(), quad::alpha_bits | r << 16 | g << 8 | b);
    const Brush brush({white, paint.alpha, paint.blend}, true);
    for (int y = rows.begin; y < rows.end; ++y) brush.lay(canvas.row(y) + columns.begin, row.data(), columns.length());
}

void draw_bitmap(const Canvas& canvas, const Bitmap& bitmap, const Transform& placement, const Paint& paint,
                 const Box& part, int lanes) {
    // Squeezed flatter than this it covers next to nothing, and its inverse would overflow the fixed-point steps.
    constexpr double thinnest = 1.0 / 4096;
    const double longest = std::max(std::hypot(placement.a, placement.b), std::hypot(placement.c, placement.d));
    const bool drawable =
        std::abs(placement.determinant()) > thinnest * longest && std::isfinite(placement.tx + placement.ty);
    if (drawable) Blit(canvas, bitmap, placement, paint, part, lanes).run();
}

void draw_bitmap(const Canvas& canvas, const Bitmap& bitmap, const Transform& placement, const Paint& paint) {
    draw_bitmap(canvas, bitmap, placement, paint, Box::at({}, canvas.size.extent()));
}

}  // namespace ambrelo
