// Arithmetic on several pixels at once, in the compiler's portable vector types: four to a vector on any processor
// that the game runs on, eight where the processor has the wider registers.
#pragma once

#include <cstdint>
#include <cstring>

// Vectors of eight pixels only pass between functions that are inlined into the ones made for the wider registers, so
// how they would be passed on a processor without them does not matter. Outside those functions they are aligned as
// vectors of four, so they are kept in registers and read and written only through `load` and `store`.

namespace ambrelo::quad {

template <int lanes>
struct Lanes {
    typedef std::uint32_t Pixels __attribute__((vector_size(4 * lanes)));
    typedef std::uint16_t Words __attribute__((vector_size(4 * lanes)));
    typedef std::uint8_t Bytes __attribute__((vector_size(4 * lanes)));
    typedef std::uint64_t Halves __attribute__((vector_size(4 * lanes)));
};

/// How many pixels a vector of any of those kinds holds.
template <class Vector>
inline constexpr int lanes_of = sizeof(Vector) / 4;
template <class Vector>
using PixelsLike = typename Lanes<lanes_of<Vector>>::Pixels;
template <class Vector>
using WordsLike = typename Lanes<lanes_of<Vector>>::Words;
template <class Vector>
using BytesLike = typename Lanes<lanes_of<Vector>>::Bytes;
template <class Vector>
using HalvesLike = typename Lanes<lanes_of<Vector>>::Halves;

inline constexpr int width = 4;
using Quad = Lanes<width>::Pixels;
using Words = Lanes<width>::Words;
using Halves = Lanes<width>::Halves;

inline constexpr std::uint32_t alpha_bits = 0xff000000;

template <class Pixels = Quad>
Pixels load(const std::uint32_t* from) {
    Pixels pixels;
    std::memcpy(&pixels, from, sizeof pixels);
    return pixels;
}
template <class Pixels>
void store(std::uint32_t* to, Pixels pixels) {
    std::memcpy(to, &pixels, sizeof pixels);
}
template <class Pixels = Quad>
Pixels repeated(std::uint32_t value) {
    return Pixels{} + value;
}
/// Whether every pixel is 0. It is asked before every vector laid, so in one instruction rather than lane by lane.
[[gnu::target("avx2")]] inline bool is_zero(Lanes<8>::Pixels pixels) {
    using Longs = long long __attribute__((vector_size(32)));
    return __builtin_ia32_ptestz256(Longs(pixels), Longs(pixels));
}
/// The two halves folded together in the registers, rather than stored and read back one by one.
inline bool is_zero(Quad pixels) {
    const auto halves = Halves(pixels);
    return (halves | __builtin_shufflevector(halves, halves, 1, 0))[0] == 0;
}

// Channels are multiplied as 16-bit words, two of a pixel at a time, by factors in which 256 stands for 1.
template <class Pixels>
WordsLike<Pixels> blue_red(Pixels pixels) {
    return WordsLike<Pixels>(pixels) & 0xff;
}
template <class Pixels>
WordsLike<Pixels> green_alpha(Pixels pixels) {
    return WordsLike<Pixels>(pixels) >> 8;
}
template <class Words>
PixelsLike<Words> from_products(Words blue_red, Words green_alpha) {
    return PixelsLike<Words>(blue_red >> 8 | (green_alpha & 0xff00));
}
/// One factor for each pixel.
template <class Pixels>
WordsLike<Pixels> factors(Pixels each) {
    return WordsLike<Pixels>(each | each << 16);
}

template <class Pixels>
Pixels scaled(Pixels pixels, WordsLike<Pixels> blue_red_by, WordsLike<Pixels> green_alpha_by) {
    return from_products(blue_red(pixels) * blue_red_by, green_alpha(pixels) * green_alpha_by);
}

/// Pixels with a word for each channel, as they are between two mixes.
template <class Pixels>
struct Spread {
    WordsLike<Pixels> blue_red, green_alpha;
};
template <class Pixels>
Spread<Pixels> spread(Pixels pixels) {
    return {blue_red(pixels), green_alpha(pixels)};
}
template <class Pixels>
Pixels packed(Spread<Pixels> pixels) {
    return Pixels(pixels.blue_red | pixels.green_alpha << 8);
}

/// `rest` is 256 - `part`. Mixes of mixes give the same pixels whether or not they are packed in between.
template <class Pixels>
Spread<Pixels> mixed_spread(Spread<Pixels> from, Spread<Pixels> to, WordsLike<Pixels> part, WordsLike<Pixels> rest) {
    return {(from.blue_red * rest + to.blue_red * part) >> 8, (from.green_alpha * rest + to.green_alpha * part) >> 8};
}

template <class Pixels>
Pixels over(Pixels source, Pixels target) {
    const WordsLike<Pixels> shows_through = factors(256 - (source >> 24));
    return source + scaled(target, shows_through, shows_through);
}

template <class Pixels>
Pixels added(Pixels source, Pixels target) {
    using Bytes = BytesLike<Pixels>;
    const Bytes sum = Bytes(source) + Bytes(target);
    return Pixels(sum | Bytes(sum < Bytes(target)));
}

template <class Pixels>
Pixels multiplied(Pixels source, Pixels target) {
    const Pixels on_white = over(source, ~Pixels{});
    return scaled(target, blue_red(on_white) + 1, green_alpha(on_white) + 1);
}

}  // namespace ambrelo::quad
