// A fight that cannot be won: she floats down on the umbrella, holds it up, and the worm strikes. Each gives the other
// its cues.
#pragma once

#include "levels/patterns.h"

namespace ambrelo {

struct obj_15_6_worm : Hotspot {
    enum { waiting, rising, looming, attacking, dying, collapsing, fading };

    static constexpr Vec2 lair{568, 1249.6};

    void create() override;
    void step() override;
    void key_pressed(Key key) override;
    // scr_obj_15_6_worm_click: the worm does nothing when tapped.
    void click() override { bare_handed(game()); }

    /// With the camera on it.
    void rise();

private:
    void play_intro();
    void run_state();
};

/// Her steps in the scene, as kept in `umbrella_state`.
namespace umbrella_step {
enum : int { jumping_off, falling, landing, blocking, flinching, held };
}

void scr_player_umbrella(obj_player_normal& body);

}  // namespace ambrelo
