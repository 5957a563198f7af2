/*
 * Builds the working parts of a room and registers the core's object types. Creating an
 * object_manager sets off most of it: the GUI buttons, the mouse controllers that suit the room
 * type, the inventory and the other controllers, many of them made by name so that absent ones are
 * skipped. A room's own controller sizes its view and the window at room start.
 * scr_at_each_room_start is the smaller way in, which makes a camera and a fade, stops sounds and
 * resets room flags.
 */
#include "core/assembly.h"

#include "core/camera.h"
#include "core/display.h"
#include "core/effects.h"
#include "core/loader.h"
#include "core/overlays.h"
#include "core/pause.h"
#include "core/sound.h"
#include "core/switches.h"

namespace ambrelo {
namespace {

constexpr int no_layer = 0;

/// What the catalog does not have is left out, and the assembly goes on.
void assemble(Game& game, std::string_view object, Shelf shelf) {
    if (game.catalog.object_types().contains(object)) game.create(object, offstage, shelf);
}

// Unlike assemble, this adds nothing when an instance exists already, so it may be called
// repeatedly.
void assemble_single(Game& game, std::string_view object) {
    if (!game.exists(object)) assemble(game, object, no_layer);
}

void assemble_walk_controllers(Game& game) {
    // Every room type gets this one, menus and cutscenes included; the switch only adds to it.
    game.create<obj_mouse_controller_parent>(offstage, no_layer);
    switch (game.get_room_type()) {
        case RoomType::first_person:
            scr_create_riddle_go_back_gui(game);
            return assemble(game, "obj_riddle_mouse_controller", no_layer);
        // The fall-through gives a globe room two controllers, its own first and then the normal
        // one.
        case RoomType::globe: assemble(game, "obj_globe_movement_mouse_controller", no_layer); [[fallthrough]];
        case RoomType::normal: return assemble(game, "obj_normal_movement_mouse_controller", no_layer);
        case RoomType::spiral: return assemble(game, "obj_spiral_movement_mouse_controller", no_layer);
        case RoomType::menu:
        case RoomType::cutscene: return;
    }
}

struct object_manager : Object {
    void create() override {
        Game& game = this->game();
        game.log("object_manager: initialized");
        scr_create_gui(game);
        assemble_walk_controllers(game);
        assemble(game, "obj_inventory", layers::gui_inventory_box);
        assemble(game, "obj_diary_controller", layers::globals);
        assemble(game, "obj_hint_timer_calculator", layers::globals);
        assemble(game, "obj_mouse_cursor_controller", layers::gui);
        assemble(game, "obj_steam_screenshot_controller", layers::globals);
        assemble(game, "obj_steam_achievements_controller", layers::globals);
        assemble(game, "obj_ads_cta_controller", layers::globals);
        assemble_single(game, "obj_mobile_achievement_controller");
        if (flags().g_development_mode) assemble_single(game, "obj_disable_coursor_dev_mode");
        // A room named "cellar" asks for "obj_cellar_controller". A room without such a type in
        // the catalog just gets none.
        assemble(game, fmt::format("obj_{}_controller", game.room_name()), no_layer);
        apply_volume_settings(game);
        // With a level index of 13 this asks for "obj_level_13_music_controller". It comes after
        // the volume settings, so they have been applied by the time the music controller is made.
        assemble(game, fmt::format("obj_level_{}_music_controller", saves().get_current_level_index()), no_layer);
    }
};

/// The way back out of a room that is seen in the first person.
struct obj_exit_riddle : Object {
    static constexpr double offset_min_width = 110, offset_from_bottom = 110;

    bool finger_down = false;
    Alarm leave{*this, [this] { go_back(); }};
    Alarm release{*this, [this] { finger_down = false; }};

    // Measured from the GUI's left and bottom edges: in a GUI 1024 high the icon stands at (110,
    // 914).
    Vec2 gui_position() const { return {offset_min_width, game().screen.gui_size.height - offset_from_bottom}; }

