// Arithmetic on four pixels at once, in the compiler's portable vector types.
#pragma once

#include <cstdint>
#include <cstring>

namespace ambrelo::quad {

using Quad = std::uint32_t __attribute__((vector_size(16)));
using Words = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));

inline constexpr int width = 4;
inline constexpr std::uint32_t alpha_bits = 0xff000000;

inline Quad load(const std::uint32_t* from) {
    Quad pixels;
    std::memcpy(&pixels, from, sizeof pixels);
    return pixels;
}
inline void store(std::uint32_t* to, Quad pixels) { std::memcpy(to, &pixels, sizeof pixels); }
inline Quad repeated(std::uint32_t value) { return Quad{} + value; }
inline bool is_zero(Quad pixels) { return (Halves(pixels)[0] | Halves(pixels)[1]) == 0; }

// Channels are multiplied as 16-bit words, two of a pixel at a time, by factors in which 256 stands for 1.
inline Words blue_red(Quad pixels) { return Words(pixels) & 0xff; }
inline Words green_alpha(Quad pixels) { return Words(pixels) >> 8; }
inline Quad from_products(Words blue_red, Words green_alpha) { return Quad(blue_red >> 8 | (green_alpha & 0xff00)); }
/// One factor for each pixel.
inline Words factors(Quad each) { return Words(each | each << 16); }

inline Quad scaled(Quad pixels, Words blue_red_by, Words green_alpha_by) {
    return from_products(blue_red(pixels) * blue_red_by, green_alpha(pixels) * green_alpha_by);
}

/// Four pixels with a word for each channel, as they are between two mixes.
struct Spread {
    Words blue_red, green_alpha;
};
inline Spread spread(Quad pixels) { return {blue_red(pixels), green_alpha(pixels)}; }
inline Quad packed(Spread pixels) { return Quad(pixels.blue_red | pixels.green_alpha << 8); }

/// `rest` is 256 - `part`. Mixes of mixes give the same pixels whether or not they are packed in between.
inline Spread mixed_spread(Spread from, Spread to, Words part, Words rest) {
    return {(from.blue_red * rest + to.blue_red * part) >> 8, (from.green_alpha * rest + to.green_alpha * part) >> 8};
}

inline Quad mixed(Quad from, Quad to, Words part) {
    return packed(mixed_spread(spread(from), spread(to), part, 256 - part));
}

inline Quad over(Quad source, Quad target) {
    const Words shows_through = factors(256 - (source >> 24));
    return source + scaled(target, shows_through, shows_through);
}

inline Quad added(Quad source, Quad target) {
    const Bytes sum = Bytes(source) + Bytes(target);
    return Quad(sum | Bytes(sum < Bytes(target)));
}

inline Quad multiplied(Quad source, Quad target) {
    const Quad on_white = over(source, ~Quad{});
    return scaled(target, blue_red(on_white) + 1, green_alpha(on_white) + 1);
}

}  // namespace ambrelo::quad
