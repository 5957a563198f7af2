#include <gmock/gmock.h>

#include "runtime/pixel_effects.h"

namespace ambrelo {
namespace {

constexpr Color black{0, 0, 0}, white{255, 255, 255};

/// A strip of the picture's colour over a noise that runs from dark at the left to light at the right.
struct Strip {
    Image picture{{256, 1}}, noise{{256, 1}};

    explicit Strip(std::uint8_t grey) {
        for (int x = 0; x < 256; ++x) {
            picture.at(x, 0) = {grey, grey, grey, 255};
            const auto level = static_cast<std::uint8_t>(x);
            noise.at(x, 0) = {level, level, level, 255};
        }
    }
    Image at(double amount) const {
        return dissolved(picture, noise, {}, {.amount = amount, .edge = 0.2, .outer = black, .inner = white});
    }
};

/// The grey that a pixel shows over a backdrop of another grey.
double over(const Pixel& pixel, double backdrop) { return backdrop + (pixel.r - backdrop) * pixel.a / 255.0; }

TEST(Dissolve, GoesFromWholeToGoneAlongTheNoise) {
    const Strip strip(200);
    for (const Pixel& pixel : strip.at(0).pixels) EXPECT_EQ(pixel.a, 255);
    for (const Pixel& pixel : strip.at(1).pixels) EXPECT_EQ(pixel.a, 0);
    const Image half = strip.at(0.5);
    EXPECT_EQ(half.at(0, 0).a, 0);
    EXPECT_EQ(half.at(255, 0).a, 255);
    EXPECT_EQ(half.at(255, 0).r, 200);
}

// Heaven burns away over a bright morning: a dark outer colour must not draw a dark line around the hole.
TEST(Dissolve, EdgeGlowsWithoutADarkRim) {
    for (const double amount : {0.25, 0.5, 0.75}) {
        SCOPED_TRACE(amount);
        const Image light = Strip(255).at(amount);
        double darkest = 255;
        for (const Pixel& pixel : light.pixels) darkest = std::min(darkest, over(pixel, 255));
        EXPECT_GE(darkest, 225);

        const Image dark = Strip(40).at(amount);
        double brightest = 0;
        for (const Pixel& pixel : dark.pixels) {
            if (pixel.a > 200) brightest = std::max(brightest, over(pixel, 0));
        }
        EXPECT_GE(brightest, 200) << "the edge shows the inner colour";
    }
}

}  // namespace
}  // namespace ambrelo
