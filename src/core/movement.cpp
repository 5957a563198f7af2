/*
 * Steers instances in small steps: a call compares the present speed, angle or position with a
 * goal and changes it by one step at most, so handlers repeat the call frame after frame. Helpers
 * that need only present values take an Instance. Those that must remember something between calls
 * take an Object and keep it there under fixed names, so two uses of one such helper on the same
 * object share that memory.
 */
#include "core/movement.h"

#include <utility>

namespace ambrelo {
namespace {

// From 0 toward 1 by 0.4 this gives 0.4, 0.8, 1.2 and then 0.8 again, swinging around the target.
double stepped_toward(double value, double target, double step) { return value + sign(target - value) * step; }

constexpr double usual_turn = 4;

/// A step of 0 would never arrive, so it stands for the usual one.
double turn_step(double step) { return step == 0 ? usual_turn : step; }

enum class Edge { start, end };

/// The speed of the test's previous call is kept under its own name, so that the four tests do not disturb each other.
bool motion_event(Object& self, std::string_view name, std::string_view previous_hspeed, int way, Edge edge) {
    // On the first call the memo starts as the present speed, so a thing already moving reports no
    // start.
    const bool was_moving = sign(std::exchange(self.memo(previous_hspeed, self.hspeed), self.hspeed)) == way;
    const bool is_moving = sign(self.hspeed) == way;
    // A jump from 3 to -3 ends the motion to the right and starts the one to the left on the same
    // frame.
    const bool happened = was_moving != is_moving && is_moving == (edge == Edge::start);
    if (happened) self.game().log("{} = true", name);
    return happened;
}

}  // namespace

void scr_move_hspeed_acc(Instance& self, double target, double step) {
    self.hspeed = stepped_toward(self.hspeed, target, step);
}

void scr_move_vspeed_acc(Instance& self, double target, double step) {
    self.vspeed = stepped_toward(self.vspeed, target, step);
}

void scr_move_speed_acc(Instance& self, double target, double step) {
    scr_move_set_speed(self, stepped_toward(self.speed(), target, step));
}

void scr_move_fall_down(Instance& self, double gravity, double maximum) {
    // The test comes before the addition, so the last step may pass the maximum by less than one
    // gravity.
    if (below(self.vspeed, maximum)) self.vspeed += gravity;
}

bool scr_move_moving_right_start_event(Object& self) {
    return motion_event(self, __func__, "scr_move_previous_hspeed_right_start", 1, Edge::start);
}
bool scr_move_moving_right_end_event(Object& self) {
    return motion_event(self, __func__, "scr_move_previous_hspeed_right_end", 1, Edge::end);
}
bool scr_move_moving_left_start_event(Object& self) {
    return motion_event(self, __func__, "scr_move_previous_hspeed_left_start", -1, Edge::start);
}
bool scr_move_moving_left_end_event(Object& self) {
    return motion_event(self, __func__, "scr_move_previous_hspeed_left_end", -1, Edge::end);
}

bool scr_move_go_to_cords(Instance& self, Vec2 point, double speed) {
    const Vec2 way = point - self.position();
    if (above(way.length(), speed)) {
        self.set_motion(speed, way.direction());
        return false;
    }
    // Stopped first, or the old speed would carry it off the point after the step.
    scr_move_set_speed(self, 0);
    self.move_to(point);
    return true;
}

bool scr_move_rotate_to_angle_clockwise(Instance& self, double angle, double step) {
    // Tested before turning: from 0 to 10 by 4 the angle goes 4, 8, 12, and the fourth call
    // returns true with 12 left as it is.
    if (at_least(self.angle, angle)) return true;
    self.angle += turn_step(step);
    return false;
}

bool scr_move_rotate_to_angle_counter_clockwise(Instance& self, double angle, double step) {
    if (at_most(self.angle, angle)) return true;
    self.angle -= turn_step(step);
    return false;
}

void scr_move_float_up_down_rand(Object& self, double range, double top_speed, double step, double jitter) {
    if (self.scr_trigger_once(__func__)) scr_move_vspeed_acc(self, top_speed, top_speed);
    const double top = self.memo("scr_move_float_up_down_float_var", self.y);
    // The jitter is drawn anew on every call, so the turning heights shift while it floats.
    // Between them the speed stays as it is.
    const double upper_turn = top + self.game().random.real(jitter);
    const double lower_turn = top + range + self.game().random.real(jitter);
    if (at_least(self.y, lower_turn)) {
        scr_move_vspeed_acc(self, -top_speed, step);
    } else if (at_most(self.y, upper_turn)) {
        scr_move_vspeed_acc(self, top_speed, step);
    }
}

}  // namespace ambrelo
