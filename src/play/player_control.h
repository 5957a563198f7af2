// How rooms move, turn, stop and change Aveth, whichever body she is in. Without a body these do nothing.
#pragma once

#include <optional>

#include "play/player.h"

namespace ambrelo {

/// Null in a room without her.
inline obj_player_parent* aveth(Game& game) { return game.first<obj_player_parent>(); }

// Place and facing.
void scr_player_look_left(Game& game);
void scr_player_look_right(Game& game);
void scr_player_set_x(Game& game, double x);
void scr_player_set_y(Game& game, double y);
void place_aveth(Game& game, Vec2 feet);
std::optional<double> scr_player_get_x(Game& game);
std::optional<double> scr_player_get_y(Game& game);

// Walking.
/// Call every frame; true once she is within 10 pixels.
bool scr_player_go_to_x(Game& game, double x);
/// Within 30, for a fast walk.
bool scr_player_go_to_x_wide(Game& game, double x);
/// Removes every walk marker, and stops her if there was one.
void scr_player_stop(Game& game);
bool scr_player_is_moving_check(Game& game);
std::optional<double> scr_player_get_default_speed(Game& game);
void scr_player_set_speed(Game& game, double speed);
void scr_player_set_gravity(Game& game, double gravity);

// States.
void set_player_state(Game& game, int state);
/// Each of these two also makes the walk controller that it needs.
void scr_player_normal_walk_state_set(Game& game);
void scr_player_static_run_state_set(Game& game);
inline void scr_player_falling_state_set(Game& game) { set_player_state(game, player_state::falling); }
inline void scr_player_crawling_start_state_set(Game& game) { set_player_state(game, player_state::crawl_start); }
inline void scr_player_crawling_state_set(Game& game) { set_player_state(game, player_state::crawl); }
inline void scr_player_crawling_static_state_set(Game& game) { set_player_state(game, player_state::crouched_still); }
inline void scr_player_normal_scaled_up(Game& game) { set_player_state(game, player_state::scaled_up_walk); }

using PlayerScene = void (*)(obj_player_normal&);
/// Puts her into one of the states that are scenes; `scene` is that state's step. The change stops her, once: a scene
/// tests no walls, so any speed she came with would carry her through them.
void start_player_scene(Game& game, int state, PlayerScene scene);
inline void scr_player_attack_umbrella_state_set(Game& game, PlayerScene scene) {
    start_player_scene(game, player_state::umbrella_attack, scene);
}

// Bodies. The new one starts afresh where the old one stood.
void scr_player_force_awake_mode(Game& game);
void scr_player_force_dream_mode(Game& game);

// Looks.
/// Keeps the way she faces.
void scr_player_set_scale(Game& game, double scale);
void scr_player_set_image_xscale(Game& game, double xscale);
void scr_player_set_image_yscale(Game& game, double yscale);
/// Her speed changes with her size, and she faces as the caller does.
void scr_change_player_size(const Object& self, double size);
void scr_player_hide(Game& game);
void scr_player_show(Game& game);
void scr_player_shadow_set_default(Game& game);
void scr_player_shadow_set_disabled(Game& game);

// Her sounds.
void scr_set_current_steps_sound(Game& game, StepsSound sound);
std::string_view scr_player_get_current_move_sound(const Game& game);
void scr_player_stop_all_move_sounds(Game& game);

// Things that go by where she is.
bool scr_instance_meeting_player(const Instance& self);
bool scr_instance_meeting_player(Game& game, const Target& target);
/// Call every frame: a loop that is heard only within the caller's width, and loudest at its centre.
void scr_audio_effect_mask(const Object& self, std::string_view sound);
/// Call every frame: slides past her while she runs on the spot.
void scr_move_with_player_static_run(Object& self);

}  // namespace ambrelo
