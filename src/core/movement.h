// Moving from a step handler. These set an instance's speeds; the world adds them to its position after the step.
#pragma once

#include "core/object.h"

namespace ambrelo {

inline void scr_move_hspeed(Instance& self, double speed) { self.hspeed = speed; }
inline void scr_move_vspeed(Instance& self, double speed) { self.vspeed = speed; }
inline void scr_move_set_speed(Instance& self, double speed) { self.set_motion(speed, self.direction()); }

/// One step toward the target, without stopping at it: choose a target that is a whole number of steps away.
void scr_move_hspeed_acc(Instance& self, double target, double step);
void scr_move_vspeed_acc(Instance& self, double target, double step);
void scr_move_speed_acc(Instance& self, double target, double step);

void scr_move_fall_down(Instance& self, double gravity, double maximum);
/// The first call fixes the gravity for good.
inline void scr_move_set_gravity(Object& self, double gravity) { self.vspeed += self.memo("grav", gravity); }

inline void scr_move_look_right(Instance& self) { self.xscale = std::abs(self.xscale); }
inline void scr_move_look_left(Instance& self) { self.xscale = -std::abs(self.xscale); }

inline bool scr_move_moving_right_check(const Instance& self) { return above(self.hspeed, 0); }
inline bool scr_move_moving_left_check(const Instance& self) { return below(self.hspeed, 0); }
/// For anything with an `active` flag: it is on only while the thing stands still.
void scr_move_moving_mark_inactive(auto& self) { self.active = same(self.speed(), 0); }

/// True on the call at which the motion begins or ends; call them every frame.
bool scr_move_moving_right_start_event(Object& self);
bool scr_move_moving_right_end_event(Object& self);
bool scr_move_moving_left_start_event(Object& self);
bool scr_move_moving_left_end_event(Object& self);
inline bool scr_move_right_at_x_event(const Instance& self, double x) { return at_least(self.x, x); }

/// Call every frame; true on the call that puts it exactly on the point.
bool scr_move_go_to_cords(Instance& self, Vec2 point, double speed);
inline bool scr_move_go_to_x(Instance& self, double x, double speed) {
    return scr_move_go_to_cords(self, {x, self.y}, speed);
}
inline bool scr_move_go_to_y(Instance& self, double y, double speed) {
    return scr_move_go_to_cords(self, {self.x, y}, speed);
}

inline void scr_move_rotate_counter_clockwise(Instance& self, double degrees) { self.angle += degrees; }
/// Raises the angle; true on a call that finds it there or beyond. A `step` of 0 is the default.
bool scr_move_rotate_to_angle_clockwise(Instance& self, double angle, double step = 4);
/// Lowers it likewise.
bool scr_move_rotate_to_angle_counter_clockwise(Instance& self, double angle, double step = 4);

/// Bobs between where it first stood and `range` below, turning up to `jitter` later.
void scr_move_float_up_down_rand(Object& self, double range, double top_speed, double step, double jitter);

}  // namespace ambrelo
