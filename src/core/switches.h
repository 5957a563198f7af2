// Who has control. A scene takes it with `take_control` and gives it back with `scr_enable_gui`.
#pragma once

#include "core/object.h"

namespace ambrelo {

/// The family of the walk controllers. Every level room's first is a plain one, whose switch the others obey.
struct obj_mouse_controller_parent : Object {
    bool enabled = true;
};

/// A bubble or riddle box: it goes when the GUI does.
struct Speech : Object {};

/// Also empties the hand, removes speech and stops walk input; the cursor stays as it is.
void scr_disable_gui(Game& game);
/// Switches the cursor and walk input on too.
void scr_enable_gui(Game& game);
void scr_disable_cursor(Game& game);
void scr_enable_cursor(Game& game);
/// GUI and cursor off.
void take_control(Game& game);

void set_walk_input(Game& game, bool enabled);
bool walk_input_enabled(Game& game);
inline void scr_mouse_enable(Game& game) { set_walk_input(game, true); }

inline bool scr_mobile_mode_check(const Game& game) { return game.flags.g_mobile_gui; }
/// Whether the how-to-play guidance is running.
bool scr_onboarding_in_progress_check(const Game& game);

}  // namespace ambrelo
