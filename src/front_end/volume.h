// The two volumes, which the settings room and the pause settings both offer.
#pragma once

#include "front_end/widgets.h"

namespace ambrelo {

/// Moves the setting by that many tenths, within 0 to 1, and applies both volumes.
Action volume_step(SettingKey setting, int tenths);
/// From "0" to "100".
Readout::Source volume_percent(SettingKey setting);

}  // namespace ambrelo
