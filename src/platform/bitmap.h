#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/video.h"

namespace ambrelo {

/// 0xAARRGGBB, the colours already multiplied by the alpha.
using Argb = std::uint32_t;

/// Opaque pixels to draw on, owned by somebody else.
struct Canvas {
    Argb* pixels = nullptr;
    Size size;
    std::ptrdiff_t stride = 0;

    Argb* row(int y) const { return pixels + y * stride; }
};

class Bitmap;

/// Pixels of somebody else's, such as a window's, that a bitmap draws on in place of its own until the loan ends.
class Loan {
public:
    explicit Loan(const Canvas& pixels) : pixels_(pixels) {}
    const Canvas& pixels() const { return pixels_; }
    bool is_with(const Bitmap& bitmap) const { return lender_ == &bitmap; }
    /// Copies the picture back to the bitmap, if it is still there, before the pixels go.
    void end();

private:
    friend class Bitmap;
    Canvas pixels_;
    Bitmap* lender_ = nullptr;
};

/// A texture in main memory.
class Bitmap final : public Texture {
public:
    explicit Bitmap(const Image& image);
    /// Black.
    explicit Bitmap(Size size);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    ~Bitmap() override;

    Size size() const { return size_; }
    bool is_opaque() const { return opaque_; }
    std::span<const Box> opaque_parts() const override { return opaque_parts_; }
    std::ptrdiff_t stride() const { return size_.width + 2; }
    /// Reaches one pixel past every edge. Of a lent bitmap, as it was when last sealed.
    const Argb* row(int y) const { return &pixels_[(y + 1) * stride() + 1]; }
    /// Where to draw: its own pixels, or those it has lent.
    Canvas canvas();
    Image image() const;

    /// Repeats the edge in the pixels past it, so that filtering needs no bounds checks. A lent bitmap first copies
    /// the picture back from the loan, which goes on.
    const Bitmap& sealed();
    /// Hands the picture to `loan`, of the same size, and draws there from now on.
    void lend(std::shared_ptr<Loan> loan);
    /// At half the size, for drawing it much smaller without sparkle.
    const Bitmap& halved() const;

private:
    friend class Loan;
    Canvas own_canvas();
    void take_back();

    Size size_;
    std::vector<Argb> pixels_;
    bool opaque_ = true;
    std::vector<Box> opaque_parts_;
    bool sealed_ = true;
    std::shared_ptr<Loan> loan_;
    mutable std::unique_ptr<Bitmap> halved_;
};

}  // namespace ambrelo
