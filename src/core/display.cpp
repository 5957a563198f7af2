/*
 * Derives the sizes of view, frame, GUI and window from the display's aspect, the room's width and
 * the design size, and maps GUI points into the room. Most of it rests on base_view_size: the GUI
 * size, the zoom to the design's width and the extra at the sides all follow from it. A resolution
 * preset from the settings takes another path, through scr_resolution. The cursor picture is set
 * here too.
 */
#include "core/display.h"

#include "core/camera.h"
#include "runtime/assets.h"

namespace ambrelo {
namespace {

constexpr Size four_by_three_view{1024, 768};
constexpr Size full_hd{1920, 1080};
constexpr Size presets[] = {full_hd,     {1600, 900}, {1400, 1050}, {1366, 768}, {1280, 1024},
                            {1280, 720}, {1280, 800}, {1024, 768},  {800, 480}};

std::optional<Size> chosen_preset(const Game& game) {
    const int number = game.saves.scr_get_savefile_settings("current_resolution").integer();
    // The saved number counts from 1: 1 is 1920 by 1080 and 9 is 800 by 480. Anything outside that
    // range means no preset.
    return number >= 1 && number <= std::ssize(presets) ? std::optional(presets[number - 1]) : std::nullopt;
}

}  // namespace

bool is_four_by_three(const Game& game) {
    const double aspect = game.screen.display_size().aspect();
    // A range, because whole-pixel sizes rarely give exactly 4/3: 1366 by 1024 is about 1.334.
    return aspect > 1.33 && aspect < 1.34;
}

Size base_view_size(const Game& game) {
    if (is_four_by_three(game)) return four_by_three_view;
    const auto width = static_cast<int>(std::lround(design_size.height * game.screen.display_size().aspect()));
    // An odd width goes up by one, 1365 to 1366 for example, and the room's width then caps it.
    return {std::min(width + width % 2, game.room().size.width), design_size.height};
}

double design_width_zoom(const Game& game) {
    // On 4:3 this is 1366 / 1024, about 1.33. A view wider than the design gives 1, so it is never
    // zoomed in.
    return std::max(1.0, 1.0 * design_size.width / base_view_size(game).width);
}

void hold_design_width(Game& game) {
    if (const double zoom = design_width_zoom(game); zoom > 1) hold_zoom(game, zoom);
}

Size gui_size_for(Size view) {
    if (view.width >= design_size.width) return view;
    // 1366 by 1024 on 4:3: the height is cut to a whole pixel, not rounded.
    return {design_size.width, design_size.width * view.height / view.width};
}

void fit_view_to_display(Game& game) {
    const Size view = base_view_size(game);
    game.screen.frame_size = view;
    game.screen.gui_size = gui_size_for(view);
    game.screen.view = Box::around(game.room().size.extent() / 2, view.extent());
}

void game_fix_resolution(Game& game) {
    // This is the size the camera noted when it was created, so zooming since then does not
    // matter, but a camera must exist.
    game.screen.frame_size = camera(game).base_size();
    game.screen.set_window_size(game.screen.frame_size);
}

// The extra on each side: a view 1536 wide gives 85, and a 4:3 one gives -171.
double scr_get_screen_extra(Game& game) { return (base_view_size(game).width - design_size.width) / 2.0; }

// A view narrower than the design has a GUI 1366 wide, as a 4:3 one has, so that the whole bar lies in view.
double scr_get_screen_extra_for_inventory(Game& game) { return std::max(0.0, scr_get_screen_extra(game)); }

// Room pixels for each GUI pixel: a view 2049 wide over a GUI of 1366 gives 1.5.
double gui_zoom(Game& game) { return game.screen.view.width() / game.screen.gui_size.width; }

// Height has its own ratio, since the GUI's height may have been cut to a whole pixel and need not
// match the width's ratio exactly.
Vec2 gui_to_room(Game& game, Vec2 gui_point) {
    const Box& view = game.screen.view;
    return view.corner() +
           Vec2{gui_point.x * gui_zoom(game), gui_point.y * view.height() / game.screen.gui_size.height};
}

void show_cursor(Game& game, CursorPicture picture) {
    game.screen.set_cursor(&game.assets.sprite("spr_cursor").frame(cursor_frame(picture)));
}

void hide_cursor(Game& game) { game.screen.set_cursor(nullptr); }

void show_system_cursor(Game& game) {
    if (game.on_desktop()) show_cursor(game, CursorPicture::arrow);
    if (game.on_mobile()) hide_cursor(game);
}

std::optional<int> scr_get_resolution_config_width(const Game& game) {
    const auto preset = chosen_preset(game);
    return preset ? std::optional(preset->width) : std::nullopt;
}

std::optional<int> scr_get_resolution_config_height(const Game& game) {
    const auto preset = chosen_preset(game);
    return preset ? std::optional(preset->height) : std::nullopt;
}

void scr_resolution(Game& game) {
    const auto preset = chosen_preset(game);
    if (!preset) return;
    game.screen.gui_size = *preset;
    game.screen.set_window_size(*preset);
    // The frame size is the same for every preset; only the GUI and the window take the chosen
    // one.
    game.screen.frame_size = full_hd;
    game.log("{}", full_hd.aspect());
}

}  // namespace ambrelo
