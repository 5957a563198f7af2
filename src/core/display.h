// Fitting the game to the player's display.
#pragma once

#include <optional>

#include "core/game.h"

namespace ambrelo {

/// A 4:3 display gets a view 1024 by 768.
bool is_four_by_three(const Game& game);
/// 768 high and as wide as the display's shape gives, but no wider than the room.
Size base_view_size(const Game& game);
/// The view's, but never narrower than the 1366 design: a narrower view shows the GUI scaled down to its shape.
Size gui_size_for(Size view);
/// The zoom at which a view narrower than the design shows its whole width; 1 on any other.
double design_width_zoom(const Game& game);
/// For views that are framed for the design's width: a narrower view zooms out, every step, to show it whole.
void hold_design_width(Game& game);
/// Sizes view, frame and GUI, and centres the view on the room until a camera takes over.
void fit_view_to_display(Game& game);
/// Puts window and frame back to the camera's base size before a pause.
void game_fix_resolution(Game& game);

/// How far a layout made for 1366 pixels moves to the right to stay centred; negative on a narrower view.
double scr_get_screen_extra(Game& game);
/// The same on the GUI, for the bar and what rides on it; never negative, since the GUI is never narrower.
double scr_get_screen_extra_for_inventory(Game& game);

/// Room pixels to a GUI pixel.
double gui_zoom(Game& game);
/// The point of the room that lies under a point of the GUI. A thing drawn on the GUI stands there to take presses.
Vec2 gui_to_room(Game& game, Vec2 gui_point);

enum class CursorPicture {
    arrow = 130,
    up,
    up_left,
    right,
    up_right,
    left,
    down_right,
    down,
    down_left,
    room,
    look,
    take,
    go_to,
    zoom,
    talk,
    press,
};
constexpr int cursor_frame(CursorPicture picture) {
    return static_cast<int>(picture) - static_cast<int>(CursorPicture::arrow);
}
void show_cursor(Game& game, CursorPicture picture);
void hide_cursor(Game& game);
/// The arrow on a desktop, nothing on a phone.
void show_system_cursor(Game& game);

// The window-size presets of the setting "current_resolution".
std::optional<int> scr_get_resolution_config_width(const Game& game);
std::optional<int> scr_get_resolution_config_height(const Game& game);
void scr_resolution(Game& game);

}  // namespace ambrelo
