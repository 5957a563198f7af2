/*
 * Draws a picture or a plain colour on the canvas. A picture squeezed too flat is dropped first;
 * any other gets a short-lived Blit, whose constructor clips it and whose `run` lays the rows as
 * they are or resamples them. The bitmap is const here, so whoever has drawn on it must call
 * `sealed` first.
 */
#include "platform/blit.h"

#include "platform/avx2.h"
#include "platform/resampling.h"

namespace ambrelo {
namespace {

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
          lanes_(lanes) {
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
        // A shift within 1/512 of a pixel counts as whole: 3.001 is laid as 3, while 3.25 has to
        // be resampled.
        const auto whole = [](double value) { return std::abs(value - std::rint(value)) < 1.0 / 512; };
        const bool unscaled = inverse_.is_upright() && same(inverse_.a, 1) && same(inverse_.d, 1);
        if (unscaled && whole(inverse_.tx) && whole(inverse_.ty)) return moved();

        // How far one canvas pixel steps through the picture, in the direction squeezed less, lest
        // halving blur it there. At a fifth of the size it is 5: two halvings bring it to 2.5 and
        // then 1.25, where the loop stops with `shrink_` at 1/4.
        const double stride = std::min(std::hypot(inverse_.a, inverse_.b), std::hypot(inverse_.c, inverse_.d));
        for (; stride * shrink_ > 2; shrink_ /= 2) bitmap_ = &bitmap_->halved();
        const bool upright = inverse_.is_upright();
        const int room = columns_.length() + simd::avx2_width;
        // Zeroed: past the columns a stretch samples the picture's corner.
        std::vector<Argb> scratch((upright ? Resampling::scratch_rows : 1) * room);
        const Resampling job{canvas_, bitmap_, size_,          inverse_, shrink_,       columns_,
                             shown_columns_, rows_,   &brush_, scratch.data(), room};
        kernel(upright)(job);
    }

private:
    using Kernel = void (*)(const Resampling&);
    using Portable = simd::Portable;

    // AVX2 code would crash on a processor without it, so `lanes_` alone does not decide. Asking
    // for 4 lanes gets the portable kernel anywhere.
    Kernel kernel(bool upright) const {
#if defined(__x86_64__)
        if (lanes_ >= simd::avx2_width && Brush::widest() >= simd::avx2_width) {
            return upright ? avx2::stretch : avx2::turn;
        }
#endif
        return upright ? stretch<Portable> : turn<Portable>;
    }

    // Relies on `columns_` being cut to the part, as it is for upright pictures. The inverse leads
    // from canvas to picture: for one placed at column 10 its `tx` is -10, and canvas column 12
    // reads picture column 2.
    void moved() const {
        const auto left = columns_.begin + std::lrint(inverse_.tx);
        const auto down = static_cast<int>(std::lrint(inverse_.ty));
        for (int y = rows_.begin; y < rows_.end; ++y) {
            if (const int ahead = y + rows_read_ahead; ahead < rows_.end && prefetches(brush_, columns_.length())) {
                prefetch_row<true>(canvas_.row(ahead) + columns_.begin, columns_.length());
                prefetch_row<false>(bitmap_->row(ahead + down) + left, columns_.length());
            }
            brush_.lay(canvas_.row(y) + columns_.begin, bitmap_->row(y + down) + left, columns_.length());
        }
    }

    const Canvas& canvas_;
    // A pointer, since `run` moves it on to smaller copies, which the bitmaps themselves own.
    const Bitmap* bitmap_;
    Size size_;  ///< before any halving
    Transform inverse_;
    Brush brush_;
    int lanes_;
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
    // One opaque row serves the whole box. The colour is in it already, hence the white brush,
    // which at full alpha and normal blend simply copies.
    const std::vector<Argb> row(columns.length(), simd::alpha_bits | r << 16 | g << 8 | b);
    const Brush brush({white, paint.alpha, paint.blend}, true);
    for (int y = rows.begin; y < rows.end; ++y) brush.lay(canvas.row(y) + columns.begin, row.data(), columns.length());
}

void draw_bitmap(const Canvas& canvas, const Bitmap& bitmap, const Transform& placement, const Paint& paint,
                 const Box& part, int lanes) {
    // Squeezed flatter than this it covers next to nothing, and its inverse would overflow the fixed-point steps.
    constexpr double thinnest = 1.0 / 4096;
    // The determinant divided by this is how thick a unit square ends up: scaled by 1 and 1/8192
    // it stays under the limit, and nothing is drawn. A determinant that is NaN fails the
    // comparison too.
    const double longest = std::max(std::hypot(placement.a, placement.b), std::hypot(placement.c, placement.d));
    const bool drawable =
        std::abs(placement.determinant()) > thinnest * longest && std::isfinite(placement.tx + placement.ty);
    if (drawable) Blit(canvas, bitmap, placement, paint, part, lanes).run();
}

void draw_bitmap(const Canvas& canvas, const Bitmap& bitmap, const Transform& placement, const Paint& paint) {
    draw_bitmap(canvas, bitmap, placement, paint, Box::at({}, canvas.size.extent()));
}

}  // namespace ambrelo
