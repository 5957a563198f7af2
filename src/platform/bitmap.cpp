#include "platform/bitmap.h"

#include "platform/quad.h"

namespace ambrelo {

Bitmap::Bitmap(Size size) : size_(size), pixels_(stride() * (size.height + 2), quad::alpha_bits) {}

Bitmap::Bitmap(const Image& image) : Bitmap(image.size) {
    const Canvas own = canvas();
    unsigned least_alpha = 255;
    for (int y = 0; y < size_.height; ++y) {
        Argb* out = own.row(y);
        for (int x = 0; x < size_.width; ++x) {
            const Pixel pixel = image.at(x, y);
            least_alpha &= pixel.a;
            // Whole and empty pixels are most of a picture, and need no weighing.
            if (pixel.a == 255) {
                out[x] = 0xffu << 24 | unsigned{pixel.r} << 16 | unsigned{pixel.g} << 8 | pixel.b;
                continue;
            }
            const auto weighted = [&](unsigned channel) { return (channel * pixel.a + 127) / 255; };
            out[x] =
                pixel.a == 0 ? 0 : pixel.a << 24 | weighted(pixel.r) << 16 | weighted(pixel.g) << 8 | weighted(pixel.b);
        }
    }
    opaque_ = least_alpha == 255;
}

Canvas Bitmap::canvas() {
    sealed_ = false;
    return {&pixels_[stride() + 1], size_, stride()};
}

Image Bitmap::image() const {
    Image image(size_);
    for (int y = 0; y < size_.height; ++y) {
        for (int x = 0; x < size_.width; ++x) {
            const auto channel = [&](int shift) { return static_cast<std::uint8_t>(row(y)[x] >> shift); };
            image.at(x, y) = {channel(16), channel(8), channel(0), channel(24)};
        }
    }
    return image;
}

const Bitmap& Bitmap::sealed() {
    if (sealed_) return *this;
    const Canvas own = canvas();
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
    halved_ = std::make_unique<Bitmap>(Size{(size_.width + 1) / 2, (size_.height + 1) / 2});
    halved_->opaque_ = opaque_;
    const Canvas half = halved_->canvas();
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
