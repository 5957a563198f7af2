// A lasting random name for this installation. Nothing asks for it yet.
#pragma once

#include <string>

#include "core/game.h"

namespace ambrelo {

/// Made on the first call and kept in the settings.
std::string device_get_id(Game& game);

/// In the layout of a version-4 UUID, in upper case.
std::string uuid_generate(Game& game);
/// Seconds since the first second of 2016.
double epoch(const Game& game);
/// Lower-case letters.
std::string random_string(Game& game, int length);

}  // namespace ambrelo
