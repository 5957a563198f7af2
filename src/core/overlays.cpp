/*
 * Covers the view with a stretched tile whose opacity changes as it is drawn, while the step
 * handlers watch that opacity to report the end or remove the overlay. The free functions start
 * these overlays and mostly refuse a second one of the same kind. A white boom chains two of them:
 * a controller waits for the white fade-in to finish, replaces it with a fade-out and goes when
 * both are gone.
 */
#include "core/overlays.h"

#include <utility>

#include "core/camera.h"
#include "core/switches.h"

namespace ambrelo {
namespace {

constexpr std::string_view dark_tile = "spr_black_screen_tile";
constexpr std::string_view white_tile = "spr_white_screen_tile";

struct obj_white_boom_controller : Object {
    bool fade_out_started = false;

    void step() override {
        // The flag is exchanged only once the fade-in is done, so this block runs a single time.
        if (scr_is_fade_in_done(game()) && !std::exchange(fade_out_started, true)) {
            // A fade-in never removes itself, so it would go on covering the fade-out.
            game().destroy(any<obj_fade_in>);
            auto& fade = game().create<obj_fade_out>(offstage, layers::gui_modal);
            fade.set_sprite(white_tile);
            // Set after creation, since create() has already chosen the dark tile and 0.05.
            fade.fade_speed = 0.02;
        }
        if (fade_out_started && !game().exists<obj_fade_in>() && !game().exists<obj_fade_out>()) destroy();
    }
};

struct obj_effect_white_flash : Overlay {
    int time_to_destroy = 0;

    void create() override { set_sprite(white_tile); }
    void step() override {
        // Counts below zero before it goes: with 3 frames the steps leave 2, 1, 0, -1, and the
        // fourth destroys it.
        if (--time_to_destroy < 0) destroy();
    }
};

}  // namespace

void Overlay::draw(Canvas& canvas) {
    // With a pixel to spare, since the view may stand between pixels.
    const Box covered = Box::around(canvas.view().centre(), canvas.view().size() + Vec2{2, 2});
    // The tile is one pixel, so the size of the area serves directly as its scale.
    draw_self(canvas, covered.corner(), {.scale = covered.size(), .color = color, .alpha = alpha});
}

void obj_fade_in::create() {
    set_sprite(dark_tile);
    alpha = 0;
}

void obj_fade_in::step() {
    // At a speed of 0.25 the fourth draw brings alpha to 1, and the next step marks it done. Alpha
    // itself goes on rising.
    if (above(alpha, 0.98)) fade_in_done = true;
}

void obj_fade_in::draw(Canvas& canvas) {
    alpha += fade_speed;
    Overlay::draw(canvas);
}

void FadeOut::step() {
    if (below(alpha, 0)) destroy();
}

void FadeOut::draw(Canvas& canvas) {
    // The delay holds the opacity for that many draws before the fade begins.
    if (fade_in_delay > 0) {
        --fade_in_delay;
    } else {
        alpha -= fade_speed;
    }
    Overlay::draw(canvas);
}

void obj_fade_out::create() {
    set_sprite(dark_tile);
    fade_speed = 0.05;
    fade_in_delay = 5;
}

void obj_fade_out_white_slow::create() {
    set_sprite(white_tile);
    // Until this runs the speed is the inherited 0, so the white holds. From full opacity, 0.005
    // then takes about 200 draws.
    after(30, [this] { fade_speed = 0.005; });
}

void scr_fade_in_start(Game& game) {
    if (game.exists<obj_fade_in>()) return;
    game.log("scr_fade_in_start exec");
    game.create<obj_fade_in>(offstage, layers::gui_modal);
    scr_disable_cursor(game);
}

bool scr_is_fade_in_done(Game& game) {
    const auto* fade = game.first<obj_fade_in>();
    return fade && fade->fade_in_done;
}

void scr_fast_fade_out(Game& game) {
    game.log("scr_fast_fade_out exec");
    game.create<obj_fade_out>(offstage, layers::gui_modal);
}

void scr_fade_out_white_slow(Game& game) {
    if (!scr_camera_initialised(game)) return;
    // The slow white fade is a sibling type, not an obj_fade_out, so one already running is left
    // alone here.
    game.destroy(any<obj_fade_out>);
    if (game.exists<obj_fade_out_white_slow>()) return;
    game.log("scr_fade_out_white_slow exec");
    game.create<obj_fade_out_white_slow>(offstage, layers::gui_modal);
}

bool scr_fade_out_white_done(Object& self) {
    const bool running = self.game().exists<obj_fade_out_white_slow>();
    // Stores whether the fade runs now and yields the answer of the previous call. Only running
    // followed by not running gives true, so a caller that never saw the fade gets false.
    const bool was_running = std::exchange(self.memo("fade_out_white_slow_has_started"), running) != 0;
    if (running || !was_running) return false;
    self.game().log("scr_fade_out_white_check DONE");
    return true;
}

void scr_white_boom(Game& game) {
    // The controller acts on whichever fade-in it finds, so a boom must not start beside another
    // one.
    if (game.exists<obj_fade_in>()) return;
    game.log("scr_white_boom exec");
    auto& fade = game.create<obj_fade_in>(offstage, layers::gui_modal);
    fade.set_sprite(white_tile);
    fade.fade_speed = 0.25;
    game.create<obj_white_boom_controller>(offstage, layers::globals);
}

void scr_effect_flash_white(Game& game, int frames, std::string_view layer) {
    if (game.exists<obj_effect_white_flash>()) return;
    game.create<obj_effect_white_flash>(offstage, layer).time_to_destroy = frames;
}

}  // namespace ambrelo
