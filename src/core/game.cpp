/*
 * Ties the world to what outlives its rooms: flags, saves, translator and sounds. On a change of
 * room, prepare_room() sorts the room by name, resets what must not carry over and fits the view
 * before create handlers run; furnish_room() then adds what is needed beyond the room's plan.
 * scr_main_init() sets up the run, and a settings version that does not match leads through
 * scr_dev_clear_all_saves() back into it.
 */
#include "core/game.h"

#include "core/display.h"
#include "core/overlays.h"
#include "core/sound.h"
#include "runtime/error.h"
#include "runtime/services.h"

namespace ambrelo {
namespace {

// The plans are built on the first call and kept, so the span stays valid after the function
// returns.
std::span<const LayerPlan> standard_layers() {
    const auto at = [](std::string_view name, int depth) { return LayerPlan{std::string(name), depth}; };
    static const LayerPlan plans[] = {
        at(layers::player, 500),
        at(layers::lights, 100),
        at(layers::globals, -200),
        at(layers::gui_buttons_bottom, -400),
        at(layers::dialogs, -500),
        at(layers::gui_inventory_box, -600),
        at(layers::gui_inventory_items, -650),
        at(layers::gui_buttons_top, -700),
        at(layers::gui, -800),
        at(layers::ads_cta, -850),
        at(layers::gui_modal, -1000),
    };
    return plans;
}

constexpr std::string_view first_person_rooms[] = {
    "level_1_0_1",  "level_1_0_2",  "level_3_0_1",  "level_4_1_1",  "level_4_1_2",  "level_5_0_1",
    "level_5_3_1",  "level_5_4_1",  "level_6_0_1",  "level_7_0_1",  "level_9_1_1",  "level_12_1_1",
    "level_12_2_1", "level_12_3_1", "level_12_0_1", "level_13_0_1", "level_13_2_1", "level_13_2_2",
    "level_15_5_1", "level_15_7_1", "level_15_7_2", "level_16_2_1", "level_16_4_1"};
constexpr std::string_view menu_rooms[] = {
    "rm_menu",   "settings", "savefile_load",        "savefile_selector",   "level_selector", "difficulty_selector",
    "exit_game", "dev_menu", "how_to_play_selector", "dev_menu_translation"};
constexpr std::string_view cutscene_rooms[] = {"cutscene_1_0", "cutscene_2_0", "level_12_5"};

constexpr std::string_view sound_classes[] = {"menu",       "global",  "music",   "backgorund_sounds",
                                              "transition", "effect",  "level_1", "level_cs1",
                                              "level_2",    "level_3", "level_4", "level_5"};

// Every enumeration of the game is a type of its own, so there is nothing to set up.
void scr_enums() {}

// A game that was left in the middle of a scene must not hand that scene's switches on to the next one.
void give_control_back(Flags& flags) {
    // Taking the values from a fresh Flags keeps flags.h the one place that defines them. Five
    // flags go back; the others, such as g_override_room_mode, keep their value here.
    const Flags fresh;
    flags.g_gui_enabled = fresh.g_gui_enabled;
    flags.g_inventory_enabled = fresh.g_inventory_enabled;
    flags.g_cursor_enabled = fresh.g_cursor_enabled;
    flags.g_selected_item = fresh.g_selected_item;
    flags.g_steps_sound = fresh.g_steps_sound;
}

}  // namespace

// Whole names are compared, so "level_3_0" is the globe while "level_3_0_1" is first person. A
// name that is on no list counts as normal.
RoomType room_type_of(std::string_view room_name) {
    const auto among = [&](const auto& rooms) { return std::ranges::count(rooms, room_name) > 0; };
    if (among(first_person_rooms)) return RoomType::first_person;
    if (room_name == "level_3_0") return RoomType::globe;
    if (room_name == "level_5_8") return RoomType::spiral;
    if (among(menu_rooms)) return RoomType::menu;
    return among(cutscene_rooms) ? RoomType::cutscene : RoomType::normal;
}

// The members are built in the order the class declares them: flags before saves, which is given
// one of them, and saves before translator. Moving the declarations would hand over something not
// yet built.
Game::Game(const Host& host, const Catalog& catalog)
    : World(host, catalog, standard_layers()), saves(host, flags.g_development_mode), translator(*this, saves) {}

// An override wins over everything. Otherwise level and room come from the save, not from the room
// on show: in level 12, "level_12_3" and "level_12_4" give dream and "level_12_5" gives awake.
LevelMode Game::get_level_mode() const {
    if (flags.g_override_room_mode) return *flags.g_override_room_mode;
    const std::string_view level = saves.get_current_level_index();
    const std::string room = saves.scr_current_level_get();
    const bool awake =
        level == "1" || level == "4" || level == "6" || (level == "12" && room != "level_12_3" && room != "level_12_4");
    return awake ? LevelMode::awake : LevelMode::dream;
}

// System::other is neither desktop nor mobile: both functions return false for it.
bool Game::on_desktop() const { return !on_mobile() && services.system() != System::other; }

bool Game::on_mobile() const {
    const System system = services.system();
    return system == System::android || system == System::ios || system == System::other_mobile;
}

void Game::add_room(Catalog& catalog, std::string_view name, std::function<void(Game&)> creation_code,
                    std::string_view plan) {
    // The catalog knows only World, so the code is wrapped. The cast holds as long as the
    // catalog's rooms are run by a Game. Empty creation code is allowed and does nothing.
    catalog.add_room(name, {std::string(plan), [code = std::move(creation_code)](World& world) {
                                if (code) code(static_cast<Game&>(world));
                            }});
}

// Goes by what the room's plan places, not by its name, so it can be asked before the instances
// are made.
bool Game::is_level_room() const {
    return std::ranges::count(room().placements, "object_manager", &Placement::object) > 0;
}

void Game::prepare_room() {
    room_type_ = room_type_of(room_name());
    // Flags outlive rooms: a close-up left open would make in_first_person() true in the next room
    // too.
    flags.g_first_person_view = false;
    if (room_name() == "menu" || room_name() == "restart") give_control_back(flags);
    if (is_level_room()) sounds.sound_class_stop(sound_class::effect);
    // Early, so that create handlers already lay themselves out for this display.
    fit_view_to_display(*this);
}

void Game::furnish_room() {
    // Without its loader the loading room would wait for good.
    if (room_name() == "loader" && !exists("obj_loader")) throw Fatal("rooms/loader.tmj: there is no obj_loader");
    if (is_level_room()) scr_fast_fade_out(*this);
    create("obj_unsaved_notice", offstage, 0);
}

void scr_main_init(Game& game) {
    // First of all, since the steps below read the flags, and a second run through
    // scr_dev_clear_all_saves() must not inherit the old ones.
    game.flags = {};
    scr_enums();
    game.sounds.sound_manager_init();
    game.sounds.sound_manager_set_debug(false);
    show_cursor(game, CursorPicture::arrow);
    for (const std::string_view name : sound_classes) game.sounds.sound_class_create(name);

    Saves& saves = game.saves;
    if (!saves.loadgame_settings()) {
        saves.scr_create_settings_savefile();
        // Lost settings must not hide the slots, which keep their own files.
        saves.choose_last_played_slot();
    }
    if (game.flags.g_development_disable_music) {
        saves.scr_set_savefile_settings("music_level", 0);
        saves.scr_set_savefile_settings("sound_level", 0);
        saves.savegame_settings();
    }
    // Last, once settings have been loaded or made anew, because the translator works from the
    // saves.
    game.translator.scr_translator_init();
}

// The order matters: the saves go first, so that scr_main_init() meets the emptied store. The call
// that makes the savefile takes no slot, so "current_savefile" is set to 1 before it.
void scr_dev_clear_all_saves(Game& game) {
    game.saves.clear_everything();
    scr_main_init(game);
    game.saves.scr_set_savefile_settings("current_savefile", 1);
    game.saves.savegame_settings();
    game.saves.scr_create_and_load_savefile();
}

void scr_check_and_upgrade_savefile(Game& game) {
    // Any difference counts, a newer version as much as an older one, and costs the player every
    // slot, not just the settings.
    if (game.saves.scr_get_savefile_settings("savefile_version") == savefile_defaults::savefile_version) return;
    game.log("CLEARED SAVEFILES - settings file version was not 6!");
    scr_dev_clear_all_saves(game);
}

}  // namespace ambrelo
