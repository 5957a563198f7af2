/*
 * Keeps pictures as pixels weighted by their alpha, inside a border one pixel wide that filters
 * may read. Building one from an Image also finds boxes that are opaque all through. The pixels
 * can move to a Loan for a while, and canvas then leads there until the loan ends and they are
 * copied back. Drawing through canvas breaks the seal; sealed renews the bitmap's own pixels and
 * border, and halved builds on that a copy of half the size, kept until the next sealing.
 */
#include "platform/bitmap.h"

#include <algorithm>
#include <utility>

#include "platform/simd.h"

namespace ambrelo {

namespace {

/// Opaque parts are found in squares of this many pixels.
constexpr int square = 16;

/// Squares that are opaque all through, joined into boxes. `alphas_anded` holds a row of squares: the bitwise AND of
/// each one's alphas, which is 255 only where every pixel of it is opaque.
class OpaqueParts {
public:
    explicit OpaqueParts(Size size) : size_(size) {}

    void add_row_of_squares(const std::vector<unsigned>& alphas_anded, int top) {
        const int bottom = std::min(top + square, size_.height);
        for (int first = 0, columns = static_cast<int>(alphas_anded.size()); first < columns;) {
            if (alphas_anded[first] != 255) {
                ++first;
                continue;
            }
            int end = first;
            while (end < columns && alphas_anded[end] == 255) ++end;
            // The last square may reach past the picture: at a width of 40, the third one ends at
            // 40 and not at 48.
            const Box run{static_cast<double>(first * square), static_cast<double>(top),
                          static_cast<double>(std::min(end * square, size_.width)), static_cast<double>(bottom)};
            // A run directly below a part of the same width lengthens it, so an opaque picture
            // ends as a single box.
            const auto above = std::ranges::find_if(parts_, [&](const Box& part) {
                return part.bottom == run.top && part.left == run.left && part.right == run.right;
            });
            if (above != parts_.end()) {
                above->bottom = run.bottom;
            } else {
                parts_.push_back(run);
            }
            first = end;
        }
    }

