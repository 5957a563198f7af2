#include "front_end/pause_icon.h"

#include <utility>

#include "core/display.h"
#include "core/sound.h"
#include "core/switches.h"
#include "front_end/how_to_play.h"
#include "front_end/pause_screens.h"
#include "play/inventory.h"

namespace ambrelo {

void obj_pause_game::create() {
    set_sprite("spr_pause_icon");
    image_speed = 0;
    pause_init();
    pause_enable_blur(true);
    pause_set_blur_amount(0.25);
    pause_enable_overlay(true);
    pause_set_overlay_color({20, 15, 35});
    pause_set_overlay_alpha(0.5);
    pause_set_fade_time(game().frame_rate);
}

void obj_pause_game::step() {
    image_index = game_is_paused() ? 1 : 0;
    if (game_is_paused()) return;
    if (const auto* bar = game().first<obj_inventory>()) move_to(gui_to_room(game(), bar->ride(place_on_bar)));
    set_scale(gui_zoom(game()));
}

void obj_pause_game::left_pressed() {
    if (!answers() || game_is_paused()) return;
    game().log("Pause icon clicked!");
    open_menu();
    play_click(game());
}

void obj_pause_game::key_pressed(Key key) {
    if ((key != Key::escape && key != Key::back) || !answers()) return;
    game().log("Pause icon clicked!");
    game_is_paused() ? resume.set(1) : open_menu();
}

void obj_pause_game::draw_gui(Canvas& canvas) {
    // Also in the middle of a scene, or the pause menu would stand on an empty screen.
    pause_draw_background(canvas);
    if (!flags().g_gui_enabled) return;
    if (const auto* bar = game().first<obj_inventory>()) {
        draw_self(canvas, bar->ride(place_on_bar), {.alpha = button_alpha(static_cast<bool>(finger_down))});
    }
}

void obj_pause_game::quieten_room() {
    saves().savegame_global();
    give_walk_input_back_.cancel();
    took_walk_input_ |= walk_input_enabled(game());
    set_walk_input(game(), false);
    game_fix_resolution(game());
    game().sounds.sound_suspend_all();
    flags().g_show_settings = true;
}

void obj_pause_game::open_menu() {
    // A room that is already being left would take the menu with it, and leave every sound suspended.
    if (game().is_leaving_room()) return;
    quieten_room();
    game_pause_real();
    show_system_cursor(game());
    scr_create_pause_menu(game());
}

void obj_pause_game::open_how_to_play() {
    if (!answers()) return;
    quieten_room();
    game_pause();
    show_cursor(game(), CursorPicture::arrow);
    scr_create_how_to_play_screen(game(), 1);
}

void obj_pause_game::end_pause() {
    if (game().is_leaving_room()) return;
    play_click(game());
    scr_destroy_pause_menu(game());
    game_resume();
    flags().g_show_settings = false;
    game().sounds.sound_restore_all();
    // Late, so that the press that resumed does not send Aveth walking.
    give_walk_input_back_.set(2);
}

// Only what the pause took: a scene that was paused must keep its hold on her.
void obj_pause_game::restore_walk_input() {
    if (std::exchange(took_walk_input_, false) && flags().g_gui_enabled) scr_mouse_enable(game());
}

}  // namespace ambrelo
