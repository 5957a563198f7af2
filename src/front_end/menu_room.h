// What the menu rooms share. They are wider than any view, with the 1366 design from x = 0 and scenery on both sides.
#pragma once

#include "core/assembly.h"
#include "front_end/widgets.h"

namespace ambrelo {

/// Keeps the design in the middle of a view of any width.
void centre_on_design(Game& game);

/// The controller of a menu room: it fits the view, shows the pointer and answers the Back key.
struct MenuController : obj_room_controller_parent {
    explicit MenuController(Action on_back = {}) : back(std::move(on_back)) {}

    Action back;

    void room_start() override;
    void step() override;
    void key_pressed(Key key) override;
};

/// What Back does in most menu rooms: a click and a change of room, except on iOS.
Action back_to(std::string_view room);
/// Reads the language file again on the way.
void return_to_menu(Game& game);

inline bool slot_chosen(Game& game) { return game.saves.chosen_slot() != 0; }
/// An iOS application neither ends itself nor has a Back key.
bool off_ios(Game& game);

void add_menu_rooms(Catalog& catalog);

}  // namespace ambrelo
