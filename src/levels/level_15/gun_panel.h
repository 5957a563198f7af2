// The panel that works the gun. Unlike other close-ups it leaves the room running, and it is out of the way for as long
// as a shot lasts.
#pragma once

#include "play/close_up.h"

namespace ambrelo {

/// Placed in the room; the panel is laid out below it.
struct obj_level_15_4_camera_point : Object {};

/// What the camera looks at while the panel is open.
struct obj_15_4_panel_camera_target : Object {
    void create() override;
};

struct obj_15_4_fpp_panel_controller : CloseUp {
    void step() override;
    void build() override;
    void hold_room() override;
    void release_room() override;
};

bool gun_panel_is_open(Game& game);

void add_gun_panel(Catalog& catalog);

}  // namespace ambrelo
