/*
 * Looks up the room's body afresh through `aveth` on each call and then reads or changes it
 * directly, so no pointer is held across a change of body. Plain fields go through the `set` and
 * `get` templates, while states go through the body's own state call. Walking is asked for
 * indirectly: a click marker is left in the room, and the state that runs each frame heads for it.
 * Stopping therefore means removing the markers as well as the speed.
 */
#include "play/player_control.h"

#include "core/instances.h"
#include "core/sound.h"
#include "play/walk_controllers.h"

namespace ambrelo {
namespace {

template <class Field, class Owner, class Value>
void set(Game& game, Field Owner::*field, Value value) {
    if (auto* body = aveth(game)) body->*field = value;
}

// An empty result means there is no body, which a caller can tell apart from a real 0.
template <class Owner>
std::optional<double> get(Game& game, double Owner::*field) {
    const auto* body = aveth(game);
    return body ? std::optional(body->*field) : std::nullopt;
}

// `way` is -1 or 1. At scale 0.5, looking left gives an `xscale` of -0.5, so turning keeps her
// size.
void look(Game& game, int way) {
    if (auto* body = aveth(game)) body->xscale = way * body->scale;
}

// Arrival is tested before the marker is made, so a walk that is over does not start again. With
// her at 100, a target of 108 and a limit of 10, the distance of 8 returns true at once. Without a
// body it stays false, and a caller that waits for true goes on waiting.
bool go_to_x(Game& game, double x, double near_enough) {
    const auto* body = aveth(game);
    if (!body) return false;
    if (below(std::abs(body->x - x), near_enough)) return true;
    scr_instance_create_layer_single<obj_mouse_click>(game, {x, body->y}, layers::gui);
    return false;
}

// The old body goes last because its position places the new one. If there is no `From`, nothing
// is made, so a repeated call does not add a second body.
template <class From, class To>
void swap_body(Game& game) {
    const From* old = game.first<From>();
    if (!old) return;
    scr_instance_create_layer_single<To>(game, old->position(), layers::player);
    game.destroy(any<From>);
}

}  // namespace

void scr_player_look_left(Game& game) { look(game, -1); }
void scr_player_look_right(Game& game) { look(game, 1); }
void scr_player_set_x(Game& game, double x) { set(game, &Instance::x, x); }
void scr_player_set_y(Game& game, double y) { set(game, &Instance::y, y); }
std::optional<double> scr_player_get_x(Game& game) { return get(game, &Instance::x); }
std::optional<double> scr_player_get_y(Game& game) { return get(game, &Instance::y); }

void place_aveth(Game& game, Vec2 feet) {
    scr_player_set_x(game, feet.x);
    scr_player_set_y(game, feet.y);
}

bool scr_player_go_to_x(Game& game, double x) { return go_to_x(game, x, 10); }
bool scr_player_go_to_x_wide(Game& game, double x) { return go_to_x(game, x, 30); }

void scr_player_stop(Game& game) {
    // Speed that came from something other than a marker is left alone here.
    if (!scr_mouse_click_check(game)) return;
    game.destroy(any<obj_mouse_click_parent>);
    if (auto* body = aveth(game)) scr_instance_stop(*body);
}

// Only horizontal speed counts: a straight fall is not moving.
bool scr_player_is_moving_check(Game& game) { return get(game, &Instance::hspeed).value_or(0) != 0; }
std::optional<double> scr_player_get_default_speed(Game& game) { return get(game, &obj_player_parent::player_speed); }
void scr_player_set_speed(Game& game, double speed) { set(game, &obj_player_parent::player_speed, speed); }
void scr_player_set_gravity(Game& game, double gravity) { set(game, &obj_player_parent::grav, gravity); }

void set_player_state(Game& game, int state) {
    if (auto* body = aveth(game)) body->scr_skeleton_state_set(state);
}

void scr_player_normal_walk_state_set(Game& game) {
    set_player_state(game, player_state::walk);
    scr_instance_create_controller<obj_normal_movement_mouse_controller>(game);
}

void scr_player_static_run_state_set(Game& game) {
    set_player_state(game, player_state::static_run);
    scr_instance_create_controller<obj_static_run_mouse_controller>(game);
}

void start_player_scene(Game& game, int state, PlayerScene scene) {
    auto* body = game.first<obj_player_normal>();
    // Asking again for the state she is in changes nothing, not even `scene`, so a repeated call
    // does not restart it.
    if (!body || body->state == state) return;
    game.destroy(any<obj_mouse_click_parent>);
    // `hspd` and `vspd` are cleared too, since they are what becomes `hspeed` and `vspeed`.
    body->hspd = body->vspd = 0;
    scr_instance_stop(*body);
    // Set before the state, so that the state never begins with an older scene's step.
    body->scene = scene;
    body->scr_skeleton_state_set(state);
}

// The override names the other mode; all that it changes is the frame of the inventory bar.
void scr_player_force_awake_mode(Game& game) {
    game.flags.g_override_room_mode = LevelMode::dream;
    swap_body<obj_player_normal, obj_player_wheelchair>(game);
}

void scr_player_force_dream_mode(Game& game) {
    game.flags.g_override_room_mode = LevelMode::awake;
    swap_body<obj_player_wheelchair, obj_player_normal>(game);
}

void scr_player_set_scale(Game& game, double scale) {
    auto* body = aveth(game);
    if (!body || same(body->scale, scale)) return;
    body->scale = body->yscale = scale;
    // Facing left at -1, a new scale of 0.5 gives -0.5.
    body->xscale = std::copysign(scale, body->xscale);
}

void scr_player_set_image_xscale(Game& game, double xscale) { set(game, &Instance::xscale, xscale); }
void scr_player_set_image_yscale(Game& game, double yscale) { set(game, &Instance::yscale, yscale); }

void scr_change_player_size(const Object& self, double size) {
    auto* body = aveth(self.game());
    if (!body) return;
    body->scale = body->yscale = size;
    // Multiplied, not set: a speed of 9 and a size of 0.5 give 4.5, and a second such call gives
    // 2.25.
    body->player_speed *= size;
    body->xscale = size * self.xscale;
}

void scr_player_hide(Game& game) { set(game, &Instance::visible, false); }
void scr_player_show(Game& game) { set(game, &Instance::visible, true); }
void scr_player_shadow_set_default(Game& game) { set(game, &obj_player_parent::shadow_state_current, Shadow::shown); }
void scr_player_shadow_set_disabled(Game& game) { set(game, &obj_player_parent::shadow_state_current, Shadow::hidden); }

void scr_set_current_steps_sound(Game& game, StepsSound sound) {
    if (game.flags.g_steps_sound == sound) return;
    // The states stop only the sound that the flag names, so the old one would play on after the
    // change.
    scr_player_stop_all_move_sounds(game);
    game.flags.g_steps_sound = sound;
}

std::string_view scr_player_get_current_move_sound(const Game& game) {
    if (game.flags.g_steps_sound == StepsSound::wheelchair) return "snd_wheelchair";
    return game.flags.g_steps_sound == StepsSound::grass ? "snd_steps_grass" : "snd_hard_steps";
}

// Must list each name that `scr_player_get_current_move_sound` can return.
void scr_player_stop_all_move_sounds(Game& game) {
    for (const char* sound : {"snd_wheelchair", "snd_hard_steps", "snd_steps_grass"}) scr_sound_stop(game, sound);
}

bool scr_instance_meeting_player(const Instance& self) {
    return scr_instance_meeting_obj(self, any<obj_player_parent>) != nullptr;
}

bool scr_instance_meeting_player(Game& game, const Target& target) {
    return aveth(game) && scr_instance_meeting_obj(*aveth(game), target);
}

void scr_audio_effect_mask(const Object& self, std::string_view sound) {
    Game& game = self.game();
    const double margin = self.sprite_size().x / 2;
    // Without a body the distance equals the margin, which counts as out of range and silences the
    // sound.
    const double distance = aveth(game) ? std::abs(aveth(game)->x - self.x) : margin;
    if (below(distance, margin)) {
        // With a margin of 200 and her 50 away, the volume is 0.75 of the sound level.
        scr_audio_set_volume(game, sound, (1 - distance / margin) * sound_level(game));
        scr_sound_play(game, sound);
    } else {
        scr_sound_stop(game, sound);
        // Puts back the volume that the fading lowered.
        scr_audio_set_volume(game, sound, sound_level(game));
    }
}

void scr_move_with_player_static_run(Object& self) {
    const auto* body = aveth(self.game());
    const auto* marker = self.game().first<obj_mouse_click_static>();
    if (!body || !marker || body->state != player_state::static_run) return;
    // With the marker to her right and a speed of 9, `self` moves 9 to the left.
    scr_instance_set_x(self, self.x + (marker->x > body->x ? -body->player_speed : body->player_speed));
}

}  // namespace ambrelo
