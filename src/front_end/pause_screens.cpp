/*
 * Builds the pause menu, its volume settings and the restart question from named objects on the
 * GUI layer. The add_ functions register each name with its place, text and action; the
 * scr_create_ functions later create a screen by those names. An entry's action swaps one screen
 * for another, changes the room, or hands control back to obj_pause_game, which ends the pause. A
 * confirmed restart goes through a room of its own, where obj_restart_controller resets the
 * level's save before the level is entered again.
 */
#include "front_end/pause_screens.h"

#include "core/room_flow.h"
#include "core/sound.h"
#include "front_end/pause_icon.h"
#include "front_end/volume.h"
#include "runtime/services.h"
#include "save/level_index.h"

namespace ambrelo {

namespace {

using Plan = TextButton::Plan;

// Puts any widget on the GUI and gives it a second base, so that all the items share one type
// whatever widget they wrap.
template <class Base>
struct PauseItem : OnGui<Base>, obj_destroy_on_close_pause_obj {
    using OnGui<Base>::OnGui;
};

// Names are looked up in the catalog, so they must be registered by then. The items start
// offstage, as their places come from the GuiPlace given at registration.
void build(Game& game, std::initializer_list<std::string_view> items) {
    for (const std::string_view item : items) game.create(item, offstage, layers::gui);
}

// The old screen is destroyed before the new one is built, so the two do not stand over each
// other.
Action swaps(void (*destroy_screen)(Game&), void (*create_screen)(Game&)) {
    return [=](Game& game) {
        destroy_screen(game);
        create_screen(game);
    };
}

/// The room change ends the pause, and the suspended sounds are released rather than resumed.
Action leaves_for(std::string_view room) {
    return [room](Game& game) {
        release_media(game);
        // Cleared by hand, because end_pause, which clears it after a normal resume, does not run
        // on this way out.
        game.flags.g_show_settings = false;
        game.go_to_room(room);
    };
}

struct TitleLine : Widget {
    void create() override { set_sprite("spr_title_line"); }
};

/// Also answers the Back key while the pointer rests on it.
struct BackButton : TextButton {
    using TextButton::TextButton;

    void key_pressed(Key key) override {
        // With the pointer elsewhere the key is ignored here. On the button it does the same as a
        // press: the click, then the action.
        if (key != Key::back || !box().contains(pointer())) return;
        click();
        act();
    }
};

// Runs the icon's resume alarm action directly. It needs an obj_pause_game in the room, which
// there is when the icon has opened the menu.
void resume(Game& game) { game.first<obj_pause_game>()->resume.perform(); }

bool has_achievements(Game& game) { return game.services.system() == System::android; }

// When the achievements are not available, a signed-out player is asked to sign in and the list
// does not open with this press. A player who is signed in already sees nothing happen.
void show_achievements(Game& game) {
    if (game.services.play_games_achievements_available()) return game.services.play_games_show_achievements();
    if (!game.services.play_games_signed_in()) game.services.play_games_sign_in();
}

void add_pause_menu(Catalog& catalog) {
    catalog.add_as<PauseItem<Label>>("obj_pause_title", GuiPlace{71}, "pause_label", title_style);
    catalog.add_as<PauseItem<TitleLine>>("obj_pause_title_line", GuiPlace{0});
    const auto entry = [&](std::string_view name, double y, Plan plan) {
        catalog.add_as<PauseItem<TextButton>>(name, GuiPlace{y}, plan);
    };
    entry("obj_pause_continue_text", 220, {"resume_label", resume});
    entry("obj_pause_settings_text", 310, {"settings_label", swaps(scr_destroy_pause_menu, scr_create_pause_settings)});
    entry("obj_pause_restart_text", 400,
          {"restart_button_label", swaps(scr_destroy_pause_menu, scr_create_restart_screen)});
    entry("obj_pause_exit_text", 490, {"exit_to_menu_label", leaves_for("menu")});
    entry("obj_pause_achievements_text", 310, {"achievements_label", show_achievements, has_achievements});
}

// The settings: a row is a label, and a value between two arrows.

constexpr GuiPlace value_place(double y, int side = 0) { return {y, -150.0 + side * 128, 2.0 / 3}; }

/// On a display wider than the design it keeps the design's distance from its value, rather than its share of the
/// width, which would leave the row behind; on a narrow one it gives way to the arrow beside it.
struct VolumeLabel : Label {
    explicit VolumeLabel(std::string_view key) : Label(key, label_style) {}

