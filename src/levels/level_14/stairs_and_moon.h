#pragma once

#include "core/game.h"

namespace ambrelo {

enum class StairEnd { foot, top };

/// Puts an unseen wall at that end of the bedroom's stairs; `height` counts the blocker's own height.
void block_stairs(Game& game, StairEnd end, double height);
void add_stairs_and_moon(Catalog& catalog);

}  // namespace ambrelo
