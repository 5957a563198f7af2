// A small level room of the tests' own, with a step, a cliff, and one of each common thing; see tests/fixtures.
#pragma once

#include "playtest/machine.h"

namespace ambrelo {

std::string fixture_folder();
/// The room is "level_13_yard". The can's item has a close-up, and fits the bowl; the mill talks; the door leads
/// into the same room again.
playtest::Options with_yard(Size display = {1920, 1080});

}  // namespace ambrelo