    void create() override {
        Label::create();
        // The lead is the distance between label and value at the design width: 1366 * 2 / 3 - 150
        // - 1366 / 3, about 305.
        constexpr double design_width = design_size.width, lead = design_width * 2 / 3 - 150 - design_width / 3;
        constexpr double clearance = 40;
        const double value = value_place(y).on(game()).x;
        // The inner max pulls the label towards the value, and the outer min then keeps it 40
        // clear of the left arrow, so the arrow wins. For a text 100 wide, a width of 1600 moves x
        // from 533 to 611, below the limit of 649; a width of 1000 moves it from 333 back to 249.
        x = std::min(std::max(x, value - lead), value_place(y, -1).on(game()).x - clearance - text_size().x);
    }
};

// The side is -1 or +1. It picks both the picture and the direction of the volume step, so the two
// cannot disagree.
struct obj_pause_settings_arrow_parent : Widget {
    obj_pause_settings_arrow_parent(SettingKey setting, int side)
        : picture(side > 0 ? "spr_settings_up_arrow" : "spr_settings_down_arrow"), change(volume_step(setting, side)) {}

    std::string_view picture;
    Action change;
    Afterglow down{*this};

    void create() override {
        set_sprite(picture);
        image_speed = 0;
    }
    std::optional<Box> gui_press_area() const override { return press_box(position(), sprite_size()); }
    void global_left_pressed() override {
        // The handler hears presses anywhere on the screen, so it has to test its own area first.
        // That area is never empty for an arrow, so it can be read without a check.
        if (!gui_press_area()->contains(pointer())) return;
        play_click(game());
        down.touch();
        change(game());
    }
    void paint(Canvas& canvas) override { draw_self(canvas, position(), {.alpha = down ? 0.65 : 1}); }
};

void add_pause_settings(Catalog& catalog) {
    // The names must match those in scr_create_pause_settings letter for letter,
    // ob_pause_settings_sound_value included, or the screen would ask for an object that is not
    // registered.
    const struct {
        std::string_view label, value, lower, raise, text_key;
        SettingKey setting;
        double y;
    } rows[] = {
        {"obj_pause_settings_sound_label", "ob_pause_settings_sound_value", "obj_pause_settings_sound_down_arrow",
         "obj_pause_settings_sound_up_arrow", "sound_label", "sound_level", 520},
        {"obj_pause_settings_music_label", "obj_pause_settings_music_value", "obj_pause_settings_music_down_arrow",
         "obj_pause_settings_music_up_arrow", "music_label", "music_level", 610},
    };
    using Arrow = PauseItem<obj_pause_settings_arrow_parent>;
    // Each row becomes four objects at the same height: the label at a third of the width, the
    // value, and an arrow on either side of it. All but the label share the row's setting key.
    for (const auto& row : rows) {
        catalog.add_as<PauseItem<VolumeLabel>>(row.label, GuiPlace{.y = row.y, .share = 1.0 / 3}, row.text_key);
        catalog.add_as<PauseItem<Readout>>(row.value, value_place(row.y), volume_percent(row.setting));
        catalog.add_as<Arrow>(row.lower, value_place(row.y, -1), row.setting, -1);
        catalog.add_as<Arrow>(row.raise, value_place(row.y, +1), row.setting, +1);
    }
    catalog.add_as<PauseItem<Label>>("obj_pause_settings_title", GuiPlace{348}, "settings_label", title_style);
    catalog.add_as<PauseItem<BackButton>>("obj_pause_settings_back", GuiPlace{730},
                                          Plan{"back_label", swaps(scr_destroy_pause_settings, scr_create_pause_menu)});
}

/// Gives the level its first keys back and starts it again.
struct obj_restart_controller : Object {
    void create() override {
        game().log("Restart room loaded!");
        // Both strings are worked out before current_level is overwritten below, since they depend
        // on the level the player was in.
        const std::string level(saves().get_current_level_index());
        const std::string start = scr_get_start_room_for_level(saves().scr_current_level_get());
        // Without a level file or a known start room there is nothing to restart. The player goes
        // to the menu and the save stays untouched.
        if (!level_has_file(level) || !game().is_room(start)) {
            game().go_to_room("menu");
            return;
        }
        // The room goes to disk first: stopping in between must not leave her mid-level with the first keys.
        saves().scr_set_savefile_global("previous_level", start);
        saves().scr_set_savefile_global("current_level", start);
        saves().savegame_global();
        saves().scr_clear_savefile(level);
        saves().scr_create_and_load_savefile();
        // The start room is passed as both origin and destination, matching the two values saved
        // above. It is captured by value, because create has returned by the time the delay of 5
        // runs out.
        after(5, [this, start] { scr_go_to_room_with_loader(game(), start, start); });
    }
};

void add_restart(Catalog& catalog) {
    catalog.add<obj_restart_controller>();
    catalog.add_as<PauseItem<Label>>("obj_pause_restart_title", GuiPlace{300}, "restart_title_label", title_style);
    // Yes does not reset anything itself. It leaves for the restart room, and the save is changed
    // there.
    catalog.add_as<PauseItem<TextButton>>("obj_pause_restart_yes", GuiPlace{490, +200},
                                          Plan{"yes_label", leaves_for("restart")});
    catalog.add_as<PauseItem<BackButton>>("obj_pause_restart_no", GuiPlace{490, -200},
                                          Plan{"no_label", swaps(scr_destroy_restart_screen, scr_create_pause_menu)});
}

struct obj_modal_bg_tile_dark : Object {
    void create() override {
        // Size and place are taken from the view once, at creation, so the tile does not follow a
        // view that moves or grows later.
        const Box& view = game().screen.view;
        set_sprite("spr_black_screen_tile");
        alpha = 0.6;
        xscale = view.width();
        yscale = view.height();
        move_to(view.corner());
    }
};

}  // namespace

// An entry has to be listed here to appear; registering it in add_pause_menu is not enough.
void scr_create_pause_menu(Game& game) {
    build(game, {"obj_pause_title", "obj_pause_title_line", "obj_pause_continue_text", "obj_pause_restart_text",
                 "obj_pause_exit_text", "obj_pause_settings_text"});
}

void scr_create_pause_settings(Game& game) {
    build(game, {"obj_pause_settings_title", "obj_pause_settings_music_label", "obj_pause_settings_sound_label",
                 "obj_pause_settings_music_value", "ob_pause_settings_sound_value", "obj_pause_settings_music_up_arrow",
                 "obj_pause_settings_music_down_arrow", "obj_pause_settings_sound_down_arrow",
                 "obj_pause_settings_sound_up_arrow", "obj_pause_settings_back"});
}

void scr_create_restart_screen(Game& game) {
    build(game, {"obj_pause_restart_title", "obj_pause_restart_yes", "obj_pause_restart_no"});
}

void add_pause_screens(Catalog& catalog) {
    catalog.add<obj_pause_game, obj_modal_bg_tile_dark, obj_destroy_on_close_pause_obj>();
    add_pause_menu(catalog);
    add_pause_settings(catalog);
    add_restart(catalog);
}

}  // namespace ambrelo
