/*
 * Builds the light layer as one surface: it starts nearly black, the lights drawn on the layer are
 * added to it, and the result is multiplied over the view, so what no light reaches turns dark.
 * The dissolve half fills in a settings struct and hands it to the canvas.
 */
#include "core/effects.h"

#include "runtime/assets.h"

namespace ambrelo {
namespace {

// Multiplied over the view, 12 of 255 keeps about 5% of a pixel's brightness, so unlit places stay
// faintly visible.
constexpr Color unlit{12, 12, 12};

void scr_light_begin(Canvas& canvas) {
    canvas.begin_surface(Box(canvas.view()), unlit);
    canvas.blend = Blend::add;
}

void scr_light_end(Canvas& canvas) {
    const SurfaceRef light_surface = canvas.end_surface();
    canvas.blend = Blend::normal;
    canvas.surface(light_surface, canvas.view(), {.blend = Blend::multiply});
}

}  // namespace

void light_controller::create() {
    Layer& light_layer = *game().layer(layers::lights);
    light_layer.begin_script = scr_light_begin;
    light_layer.end_script = scr_light_end;
}

void light_point::draw(Canvas& canvas) {
    draw_self(canvas, position(), {{light_scale, light_scale}, angle, light_color, light_alpha});
}

light_point& scr_light_create(Object& self, std::string_view sprite, Color color, double scale, double quality) {
    auto& light = self.game().create<light_point>(self.position(), layers::lights);
    light.set_sprite(sprite);
    light.light_color = color;
    light.light_scale = scale;
    light.light_alpha = quality;
    self.inst_light = light;
    return light;
}

Dissolve scr_shader_dissolve_settings(Game& game, std::string_view noise_sprite, int frame, Color outer, Color inner,
                                      double edge_width) {
    return {&game.assets.sprite(noise_sprite).frame(frame), 0, edge_width, outer, inner};
}

void scr_shader_dissolve_play(Canvas& canvas, Dissolve settings, const Sprite& sprite, double frame, Vec2 at,
                              double amount) {
    // `settings` is a copy, so a caller can keep one set and play it again with another `amount`.
    settings.amount = amount;
    canvas.dissolving(sprite.frame(frame), at, settings);
}

}  // namespace ambrelo
