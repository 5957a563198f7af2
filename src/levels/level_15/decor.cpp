/*
 * Sends the eyes in the walls to and fro through a list of stops and drifts strips of fog to the
 * left. RovingEye::step runs the cycle of rest and travel and leaves it to its subclasses whether
 * a stop is a place or an angle. A strip moves as it is drawn and removes itself in its step,
 * while feed_fog adds links on the right.
 */
#include "levels/level_15/decor.h"

#include "core/movement.h"

namespace ambrelo {

void RovingEye::step() {
    switch (state) {
        case at_first: return rest(0, "wait_before_starting", going, 1);
        case at_last: return rest(last_stop(), "wait_before_going_back", returning, last_stop());
        case going:
            // With three stops the index goes 1, 2, 3 and the eye rests. On the way back it goes
            // 2, 1, 0, -1.
            if (current_move_index > last_stop()) {
                state = at_last;
            } else if (head_for(current_move_index)) {
                ++current_move_index;
            }
            break;
        case returning:
            if (current_move_index < 0) {
                state = at_first;
            } else if (head_for(current_move_index)) {
                --current_move_index;
            }
            break;
    }
}

void RovingEye::rest(int stop, std::string_view wait_key, int next_state, int next_stop) {
    rest_on(stop);
    if (!scr_wait(break_time, wait_key)) return;
    // Clears the count so that the next rest at this end lasts its full time too.
    scr_wait_reset(wait_key);
    state = next_state;
    current_move_index = next_stop;
}

bool obj_15_moving_eye_parent::head_for(int stop) { return scr_move_go_to_cords(*this, positions[stop], move_speed); }

bool obj_15_rotating_eye_parent::head_for(int stop) {
    return state == going ? scr_move_rotate_to_angle_counter_clockwise(*this, angles[stop], move_speed)
                          : scr_move_rotate_to_angle_clockwise(*this, angles[stop], move_speed);
}

void add_moving_eye(Catalog& catalog, std::string_view name, std::vector<Vec2> positions, double move_speed,
                    int break_time) {
    catalog.add_as<obj_15_moving_eye_parent>(name, std::move(positions), move_speed, break_time);
}

void add_rotating_eye(Catalog& catalog, std::string_view name, std::vector<double> angles, double move_speed,
                      int break_time) {
    catalog.add_as<obj_15_rotating_eye_parent>(name, std::move(angles), move_speed, break_time);
}

void FogStrip::step() {
    if (x + sprite()->box.right < 0) destroy();
}

void FogStrip::draw(Canvas& canvas) {
    x -= drift;
    canvas.sprite(*sprite(), 0, position(), look());
}

void feed_fog(Game& game, std::string_view strip, double beyond_edge) {
    const double edge = game.room().size.width;
    // The probe is one pixel outside the room, so a new link is added before a gap can come into
    // view.
    if (!game.instance_at({edge + 1, 0}, strip)) game.create(strip, {edge + beyond_edge, 0}, "Foreground_move");
}

}  // namespace ambrelo
