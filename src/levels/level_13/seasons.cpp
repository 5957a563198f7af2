// What shows that time has moved: scenery that ages, and the weather.
#include <utility>

#include "levels/level_13/rooms.h"
#include "levels/level_13/time_state.h"

namespace ambrelo {
namespace {

struct Weather {
    int motes;
    Vec2 wind;       ///< pixels a frame
    double flutter;  ///< pixels to either side
    double spin;     ///< degrees a frame
    bool twinkles;
};

/// In the order of the time states, like the frames of `spr_13_weather`.
constexpr Weather weathers[] = {
    {30, {0.2, -0.15}, 34, 0, true},  // fireflies
    {120, {-0.6, 2}, 16, 0, false},   // snow
    {48, {1.6, 1.2}, 26, 3, false},   // petals
    {44, {0.5, -0.3}, 20, 0, true},   // pollen
    {34, {-2.4, 1.8}, 36, 4, false},  // leaves
    {110, {-4.4, 22}, 0, 0, false},   // rain
    {30, {1, -0.5}, 22, 0, false},    // dandelion seeds
};

double wrapped(double value, double length) { return value - length * std::floor(value / length); }

/// Each mote's place follows from its number and the time, so there is nothing to keep, and the air is full at once.
struct obj_13_weather : Object {
    void create() override { scr_instance_disable_collision_mask(*this); }
    void step() override { ++frames; }

    void draw(Canvas& canvas) override {
        const auto season = static_cast<std::size_t>(time_state(game())) % std::size(weathers);
        const Weather& weather = weathers[season];
        const Box air = Box::around(canvas.view().centre(), canvas.view().size() + Vec2{60, 60});

        Random scatter(13);
        for (int mote = 0; mote < weather.motes; ++mote) {
            const Vec2 start{scatter.real(air.width()), scatter.real(air.height())};
            const double nearness = scatter.between(0.6, 1.2);
            const double phase = scatter.real(360) + frames * nearness * 2;
            const Vec2 drifted =
                start + (weather.wind * frames - air.corner()) * nearness + Vec2::polar(weather.flutter, phase);
            canvas.sprite(*sprite(), static_cast<double>(season),
                          air.corner() + Vec2{wrapped(drifted.x, air.width()), wrapped(drifted.y, air.height())},
                          {.scale = {nearness, nearness},
                           .angle = weather.spin * phase / 2,
                           .alpha = weather.twinkles ? 0.6 + 0.4 * std::sin(radians(phase * 3)) : 0.9});
        }
    }

    int frames = 0;
};

}  // namespace

void obj_13_seasonal::create() { scr_image_index_set_still(*this, static_cast<int>(time_state(game()))); }

void obj_13_seasonal::step() {
    constexpr double melt_frames = 20;
    if (const int now = static_cast<int>(time_state(game())); now != image_index) {
        former_frame = std::exchange(image_index, now);
        melted = 0;
    }
    melted = std::min(1.0, melted + 1 / melt_frames);
}

void obj_13_seasonal::draw(Canvas& canvas) {
    // The new picture is whole before the old one thins, so that nothing solid is ever seen through.
    Look arriving = look(), leaving = look();
    arriving.alpha *= std::min(1.0, 2 * melted);
    leaving.alpha *= std::min(1.0, 2 * (1 - melted));
    if (above(leaving.alpha, 0)) canvas.sprite(*sprite(), former_frame, position(), leaving);
    draw_self(canvas, position(), arriving);
}

void add_seasons(Catalog& catalog) { catalog.add<obj_13_seasonal, obj_13_weather>(); }

}  // namespace ambrelo
