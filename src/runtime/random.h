#pragma once

#include <cstdint>
#include <initializer_list>

namespace ambrelo {

/// SplitMix64. Unlike the standard distributions it gives the same numbers everywhere, which replays rely on.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From 0 up to, but not including, `limit`.
    double real(double limit = 1) { return static_cast<double>(next() >> 11) * 0x1p-53 * limit; }
    double between(double from, double to) { return from + real(to - from); }
    /// From 0 to `count` - 1.
    int index(int count) { return static_cast<int>(real(count)); }
    template <class T>
    T choose(std::initializer_list<T> options) {
        return options.begin()[index(static_cast<int>(options.size()))];
    }

private:
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

}  // namespace ambrelo
