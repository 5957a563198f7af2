// The ten how-to-play screens. Nothing in this episode opens them, and their objects do nothing.
#pragma once

#include "core/game.h"

namespace ambrelo {

/// Builds screen 1 to 10: scr_create_how_to_play_screen_1 to scr_create_how_to_play_screen_10 in one.
void scr_create_how_to_play_screen(Game& game, int number);

void add_how_to_play(Catalog& catalog);

}  // namespace ambrelo