    /// A filter reaches a pixel past where it samples, and past the picture's edge it meets the edge again.
    std::vector<Box> finished() && {
        for (Box& part : parts_) {
            part = {part.left + (part.left > 0), part.top + (part.top > 0), part.right - (part.right < size_.width),
                    part.bottom - (part.bottom < size_.height)};
        }
        // A strip one pixel wide can vanish: in a picture 33 wide, a part from 32 to 33 has its
        // left side moved to 33.
        std::erase_if(parts_, [](const Box& part) { return part.width() <= 0 || part.height() <= 0; });
        return std::move(parts_);
    }

private:
    Size size_;
    std::vector<Box> parts_;
};

}  // namespace

// The extra rows are the border above and below. The pixels start out opaque, so the whole picture
// is one opaque part.
Bitmap::Bitmap(Size size)
    : size_(size), pixels_(stride() * (size.height + 2), simd::alpha_bits), opaque_parts_{Box::at({}, size.extent())} {}

Bitmap::Bitmap(const Image& image) : Bitmap(image.size) {
    const Canvas own = canvas();
    OpaqueParts parts(size_);
    std::vector<unsigned> alphas_anded((size_.width + square - 1) / square, 255);
    for (int y = 0; y < size_.height; ++y) {
        Argb* out = own.row(y);
        for (int x = 0; x < size_.width; ++x) {
            const Pixel pixel = image.at(x, y);
            alphas_anded[x / square] &= pixel.a;
            // Whole and empty pixels are most of a picture, and need no weighing.
            if (pixel.a == 255) {
                out[x] = 0xffu << 24 | unsigned{pixel.r} << 16 | unsigned{pixel.g} << 8 | pixel.b;
                continue;
            }
            // Rounds to the nearest: 200 at alpha 128 becomes 25727 / 255, which is 100.
            const auto weighted = [&](unsigned channel) { return (channel * pixel.a + 127) / 255; };
            out[x] =
                pixel.a == 0 ? 0 : pixel.a << 24 | weighted(pixel.r) << 16 | weighted(pixel.g) << 8 | weighted(pixel.b);
        }
        if (y % square == square - 1 || y == size_.height - 1) {
            parts.add_row_of_squares(alphas_anded, y / square * square);
            std::ranges::fill(alphas_anded, 255);
        }
    }
    opaque_parts_ = std::move(parts).finished();
    opaque_ = opaque_parts_.size() == 1 && opaque_parts_[0].size() == size_.extent();
}

namespace {

void copy_pixels(const Canvas& from, const Canvas& to) {
    for (int y = 0; y < from.size.height; ++y) std::copy_n(from.row(y), from.size.width, to.row(y));
}

}  // namespace

void Loan::end() {
    // The lender is cleared first, because take_back may drop the last hold on this loan and
    // nothing of it may be touched afterwards.
    if (lender_) std::exchange(lender_, nullptr)->take_back();
}

Bitmap::~Bitmap() {
    // The loan may outlive the bitmap, and its end must not reach back to it.
    if (loan_) loan_->lender_ = nullptr;
}

Canvas Bitmap::canvas() {
    // Ask for a canvas anew after each sealing: writing through an older one would leave the seal
    // standing over changed pixels.
    sealed_ = false;
    return loan_ ? loan_->pixels() : own_canvas();
}

Canvas Bitmap::own_canvas() { return {&pixels_[stride() + 1], size_, stride()}; }

void Bitmap::take_back() {
    copy_pixels(loan_->pixels(), own_canvas());
    loan_.reset();
    sealed_ = false;
}

void Bitmap::lend(std::shared_ptr<Loan> loan) {
    // Both old ties end before the copy: this bitmap gets its pixels back from its former loan,
    // and the loan's former lender gets its own.
    if (loan_) loan_->end();
    loan->end();
    copy_pixels(canvas(), loan->pixels());
    loan->lender_ = this;
    loan_ = std::move(loan);
}

Image Bitmap::image() const {
    Image image(size_);
    for (int y = 0; y < size_.height; ++y) {
        for (int x = 0; x < size_.width; ++x) {
            // The weighting stays in: red 255 at alpha 128 comes back as 128.
            const auto channel = [&](int shift) { return static_cast<std::uint8_t>(row(y)[x] >> shift); };
            image.at(x, y) = {channel(16), channel(8), channel(0), channel(24)};
        }
    }
    return image;
}

const Bitmap& Bitmap::sealed() {
    if (sealed_) return *this;
    const Canvas own = own_canvas();
    if (loan_) copy_pixels(loan_->pixels(), own);
    // The sides come before the top and bottom rows, which are copied with their border pixels and
    // so fill the corners.
    for (int y = 0; y < size_.height; ++y) {
        own.row(y)[-1] = own.row(y)[0];
        own.row(y)[size_.width] = own.row(y)[size_.width - 1];
    }
    std::copy_n(own.row(0) - 1, stride(), own.row(-1) - 1);
    std::copy_n(own.row(size_.height - 1) - 1, stride(), own.row(size_.height) - 1);
    halved_.reset();
    sealed_ = true;
    return *this;
}

const Bitmap& Bitmap::halved() const {
    if (halved_) return *halved_;
    // Odd sizes round up, so the last column or row may read the border: at a width of 5, the
    // third pixel averages columns 4 and 5. The bitmap must therefore be sealed first.
    halved_ = std::make_unique<Bitmap>(Size{(size_.width + 1) / 2, (size_.height + 1) / 2});
    halved_->opaque_ = opaque_;
    if (!opaque_) halved_->opaque_parts_.clear();
    const Canvas half = halved_->canvas();
    // Averages all four channels at once, rounding down: 5 and 8 give 0 + 13 / 2, which is 6. The
    // mask keeps a channel's lowest bit from sliding into the next.
    const auto mean = [](Argb a, Argb b) { return (a & b) + ((a ^ b) >> 1 & 0x7f7f7f7f); };
    for (int y = 0; y < half.size.height; ++y) {
        const Argb* upper = row(2 * y);
        const Argb* lower = row(2 * y + 1);
        for (int x = 0; x < half.size.width; ++x) {
            half.row(y)[x] = mean(mean(upper[2 * x], upper[2 * x + 1]), mean(lower[2 * x], lower[2 * x + 1]));
        }
    }
    return halved_->sealed();
}

}  // namespace ambrelo
