// Following the walk marker over floors and against walls: what every state that moves Aveth is built from.
#pragma once

#include "play/player.h"

namespace ambrelo {

/// Nearer than this to the marker, she neither turns nor sets off.
inline constexpr double dead_zone = 5;

// States.
void scr_player_normal_spine(obj_player_parent& body);
void scr_player_normal_scaled_spine(obj_player_parent& body);
void scr_player_wheelchair_spine(obj_player_parent& body);
void scr_player_wheelchair_idle_sleeping_spine(obj_player_parent& body);
void scr_player_falling_spine(obj_player_parent& body);
void scr_player_falling_end_spine(obj_player_parent& body);
void scr_no_gravity_spine(obj_player_parent& body);
void scr_no_gravity_running(obj_player_parent& body);

// For anything that walks.
/// Climbs a low ledge `hspd` ahead; at a higher wall it goes up to it and returns true.
bool runs_into(Instance& walker, double hspd, const Target& walls);
/// If `vspd` would carry it into a floor, stands it on the floor and returns true.
bool drop_onto(Instance& walker, double vspd, const Target& floors);

// The parts of her states.
void scr_player_normal_walk_logic(obj_player_parent& body);
/// Steps up a low ledge, or stops `hspd` at a wall.
void scr_horizontal_collision_spine(obj_player_parent& body);
/// Adds gravity to `vspd` and stops it at a floor; too fast a drop becomes a fall.
void scr_vertical_collision_spine(obj_player_parent& body);
/// If `vspd` would carry her into a floor, stands her on it and returns true.
bool settle_on_floor(obj_player_parent& body);
/// Ends the walk on the next frame, if she has arrived or cannot go on.
void scr_player_stop_at_mouse_click(obj_player_parent& body);
void scr_destroy_mouse_click(obj_player_parent& body);
/// Walls, gravity, the speeds, arrival.
void finish_walk_step(obj_player_parent& body);
/// Gravity for the umbrella: it grows up to `cap` and never turns into a fall. Gives 0 once she stands.
double scr_player_gravity(obj_player_parent& body, double gravity, double cap);

void scr_player_move_sound_play(obj_player_parent& body, std::string_view sound);
void scr_player_move_sound_stop(obj_player_parent& body, std::string_view sound);

}  // namespace ambrelo
