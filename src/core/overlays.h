// Fades and flashes: one-pixel tiles stretched over the view. They count drawn frames, not steps.
#pragma once

#include "core/object.h"

namespace ambrelo {

struct Overlay : Object {
    void draw(Canvas& canvas) override;
};

/// Covers the view, as large as it is at each draw (width_view, height_view), and stays until the room ends.
struct obj_fade_in : Overlay {
    double fade_speed = 0.01;
    bool fade_in_done = false;

    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;
};

/// Uncovers the view and goes.
struct FadeOut : Overlay {
    double fade_speed = 0;
    int fade_in_delay = 0;

    void step() override;
    void draw(Canvas& canvas) override;
};

/// Opens every level room. Close-ups and the diary wait until it is gone.
struct obj_fade_out : FadeOut {
    void create() override;
};

struct obj_fade_out_white_slow : FadeOut {
    void create() override;
};

/// Also switches the cursor off. Nothing while a fade-in exists.
void scr_fade_in_start(Game& game);
bool scr_is_fade_in_done(Game& game);
void scr_fast_fade_out(Game& game);
/// Takes the place of any fast fade-out.
void scr_fade_out_white_slow(Game& game);
/// Call every frame: true once, when the slow white fade that the caller has seen is gone.
bool scr_fade_out_white_done(Object& self);
/// White within four frames, and clear again within two seconds.
void scr_white_boom(Game& game);
void scr_effect_flash_white(Game& game, int frames, std::string_view layer);

}  // namespace ambrelo
