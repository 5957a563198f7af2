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

/// A texture in main memory.
class Bitmap final : public Texture {
public:
    explicit Bitmap(const Image& image);
    /// Black.
    explicit Bitmap(Size size);

    Size size() const { return size_; }
    bool is_opaque() const { return opaque_; }
    std::span<const Box> opaque_parts() const override { return opaque_parts_; }
    std::ptrdiff_t stride() const { return size_.width + 2; }
    /// Reaches one pixel past every edge.
    const Argb* row(int y) const { return &pixels_[(y + 1) * stride() + 1]; }
    Canvas canvas();
    Image image() const;

    /// Repeats the edge in the pixels past it, so that filtering needs no bounds checks.
    const Bitmap& sealed();
    /// At half the size, for drawing it much smaller without sparkle.
    const Bitmap& halved() const;

private:
    Size size_;
    std::vector<Argb> pixels_;
    bool opaque_ = true;
    std::vector<Box> opaque_parts_;
    bool sealed_ = true;
    mutable std::unique_ptr<Bitmap> halved_;
};

}  // namespace ambrelo
