// Leading Aveth about by taps alone. A conversation that gets in the way is tapped through.
#pragma once

#include <string>

#include "playtest/machine.h"

namespace ambrelo::playtest {

/// GUI and cursor are on, nobody is talking, and the room is neither loading nor about to change.
bool has_control(Game& game);

/// Until she stands at that x, or the game takes control, or the room changes.
void walk(Machine& machine, double x);
/// With `Item::none`, bare-handed. Returns once the click has happened.
void use(Machine& machine, Item item, const std::string& object);
void open_item(Machine& machine, Item item);
void talk(Machine& machine);

}  // namespace ambrelo::playtest
