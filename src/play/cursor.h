#pragma once

#include "play/hotspot.h"

namespace ambrelo {

/// Stands at the pointer, chooses its picture, and takes items from the bar into Aveth's hand.
struct obj_mouse_cursor_controller : Object {
    CursorState default_room_cursor = CursorState::room;
    bool automatic = true;  ///< the desktop interface chooses the cursor state on every step

    void create() override;
    void step() override;
    void global_left_pressed() override;
    void global_right_pressed() override;
    void key_pressed(Key key) override;
    void draw(Canvas&) override {}
    void draw_gui(Canvas& canvas) override;

private:
    void press_in_band();
    void put_item_back();
    CursorState choose_state(const Hotspot* under) const;
    void present_state(const Hotspot* under);
    void carry(std::string_view picture, int frame);

    bool cursor_is_grey = false;
};

inline void scr_set_cursor_state(Game& game, CursorState state) { game.flags.g_cursor_state = state; }
inline CursorState scr_get_cursor_state(const Game& game) { return game.flags.g_cursor_state; }
void scr_cursor_room_default_set(Game& game, CursorState state);

}  // namespace ambrelo
