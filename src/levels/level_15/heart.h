// The fight with the worm, and the dark room inside it: rooms 15_6 to 15_7_2.
#pragma once

#include "levels/patterns.h"

namespace ambrelo {

/// How far she has come with the posters.
enum class RoomPhase { first_posters, second_posters, heart_open };

inline RoomPhase room_phase(const Saves& saves) { return RoomPhase{saves.integer("room_phase")}; }

/// Shows the set of posters that the phase asks for.
void show_poster_layers(Game& game);
/// Call every frame: an open heart shakes all of the dark room.
void shake_with_open_heart(Game& game, double amplitude);

void add_room_15_6(Catalog& catalog);
void add_room_15_7(Catalog& catalog);
void add_room_15_7_1(Catalog& catalog);

}  // namespace ambrelo
