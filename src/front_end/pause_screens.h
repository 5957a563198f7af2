// What is shown over a paused room: the menu, its settings and the restart question. One replaces the other.
#pragma once

#include "core/game.h"

namespace ambrelo {

/// Mixed into every item of the three screens.
struct obj_destroy_on_close_pause_obj {};

void scr_create_pause_menu(Game& game);
void scr_create_pause_settings(Game& game);
void scr_create_restart_screen(Game& game);

/// Removes whichever screen is shown.
inline void scr_destroy_pause_menu(Game& game) { game.destroy(any<obj_destroy_on_close_pause_obj>); }
inline void scr_destroy_pause_settings(Game& game) { scr_destroy_pause_menu(game); }
inline void scr_destroy_restart_screen(Game& game) { scr_destroy_pause_menu(game); }

void add_pause_screens(Catalog& catalog);

}  // namespace ambrelo
