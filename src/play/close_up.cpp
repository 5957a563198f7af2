/*
 * Runs a view over a frozen room, from opening to closing. open() and close() set the flags, and
 * step() follows them: it holds the room and builds the pieces while `show` is set, and removes
 * them once it is not. A press beside the pieces is handed to the exit, which calls close() at
 * once or after a delay.
 */
#include "play/close_up.h"

#include <utility>

#include "core/camera.h"
#include "core/instances.h"
#include "core/overlays.h"
#include "core/switches.h"
#include "play/conversation.h"
#include "play/cursor.h"
#include "play/hud.h"
#include "runtime/error.h"

namespace ambrelo {

void CloseUpExit::create() {
    if (!sprite()) set_sprite("spr_go_back_icon");
}

// The two delayed kinds dim or light the button first and wait here, on the alarm; close() itself
// knows only the one-frame wait.
void CloseUpExit::left_pressed() {
    if (closing == Closing::at_once || closing == Closing::next_frame) return act();
    alpha = button_alpha(true);
    delay.set(closing == Closing::after_three_frames ? 3 : 5);
}

// Checked again when the alarm fires, since the view may have gone or closed meanwhile.
void CloseUpExit::act() {
    if (flags().g_gui_enabled && view && view->show) view->close(closing);
}

void CloseUp::create() {
    obj_pause_obj_parent::create();
    scr_dont_pause_on_fpw();
}

void CloseUp::scr_dont_pause_on_fpw() {
    const Target interface[] = {
        any<obj_camera>,  any<obj_inventory>, any<obj_items>,        any<obj_mouse_cursor_controller>,
        "obj_pause_game", any<DiaryButton>,   "obj_diary_controller"};
    for (const Target& objects : interface) pause_add_dont_pause_object(objects);
}

void CloseUp::open() {
    flags().g_first_person_view = true;
    show = true;
    steps_until_frozen_ = 2;
}

// The pieces stay until the next step() sees `show` unset.
void CloseUp::close(Closing closing) {
    flags().g_first_person_view = false;
    show = false;
    if (closing == Closing::next_frame) {
        after(1, [this] { release_room(); });
    } else {
        release_room();
    }
}

void CloseUp::step() {
    // During a fade-out nothing is built or removed.
    if (game().exists<obj_fade_out>()) return;
    // The room runs on for a moment. A scene that begins in it comes first.
    if (show && steps_until_frozen_ > 0) {
        --steps_until_frozen_;
        if (!flags().g_gui_enabled) close();
    }
    if (show) {
        hold_room();
        // The flag is set before build() runs, so later steps skip it until dismantle() clears it.
        if (!std::exchange(built_, true)) build();
    } else {
        dismantle();
    }
}

void CloseUp::dismantle() {
    for (const Handle<>& piece : std::exchange(pieces_, {})) piece.destroy();
    bodies_.clear();
    built_ = false;
}

void CloseUp::hold_room() {
    scr_camera_stop(game());
    camera(game()).unzoom();
    game_fix_resolution(game());
    game_pause();
    scr_enable_gui(game());
}

// hold_room() took the zoom off, so a target other than 1 is forced back.
void CloseUp::release_room() {
    scr_camera_start(game());
    game_resume();
    if (const double zoom = camera(game()).wTo; zoom != 1) scr_camera_zoom_force(game(), zoom);
}

// The order matters: clear the flag, let each body set it, then decide.
void CloseUp::global_left_pressed() {
    scr_fpp_exit_init();
    for (const Handle<>& body : bodies_) scr_fpp_exit_collision_check(body);
    scr_fpp_exit_try(exit_);
}

void CloseUp::scr_fpp_exit_collision_check(const Target& piece) {
    if (scr_mouse_instance_meeting_get(game(), piece)) dont_exit = true;
}

void CloseUp::scr_fpp_exit_try(const Target& exit) {
    if (scr_conversation_check(game())) return;
    if (scr_inventory_show_check(game()) && scr_inventory_mouse_hover_check(game())) dont_exit = true;
    // Goes through the exit's press, so that its own way of closing applies.
    if (!dont_exit) scr_event_run_mouse_left_pressed(game(), exit);
}

// Only x shifts: with an extra of 100, {681.6, 383.4} becomes {781.6, 383.4} from the view's
// corner.
Vec2 CloseUp::centred(Vec2 design_point) const {
    return cornered(design_point + Vec2{scr_get_screen_extra(game()), 0});
}

Vec2 CloseUp::cornered(Vec2 view_point) const { return game().screen.view.corner() + view_point; }

Instance& CloseUp::add_piece(std::string_view object, Vec2 at, Shelf shelf) {
    Instance* piece = game().create(object, at, shelf);
    if (!piece) throw Fatal(fmt::format("there is no object type {}", object));
    adopt(*piece);
    return *piece;
}

Instance& CloseUp::add_picture(std::string_view picture, Vec2 at, Shelf shelf) {
    Instance& piece = add_piece<Object>(at, shelf);
    piece.set_sprite(picture);
    return piece;
}

}  // namespace ambrelo
