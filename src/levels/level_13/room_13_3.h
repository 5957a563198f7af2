// What the parts of the painter's island ask of each other.
#pragma once

#include "core/game.h"

namespace ambrelo {

/// Makes the close-ups of the lift's panel and of the poster with its code.
void create_lift_views(Game& game);
/// Call every frame: the carried paints are wet in autumn only.
void scr_13_3_transform_paint_item(Game& game);
/// A grown giraffe eats the apple, and that is all.
void waste_apple(Game& game);
/// How a giraffe stands: happily once she has had her apple.
std::string_view giraffe_idle(const Game& game);
/// The state of the room's controller; 0 elsewhere.
int scr_13_3_level_get_state(Game& game);

}  // namespace ambrelo
