// Pressing things as a player does: through the window, on what is in view.
// A spot is a place across the window, from (0, 0) to (1, 1).
#pragma once

#include <optional>
#include <string>

#include "playtest/machine.h"

namespace ambrelo::playtest {

/// The running instances of an object type or family; "obj_lamp:2" is the second of them.
std::vector<Instance*> instances_named(Game& game, const std::string& name);

Vec2 spot_of(const Game& game, Vec2 room_point);
/// The spot on an instance that is least likely to press something else too. Nothing when none of it is in view.
std::optional<Vec2> spot_on(const Instance& instance);
/// A spot that sends Aveth toward this x, as far as the view reaches.
Vec2 spot_on_floor(Game& game, double x);
/// A spot in the bar's band where there is nothing to press.
Vec2 spot_beside_slots(Game& game);

/// Down for that many frames, then up for one.
void press(Machine& machine, Vec2 spot, int frames = 1);
/// Waits until it is there and in view.
void press(Machine& machine, const std::string& object, int frames = 1);
void press(Machine& machine, Key key, int frames = 1);

}  // namespace ambrelo::playtest