    void create() override { set_sprite("spr_go_back_icon"); }
    void step() override {
        // The instance follows the view, so that its place and scale in the room match the icon
        // drawn on the GUI.
        move_to(gui_to_room(game(), gui_position()));
        set_scale(gui_zoom(game()));
    }
    void left_pressed() override {
        finger_down = true;
        // The two alarms are independent: leaving comes first, and if go_back returns early, the
        // pressed look still ends by itself.
        release.set(5);
        leave.set(1);
    }
    // Left empty so that the icon appears only through draw_gui, not a second time in the room.
    void draw(Canvas&) override {}
    void draw_gui(Canvas& canvas) override {
        if (flags().g_gui_enabled) draw_self(canvas, gui_position(), {.alpha = button_alpha(finger_down)});
    }

    // Unlike a door, this leaves the item in her hand.
    void go_back() {
        // Both names are copied before anything is written, because setting previous_level first
        // would otherwise lose the room to return to. The saves change only once go_to_room has
        // accepted the move; the two entries then trade places, so the next way back leads here.
        const std::string here = saves().scr_current_level_get(), there = saves().scr_previous_level_get();
        if (!flags().g_gui_enabled || !game().go_to_room(there)) return;
        play_click(game());
        saves().scr_set_savefile_global("previous_level", here);
        saves().scr_set_savefile_global("current_level", there);
        saves().savegame_global();
    }
};

struct obj_bg_fix_for_mac_tile : Object {
    static constexpr double band_height = 300;

    void create() override {
        xscale = game().room().size.width;
        yscale = band_height;
        // From the y of -1 that scr_bg_fix_for_mac passes, this gives -301.
        y -= band_height;
    }
    void draw_gui(Canvas& canvas) override { draw_self(canvas); }
};

}  // namespace

void obj_room_controller_parent::room_start() {
    const Size view = base_view_size(game());
    ideal_width = view.width;
    ideal_height = view.height;
    // The view, the GUI and so the camera's base size were fitted before the room's first instance was made.
    game().screen.set_window_size(view);
    if (!is_four_by_three(game())) return;
    // On 4:3 the view is 1024 wide against the design's 1366, so the extra is (1024 - 1366) / 2 =
    // -171 and the camera shifts left. The check comes first because camera() throws in a room
    // without one.
    after(2, [this] {
        if (scr_camera_initialised(game())) camera(game()).x += scr_get_screen_extra(game());
    });
}

void scr_create_gui(Game& game) {
    for (const char* button : {"obj_pause_game", "obj_diary", "obj_eraser"})
        assemble(game, button, layers::gui_buttons_top);
}

void scr_create_riddle_go_back_gui(Game& game) { game.create<obj_exit_riddle>(offstage, layers::gui_buttons_bottom); }

void scr_create_modal_bg(Game& game) { game.create("obj_modal_bg_tile_dark", offstage, layers::gui_modal); }

void scr_destroy_modal_bg(Game& game) { game.destroy("obj_modal_bg_tile_dark"); }

void scr_at_each_room_start(Game& game) {
    game.log("Start room script.");
    scr_camera_init(game);
    scr_fast_fade_out(game);
    game.log("Stopping all sounds with class 'effect' in order to prevent room sounds transfer.");
    game.sounds.sound_class_stop(sound_class::effect);
    game.sounds.sound_class_stop(sound_class::background);
    scr_bg_fix_for_mac(game);
    // These flags belong to the Game and not to the room, so values set in the room before would
    // otherwise still hold here.
    game.flags.g_first_person_view = false;
    game.flags.g_override_room_mode.reset();
}

void scr_bg_fix_for_mac(Game& game) {
    game.create<obj_bg_fix_for_mac_tile>({0, -1}, game.layer_depth(layers::gui) - 10000);
}

// object_manager and obj_exit_riddle are local to this file; entering them here is what lets other
// code reach them by name.
void add_core(Catalog& catalog) {
    catalog.add<object_manager, obj_camera, obj_room_controller_parent, obj_mouse_controller_parent, obj_exit_riddle,
                obj_fade_in, obj_fade_out, obj_fade_out_white_slow, light_controller, light_point, obj_pause_obj_parent,
                parent_dont_pause>();
    add_loader(catalog);
}

}  // namespace ambrelo
