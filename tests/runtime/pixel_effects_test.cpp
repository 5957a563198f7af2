#include "runtime/pixel_effects.h"

#include <gtest/gtest.h>

namespace ambrelo {
namespace {

TEST(Dissolve, LeavesTheWholeAloneEmptiesTheGoneAndTintsTheEdgeBetween) {
    Image noise({3, 1}), picture({3, 1});
    noise.pixels = {{0, 0, 0, 255}, {128, 0, 0, 255}, {255, 0, 0, 255}};
    std::ranges::fill(picture.pixels, Pixel{100, 100, 100, 200});
    const Dissolve halfway{.amount = 0.5, .edge = 0.2, .outer = black, .inner = white};

    const Image result = dissolved(picture, noise, {}, halfway);
    const Pixel expected[] = {{0, 0, 0, 0}, {251, 251, 251, 200}, {100, 100, 100, 200}};
    for (int x = 0; x < 3; ++x) {
        const Pixel pixel = result.at(x, 0);
        EXPECT_EQ((std::array{pixel.r, pixel.g, pixel.b, pixel.a}),
                  (std::array{expected[x].r, expected[x].g, expected[x].b, expected[x].a}))
            << "at noise " << int{noise.at(x, 0).r};
    }
}

}  // namespace
}  // namespace ambrelo
