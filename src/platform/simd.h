// SIMD arithmetic on several pixels at once, in the compiler's generic vector types. The portable vector width is
// four pixels, which every processor the game runs on has (SSE2 on x86-64, NEON on arm64); eight is the vector width
// of AVX2, whose code is compiled in files of its own and chosen at run time where the processor has it.
#pragma once

#include <cstdint>
#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

// Everything here is in an unnamed namespace: the files built for AVX2 include it too, and the linker must never
// take their copy of a function for the portable one.
namespace ambrelo::simd {
namespace {

template <int lanes>
struct Lanes {
    typedef std::uint32_t Pixels __attribute__((vector_size(4 * lanes)));
    typedef std::uint16_t Words __attribute__((vector_size(4 * lanes)));
    typedef std::uint8_t Bytes __attribute__((vector_size(4 * lanes)));
    typedef std::uint64_t Halves __attribute__((vector_size(4 * lanes)));
};

/// How many pixels a vector of any of those kinds holds: its vector width.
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

/// The portable vector width, and AVX2's.
inline constexpr int portable_width = 4;
inline constexpr int avx2_width = 8;
using Portable = Lanes<portable_width>::Pixels;

inline constexpr std::uint32_t alpha_bits = 0xff000000;

template <class Pixels = Portable>
Pixels load(const std::uint32_t* from) {
    Pixels pixels;
    std::memcpy(&pixels, from, sizeof pixels);
    return pixels;
}
template <class Pixels>
void store(std::uint32_t* to, Pixels pixels) {
    std::memcpy(to, &pixels, sizeof pixels);
}
template <class Pixels = Portable>
Pixels repeated(std::uint32_t value) {
    return Pixels{} + value;
}

/// Whether every pixel is 0. It is asked before every vector laid, so the halves are folded together in the registers
/// rather than stored and read back one by one, and AVX2 tells it in one instruction.
template <class Pixels>
bool is_zero(Pixels pixels) {
    if constexpr (lanes_of<Pixels> == portable_width) {
        const auto halves = HalvesLike<Pixels>(pixels);
        return (halves | __builtin_shufflevector(halves, halves, 1, 0))[0] == 0;
    } else {
#if defined(__AVX2__)
        static_assert(sizeof pixels == sizeof(__m256i));
        return _mm256_testz_si256(__m256i(pixels), __m256i(pixels));
#else
        static_assert(lanes_of<Pixels> == portable_width, "only AVX2 has wider vectors");
#endif
    }
}

/// Each lane takes the pixel of `pixels` in the lane that `lanes` names: a permute, which only AVX2 has of the
/// instructions the game uses (`vpermd`).
template <class Pixels>
Pixels permuted(Pixels pixels, Pixels lanes) {
#if defined(__AVX2__)
    static_assert(sizeof pixels == sizeof(__m256i));
    return Pixels(_mm256_permutevar8x32_epi32(__m256i(pixels), __m256i(lanes)));
#else
    static_assert(lanes_of<Pixels> == 0, "only AVX2 permutes lanes");
    return pixels + lanes;
#endif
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

}  // namespace
}  // namespace ambrelo::simd
