#pragma once

#include "playtest/machine.h"

namespace ambrelo::playtest {

/// Random taps, holds and keys. Fails when Aveth drops out of her room; starts the game again when it is left.
void monkey(Machine& machine, int frames);

}  // namespace ambrelo::playtest
