/*
 * Works out one frame of a state per call: it picks the sprite and animation, then the speeds. The
 * crouching and crawling states mostly leave their speed in `hspd` for `finish_walk_step`, while
 * the flights write `hspeed` and `vspeed` themselves. Where she heads is read from a marker in the
 * room, of a different type for crawling, running on the spot and the globe. Two states end
 * themselves: the start of a crawl leads to crawling, and the end of the kite flight to falling.
 */
#include "play/player_states.h"

#include "core/animation.h"
#include "core/sound.h"
#include "play/globe.h"
#include "play/player_control.h"
#include "play/walk_controllers.h"
#include "play/walking.h"

namespace ambrelo {
namespace {

struct obj_2_0_flying_kite : Object {};

void get_down(obj_player_normal& body) {
    scr_sprite_play(body, "spr_aveth_crouch");
    // The sprite is asked for every frame, the mixes are set up once.
    if (!body.scr_trigger_once("mix_load_for_spr_aveth_crouch")) return;
    constexpr double quick = 0.05;
    body.set_mix("crouch", "crouch_idle", quick);
    body.set_mix("crouch", "crouch_move", quick);
    body.set_mix("crouch_idle", "crouch_move", quick);
    body.set_mix("crouch_move", "crouch_idle", quick);
}

/// Her legs go toward the marker, or rest without one, while she herself stays where she is.
void tread(obj_player_normal& body, const Instance* marker, double least_distance) {
    Game& game = body.game();
    scr_sprite_play(body, "spr_aveth_dream_state");
    // A marker nearer than `least_distance` takes neither branch, so her animation, facing and
    // sound stay as they were.
    if (!marker) {
        scr_skeleton_play(body, "idle");
        scr_sound_stop(game, scr_player_get_current_move_sound(game));
    } else if (at_least(std::abs(marker->x - body.x), least_distance)) {
        scr_skeleton_play(body, "move");
        body.face(marker->x);
        scr_sound_play(game, scr_player_get_current_move_sound(game));
    }
    scr_horizontal_collision_spine(body);
    scr_vertical_collision_spine(body);
}

}  // namespace

void scr_player_static_run(obj_player_normal& body) {
    // Both are cleared, or speed from an earlier state would carry her off the spot. The distance
    // of 0 below lets any marker set her running.
    body.hspd = body.hspeed = 0;
    tread(body, body.game().first<obj_mouse_click_static>(), 0);
}

void scr_player_crouch(obj_player_normal& body) {
    scr_sprite_play(body, "spr_aveth_dream_state");
    scr_skeleton_play(body, "crouch");
    // Holds the pose once she is down; the state itself does not change.
    if (scr_skeleton_end_event(body, "crouch")) scr_skeleton_frame_set_current_still(body);
    finish_walk_step(body);
}

void scr_player_crawl_start(obj_player_normal& body) {
    get_down(body);
    // Repeated each frame, so a tap made while she is getting down does not send her crawling.
    scr_player_stop(body.game());
    scr_skeleton_play(body, "crouch");
    scr_skeleton_end_set_state(body, "crouch", player_state::crawl);
    finish_walk_step(body);
}

void scr_player_crawl(obj_player_normal& body) {
    get_down(body);
    if (const auto* marker = body.game().first<obj_mouse_click>()) {
        body.face(marker->x);
        if (at_least(std::abs(marker->x - body.x), dead_zone)) {
            scr_skeleton_play(body, "crouch_move");
            // A third of her walk: 9 becomes 3 a step.
            body.hspd = sign(marker->x - body.x) * body.player_speed / 3;
        }
    } else {
        scr_skeleton_play(body, "crouch_idle");
        body.hspd = 0;
    }
    finish_walk_step(body);
}

void scr_player_crawl_static(obj_player_normal& body) {
    get_down(body);
    scr_player_look_left(body.game());
    scr_skeleton_play(body, "crouch_idle");
    scr_sound_stop(body.game(), scr_player_get_current_move_sound(body.game()));
    body.hspeed = body.vspeed = 0;
}

void scr_player_landing_spine(obj_player_normal& body) {
    constexpr double drop_speed = 15;
    body.vspd = drop_speed;
    settle_on_floor(body);
    // Copied after `settle_on_floor`, so that whatever it does to `vspd` counts.
    body.vspeed = body.vspd;
}

void scr_player_flying_2_0(obj_player_normal& body) {
    constexpr double flight_speed = 9;
    scr_sprite_play(body, "spr_aveth_dream_kite");
    scr_skeleton_play(body, "flight");
    body.hspeed = flight_speed;
    body.vspeed = 0;
}

void scr_player_flying_end(obj_player_normal& body) {
    constexpr double glide_speed = 7, braking = 0.1, brakes_at_frame = 100;
    constexpr Vec2 kite_offset{-15, 15};
    scr_sprite_play(body, "spr_aveth_dream_kite_end");
    scr_skeleton_play(body, "flight");
    body.game().log("{}", body.image_index);
    // The last frame. Leaving the state in the same step keeps it from making a second kite.
    if (at_least(body.image_index, body.image_count() - 1)) {
        body.state = player_state::falling;
        body.game().create<obj_2_0_flying_kite>(body.position() + kite_offset, layers::player);
    }
    // She glides at 7 up to frame 100, then loses 0.1 a step, which takes about 70 steps to stop
    // her. `fly_hspd` carries the speed from one step to the next.
    if (at_most(body.image_index, brakes_at_frame)) {
        body.fly_hspd = glide_speed;
    } else if (above(body.hspeed, 0)) {
        body.fly_hspd -= braking;
    }
    body.hspeed = body.fly_hspd;
    body.vspeed = 0;
}

void scr_player_globe_movement_spine(obj_player_normal& body) {
    constexpr double least_distance = 45;
    // A marker 30 away changes nothing, one 60 away sets her legs going.
    tread(body, body.game().first<obj_mouse_click_globe>(), least_distance);
}

}  // namespace ambrelo
