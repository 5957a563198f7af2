// The gun of room 15_4. It shoots balls of thread that open in flight; an open one that meets a pupil at the eyes' own
// depth stays there as a web.
#pragma once

#include "core/object.h"

namespace ambrelo {

struct obj_15_4_gun : Object {
    enum State { idle, aiming, firing, recoiling, returning };

    void create() override;
    void step() override;

private:
    /// One step toward a facing, a height and a depth; true once it has all three.
    bool travel_to(int facing, int height, int distance);
    bool scr_15_4_direction_gun_logic();
    bool scr_15_4_move_gun_logic();
    bool scr_15_4_gun_depth_logic(double step = 0);
};

bool gun_is_idle(Game& game);
/// Sets the key of each eye whose five pupils are all under webs.
void check_eyes(Game& game);

void add_gun(Catalog& catalog);

}  // namespace ambrelo
