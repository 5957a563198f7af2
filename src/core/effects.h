// The light layer and the dissolve.
#pragma once

#include "core/object.h"

namespace ambrelo {

/// Darkens the view, except where the instances of the layer "Lights" shine.
struct light_controller : Object {
    void create() override;
};

/// Its sprite is the light's shape.
struct light_point : Object {
    double light_scale = 1;
    Color light_color = white;
    double light_alpha = 1;

    void draw(Canvas& canvas) override;
};

/// A light where `self` stands, which `self` keeps in `inst_light`.
light_point& scr_light_create(Object& self, std::string_view sprite, Color color, double scale, double quality);

/// The settings to hand to `scr_shader_dissolve_play`. The dissolve is a function of each pixel, not a shader, so
/// what a shader would keep apart (_Dissolve_Shader, its sampler _u_DissolveTex, its uniforms _u_Dissolve,
/// _u_DissolveUV, _u_DefaultUV, _u_DissolveEdge, _u_DissolveC1 and _u_DissolveC2) is one `Dissolve`: the noise frame
/// stands for _DissolveTex with its _DissolveTexUvs, `edge` for _DissolveEdge, `outer` and `inner` for _DissolveC1 and
/// _DissolveC2.
Dissolve scr_shader_dissolve_settings(Game& game, std::string_view noise_sprite, int frame, Color outer, Color inner,
                                      double edge_width);
/// Draws a picture whole at `amount` 0 and not at all at 1.
void scr_shader_dissolve_play(Canvas& canvas, Dissolve settings, const Sprite& sprite, double frame, Vec2 at,
                              double amount);

}  // namespace ambrelo
