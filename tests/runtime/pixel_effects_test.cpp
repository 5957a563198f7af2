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

bool same(const Image& a, const Image& b) {
    const auto parts = [](const Pixel& pixel) { return std::tie(pixel.r, pixel.g, pixel.b, pixel.a); };
    return std::ranges::equal(a.pixels, b.pixels, {}, parts, parts);
}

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

// A picture wholly before the edge or behind it is drawn as it is, or not at all: that must be what the dissolve
// itself would make of it.
TEST(Dissolve, TellsWhenAPictureIsWholeOrGoneAsTheDissolveWouldMakeIt) {
    const Strip strip(200);
    const Dissolve settings{.edge = 0.2, .outer = black, .inner = white};
    int whole = 0, gone = 0;
    for (const double amount : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        for (int least = 0; least + 16 <= 256; least += 8) {
            SCOPED_TRACE(testing::Message() << amount << " over " << least);
            Image picture({16, 1}), noise({16, 1});
            std::copy_n(&strip.picture.at(least, 0), 16, picture.pixels.begin());
            std::copy_n(&strip.noise.at(least, 0), 16, noise.pixels.begin());
            const NoiseRange range = noise_range(picture.size, noise, {});
            ASSERT_EQ(range.least, least);
            ASSERT_EQ(range.most, least + 15);

            Dissolve dissolve = settings;
            dissolve.amount = amount;
            const Image made = dissolved(picture, noise, {}, dissolve);
            switch (dissolved_over(range, dissolve)) {
                case Dissolved::whole:
                    ++whole;
                    EXPECT_TRUE(same(made, picture));
                    break;
                case Dissolved::gone:
                    ++gone;
                    for (const Pixel& pixel : made.pixels) EXPECT_EQ(pixel.a, 0);
                    break;
                case Dissolved::partly: break;
            }
        }
    }
    EXPECT_GT(whole, 0);
    EXPECT_GT(gone, 0);
}

}  // namespace
}  // namespace ambrelo
