// The time-travel toy: a close-up with a button and a light for each time state.
#pragma once

#include "levels/level_13/time_state.h"

namespace ambrelo {

/// For the controller of every room in which the toy works.
void scr_13_time_travel_toy_init(Game& game);
/// Into the bar, ready to be opened.
void give_time_travel_toy(Game& game);

/// Turns a carried item into what the time has made of it, and notes in `key` which of the two she now has.
void age_carried_item(Game& game, LevelKey key, bool fresh, Item fresh_item, Item stale_item);

}  // namespace ambrelo
