/*
 * GUI, inventory and cursor are flags of the game, while walk input is a switch in each controller
 * instance. The GUI and cursor functions log just on a real change, so a scene may call them every
 * frame.
 */
#include "core/switches.h"

#include <utility>

namespace ambrelo {

void scr_disable_gui(Game& game) {
    // A repeated call ends here: speech made, or walk input switched on, while the GUI is already
    // off stays.
    if (!game.flags.g_gui_enabled) return;
    game.log("Disable GUI script executed");
    game.flags.g_gui_enabled = false;
    game.flags.g_inventory_enabled = false;
    game.flags.g_selected_item = Item::none;
    game.destroy(any<Speech>);
    set_walk_input(game, false);
}

void scr_enable_gui(Game& game) {
    const auto switch_on = [&](bool& flag, std::string_view name) {
        if (!std::exchange(flag, true)) game.log("scr_enable_gui executed: {} = true", name);
    };
    // The flag is set either way; its old value decides whether a line is logged.
    switch_on(game.flags.g_gui_enabled, "g_gui_enabled");
    switch_on(game.flags.g_inventory_enabled, "g_inventory_enabled");
    switch_on(game.flags.g_cursor_enabled, "g_cursor_enabled");
    scr_mouse_enable(game);
}

void scr_disable_cursor(Game& game) {
    if (std::exchange(game.flags.g_cursor_enabled, false)) game.log("Disable Coursor script executed");
}

void scr_enable_cursor(Game& game) {
    if (!std::exchange(game.flags.g_cursor_enabled, true))
        game.log("scr_enable_cursor executed: g_cursor_enabled = true");
}

void take_control(Game& game) {
    scr_disable_gui(game);
    scr_disable_cursor(game);
}

// Reaches the controllers that exist now; one created later starts enabled.
void set_walk_input(Game& game, bool enabled) {
    for (auto* controller : game.all<obj_mouse_controller_parent>()) controller->enabled = enabled;
}

// The first controller answers for the rest, and a room without one counts as off.
bool walk_input_enabled(Game& game) {
    const auto* first = game.first<obj_mouse_controller_parent>();
    return first && first->enabled;
}

bool scr_onboarding_in_progress_check(const Game& game) {
    return game.saves.scr_get_savefile_global("how_to_play_accepted") == 1 &&
           game.saves.scr_get_savefile_global("how_to_play_done") == 0;
}

}  // namespace ambrelo
