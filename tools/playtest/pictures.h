// PNG files to look at. Their folders are made as needed.
#pragma once

#include <string>

#include "playtest/machine.h"

namespace ambrelo::playtest {

void shoot_window(Machine& machine, const std::string& file);
/// Without the GUI, and with every plane lying as it does in the editor.
void shoot_room(Machine& machine, const std::string& file);
/// That many moments of an animation, side by side.
void shoot_strip(Machine& machine, const std::string& skeleton, const std::string& animation, int count,
                 const std::string& file);

}  // namespace ambrelo::playtest
