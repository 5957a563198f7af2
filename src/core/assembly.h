// The machinery of a level room. All of it is made by the room's one `object_manager`, by name, so that the core does
// not have to know the play, the diary or the menus.
#pragma once

#include "core/object.h"

namespace ambrelo {

/// The base of every room's own controller, which is called "obj_" + the room's name + "_controller".
struct obj_room_controller_parent : Object {
    int ideal_width = 0, ideal_height = 0;

    /// Sizes the view, the window and the GUI.
    void room_start() override;
};

void scr_create_gui(Game& game);
void scr_create_riddle_go_back_gui(Game& game);
void scr_create_modal_bg(Game& game);
void scr_destroy_modal_bg(Game& game);
/// The start of a room that has no `object_manager` but wants a camera and a fade.
void scr_at_each_room_start(Game& game);
/// A dark band above the room, where some Macs show a strip of whatever lies outside it.
void scr_bg_fix_for_mac(Game& game);
/// Once the place of the game's named constants; they are all named where they are used now, so it does nothing.
inline void macros() {}

/// The core's object types.
void add_core(Catalog& catalog);

}  // namespace ambrelo
