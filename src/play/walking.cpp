/*
 * Moves her one frame at a time: a walking state picks sprite and animation and sets hspd from the
 * marker, then finish_walk_step() corrects hspd and vspd against walls and floors, copies them to
 * hspeed and vspeed, and looks for the end of the walk. So hspd and vspd are the wish, hspeed and
 * vspeed the outcome. Falling and landing ignore the marker and handle the floor themselves. The
 * walk ends through alarms on the marker, the controller and the inventory bar, not by direct
 * removal.
 */
#include "play/walking.h"

#include "core/animation.h"
#include "core/sound.h"
#include "play/inventory.h"
#include "play/player_control.h"
#include "play/walk_controllers.h"

namespace ambrelo {
namespace {

constexpr double arrival_zone = 13;
constexpr int highest_step = 46;
constexpr double speed_that_is_a_fall = 34;
constexpr double falling_speed = 13;

bool wall_at(const Instance& walker, double dx, double dy, const Target& walls) {
    return walker.world().meeting(walker, walker.position() + Vec2{dx, dy}, walls) != nullptr;
}

void walk_as(obj_player_parent& body, std::string_view sprite) {
    scr_sprite_play(body, sprite);
    scr_player_normal_walk_logic(body);
    finish_walk_step(body);
}

void mix_both_ways(obj_player_parent& body, std::string_view one, std::string_view other, double seconds) {
    body.set_mix(one, other, seconds);
    body.set_mix(other, one, seconds);
}

void keep_idle(obj_player_parent& body) {
    if (body.animation() != "idle") body.set_animation("idle");
}

}  // namespace

void scr_player_normal_spine(obj_player_parent& body) { walk_as(body, "spr_aveth_dream_state"); }

void scr_player_normal_scaled_spine(obj_player_parent& body) {
    if (body.scr_trigger_once("load_mixed_for_spr_aveth_dream_state_scaled_up"))
        mix_both_ways(body, "move", "idle", 0.05);
    walk_as(body, "spr_aveth_dream_state_scaled_up");
}

void scr_player_normal_walk_logic(obj_player_parent& body) {
    const std::string_view footsteps = scr_player_get_current_move_sound(body.game());
    const auto* marker = body.game().first<obj_mouse_click>();
    if (!marker) {
        scr_skeleton_play(body, "idle");
        body.hspd = 0;
        return scr_player_move_sound_stop(body, footsteps);
    }
    // Inside the dead zone hspd keeps its last value. If she stands, it stays 0 and
    // scr_player_stop_at_mouse_click() lets the marker expire; if she is moving, she carries on
    // until an alarm ends the walk.
    if (at_least(std::abs(marker->x - body.x), dead_zone)) {
        body.face(marker->x);
        scr_skeleton_play(body, "move");
        body.hspd = sign(marker->x - body.x) * body.player_speed;
    }
    scr_player_move_sound_play(body, footsteps);
}

void scr_player_wheelchair_spine(obj_player_parent& body) {
    scr_sprite_play(body, "spr_aveth_wheelchair");
    if (const auto* marker = body.game().first<obj_mouse_click>()) {
        body.face(marker->x);
        if (at_least(std::abs(marker->x - body.x), dead_zone)) {
            scr_skeleton_play(body, "move");
            body.roll_wheels();
            body.hspd = sign(marker->x - body.x) * body.player_current_speed;
        }
        scr_sound_play(body.game(), "snd_wheelchair");
    } else {
        scr_skeleton_play(body, "idle");
        body.player_current_speed = body.hspd = 0;
        scr_sound_stop(body.game(), "snd_wheelchair");
    }
    finish_walk_step(body);
}

void scr_player_wheelchair_idle_sleeping_spine(obj_player_parent& body) { scr_skeleton_play(body, "idle_eyes_closed"); }

void finish_walk_step(obj_player_parent& body) {
    const double feet = body.y;
    scr_horizontal_collision_spine(body);
    // Lifted onto a step where she is going, she stands on it; gravity, tested where she still is, would pull her
    // back into it.
    if (below(body.y, feet)) {
        body.vspd = 0;
    } else {
        scr_vertical_collision_spine(body);
    }
    body.hspeed = body.hspd;
    body.vspeed = body.vspd;
    scr_player_stop_at_mouse_click(body);
}

// Standing, she overlaps the floor by a pixel; hence the test one pixel up.
bool runs_into(Instance& walker, double hspd, const Target& walls) {
    if (!wall_at(walker, hspd, -1, walls)) return false;
    // Tries ever higher positions and takes the first free one, up to 46 pixels. With a ledge that
    // is cleared at 10, y goes from 200 to 190 and hspd stays as it was, so the caller still moves
    // ahead.
    for (int lift = 0; lift <= highest_step; ++lift) {
        if (wall_at(walker, hspd, -lift, walls)) continue;
        walker.y -= lift;
        return false;
    }
    const int way = sign(hspd);
    for (int step = 0; step < std::abs(hspd) && !wall_at(walker, way, 0, walls); ++step) walker.x += way;
    return true;
}

bool drop_onto(Instance& walker, double vspd, const Target& floors) {
    // A vspd of 0 or less lands nowhere. The drop goes pixel by pixel to the first position that
    // meets the floor, which leaves the overlap that runs_into() allows for; a walker already
    // there does not move, but the result is still true.
    if (!above(vspd, 0) || !wall_at(walker, 0, vspd, floors)) return false;
    for (int step = 0; step < vspd && !wall_at(walker, 0, 0, floors); ++step) walker.y += 1;
    return true;
}

void scr_horizontal_collision_spine(obj_player_parent& body) {
    if (runs_into(body, body.hspd, any<obj_wall_parent>)) body.hspd = 0;
}

void scr_vertical_collision_spine(obj_player_parent& body) {
    // Gravity is added even on the ground, because drop_onto() needs a vspd above 0 to find the
    // floor; settle_on_floor() then clears it. So vspd builds up just in an unbroken drop: with a
    // grav of 2 it reaches 34 after 17 frames, and the next frame switches to falling.
    if (below(body.vspd, speed_that_is_a_fall)) {
        body.vspd += body.grav;
    } else {
        body.state = player_state::falling;
    }
    settle_on_floor(body);
}

bool settle_on_floor(obj_player_parent& body) {
    if (!drop_onto(body, body.vspd, any<obj_wall_parent>)) return false;
    body.vspd = 0;
    return true;
}

double scr_player_gravity(obj_player_parent& body, double gravity, double cap) {
    body.grav = gravity;
    if (below(body.vspd, cap)) body.vspd += gravity;
    settle_on_floor(body);
    return body.vspeed = body.vspd;
}

void scr_player_stop_at_mouse_click(obj_player_parent& body) {
    const auto* marker = body.game().first<obj_mouse_click>();
    auto* controller = body.game().first<obj_normal_movement_mouse_controller>();
    // Two ways to finish: within 13 pixels of the marker the controller's alarm is set, and an
    // hspeed of 0, from a wall or from standing, lets the marker expire.
    if (marker && controller && at_most(std::abs(marker->x - body.x), arrival_zone)) controller->end_walk.set(1);
    if (body.hspeed == 0) scr_destroy_mouse_click(body);
}

void scr_destroy_mouse_click(obj_player_parent& body) {
    for (auto* marker : body.game().all<obj_mouse_click>()) {
        marker->expire.set(1);
        // Inside the loop, so that standing about without a marker does not empty the hand.
        if (auto* bar = body.game().first<obj_inventory>()) bar->empty_hand.set(1);
    }
}

void scr_player_falling_spine(obj_player_parent& body) {
    body.hspeed = 0;
    scr_sprite_play(body, "spr_aveth_falling");
    scr_skeleton_play(body, "falling");
    scr_player_move_sound_stop(body, scr_player_get_current_move_sound(body.game()));
    // Set anew in each falling frame, so she drops at a steady 13 and does not speed up.
    body.vspd = falling_speed;
    if (settle_on_floor(body)) {
        body.game().log("floor touched - changing state to landing!");
        mix_both_ways(body, "falling", "landing", body.spine_transition_speed);
        body.state = player_state::landing;
    }
    body.vspeed = body.vspd;
}

void scr_player_falling_end_spine(obj_player_parent& body) {
    body.hspeed = 0;
    if (body.animation() != "landing") {
        body.after(1, [&body] { body.game().sounds.sound_start("snd_aveth_touching_floor", false); });
        body.set_animation("landing");
    }
    scr_skeleton_attachment_disable(body, "images/Aveth_dream_shadow");
    body.vspd = falling_speed;
    settle_on_floor(body);
    body.vspeed = body.vspd;

    if (!scr_skeleton_end_event(body, "landing")) return;
    body.set_sprite("spr_aveth_dream_state");
    body.state = player_state::walk;
    mix_both_ways(body, "move", "idle", body.spine_transition_speed);
    body.set_animation("idle");
}

void scr_no_gravity_spine(obj_player_parent& body) {
    scr_sound_stop(body.game(), "snd_wheelchair");
    keep_idle(body);
}

void scr_no_gravity_running(obj_player_parent& body) {
    scr_sound_play(body.game(), scr_player_get_current_move_sound(body.game()));
}

void scr_player_move_sound_play(obj_player_parent& body, std::string_view sound) {
    // After a stop the clock has to run down first. From 3, three calls bring it to 0 while the
    // sound is silent, and the fourth starts the sound.
    if (body.player_is_now_running_run_sound_clock <= 0) {
        scr_sound_play(body.game(), sound);
    } else if (!body.game().sounds.sound_is_playing(sound)) {
        --body.player_is_now_running_run_sound_clock;
    }
}

void scr_player_move_sound_stop(obj_player_parent& body, std::string_view sound) {
    // A sound that is already silent leaves the clock alone, so idle frames do not refill it, and
    // a walk broken off during the delay keeps what has run down.
    if (!body.game().sounds.sound_is_playing(sound)) return;
    body.player_is_now_running_run_sound_clock = obj_player_parent::player_is_now_running_run_sound_delay;
    scr_sound_stop(body.game(), sound);
}

}  // namespace ambrelo
