// The turning globe and the spiral stair of the earlier episodes, which have ways of walking all their own.
#pragma once

#include "play/tap_icon.h"
#include "play/walk_controllers.h"

namespace ambrelo {

struct obj_3_0_globe : Object {};
struct obj_player_on_spiral : Object {};
/// Where spiral markers are refused.
struct obj_stop_mouse_middlegrund : Object {};

/// Turns the globe until the marker is under Aveth.
struct obj_globe_movement_mouse_controller : WalkController {
    double rotate_speed = 0;

    void create() override;
    void begin_step() override;
};

struct obj_mouse_click_globe : obj_mouse_click_parent {
    double distance = 0, dir = 0;

    void create() override;
    void step() override;
};

struct obj_spiral_movement_mouse_controller : WalkController {
    void begin_step() override;
};

struct obj_mouse_click_spiral : obj_mouse_click_parent {
    enum class Way { up, down } direction_on_spiral = Way::up;

    void create() override;
    void step() override;
};

/// A place on the globe: radii, the angle round it, and a further turn of the thing itself.
struct GlobeSeat {
    double pos_globe_x = 0, pos_globe_y = 0, pos_on_globe = 0, image_angle_align = 0;

    void ride(Instance& rider, double radius_factor) const;
};

/// A hotspot that rides on the globe.
struct obj_globe_object_parent : Hotspot, GlobeSeat {
    void create() override;
    void step() override;
};

/// A hotspot on the globe has two icons, on opposite sides, and they act at once.
void scr_mobile_interact_globe_icon(Hotspot& hotspot);

}  // namespace ambrelo
