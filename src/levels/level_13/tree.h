// The little tree: carried out of the house dead, planted and watered in spring, and a way down today.
#pragma once

#include "core/game.h"

namespace ambrelo {

/// Call every frame: the carried tree lives in spring, and is dead after it.
void scr_13_transform_tree_item(Game& game);

}  // namespace ambrelo
