/*
 * No change reaches the save until the game has accepted the room's name. A plain change trades
 * just the pictures that the two level parts don't share; the loader path frees all media and
 * enters "loader", with the real target left in "current_level". The slow fade and the end screen
 * finish through the plain change.
 */
#include "core/room_flow.h"

#include "core/loader_configuration.h"
#include "core/overlays.h"
#include "core/sound.h"
#include "core/switches.h"
#include "runtime/assets.h"

namespace ambrelo {
namespace {

// The hand is emptied on any change, but `loadgame` runs only when the level index differs between
// the two rooms. The new names are saved before that load.
void record_change(Game& game, std::string_view from, std::string_view to) {
    Saves& saves = game.saves;
    game.flags.g_selected_item = Item::none;
    saves.scr_set_savefile_global("previous_level", from);
    saves.scr_set_savefile_global("current_level", to);
    saves.savegame_global();
    if (saves.get_previous_level_index() != saves.get_current_level_index()) saves.loadgame();
}

bool has_area(const LoaderConfiguration* part, std::string_view area) {
    return part && std::ranges::count(part->areas, area) > 0;
}

/// A short cut past the loader must not leave two parts of a level in memory. What both parts share stays.
void swap_pictures(Game& game, std::string_view to) {
    // The change waits for the end of the frame, so `room_name` still gives the room being left,
    // even though `go_to_room` has already been called.
    const LoaderConfiguration* left = loader_configuration_for(game.room_name());
    const LoaderConfiguration* entered = loader_configuration_for(to);
    // Two rooms of one part share a configuration object, so nothing is released or read between
    // them. A room without a configuration has no areas to give up, and then the new part isn't
    // read ahead either.
    if (!left || left == entered) return;
    for (const std::string_view area : left->areas) {
        if (!has_area(entered, area)) game.screen.release_pictures(game.assets.pictures_in(area));
    }
    if (!entered) return;
    read_ahead_room(game, to);
    for (const std::string_view area : entered->areas) {
        if (!has_area(left, area)) game.screen.read_ahead(game.assets.pictures_in(area));
    }
}

}  // namespace

void scr_go_to_room(Game& game, std::string_view from, std::string_view to) {
    if (!game.go_to_room(to)) return;
    record_change(game, from, to);
    swap_pictures(game, to);
    game.log("Script: go from room {} to room {}", from, to);
}

// `to` is checked here because the room entered below is "loader", which would hide a wrong name
// until after the save and the media had changed.
void scr_go_to_room_with_loader(Game& game, std::string_view from, std::string_view to) {
    if (!game.check_room(to)) return;
    game.saves.scr_set_savefile_global("current_diary_page", 1);
    record_change(game, from, to);
    release_media(game);
    game.log("Script: go from room {} to room {} with loading screen!", from, to);
    game.go_to_room("loader");
}

// `take_control` runs on the last call too, so cursor and GUI must be switched back on after it,
// just before the change.
void scr_go_to_room_with_slow_fade_in(Game& game, std::string_view from, std::string_view to) {
    scr_fade_in_start(game);
    take_control(game);
    if (!scr_is_fade_in_done(game)) return;
    scr_enable_cursor(game);
    scr_enable_gui(game);
    scr_go_to_room(game, from, to);
}

void scr_go_to_room_with_ad(Game& game, std::string_view from, std::string_view to) {
    if (!game.check_room(to) || !game.go_to_room("ads_room")) return;
    record_change(game, from, to);
    game.log("Script: go from room {} to room ad room", from);
}

// Checked before the media are freed, or a missing room would leave the current one stripped.
void scr_go_to_ea_end_screen(Game& game) {
    if (!game.check_room("end_of_ea")) return;
    release_media(game);
    scr_go_to_room(game, "level_7_1", "end_of_ea");
}

void read_ahead_room(Game& game, std::string_view room) {
    if (!game.assets.has_room(room)) return;
    std::vector<const Sprite*> pictures;
    // A sprite placed twice is listed twice; placements without one are skipped.
    for (const Placement& placed : game.assets.room(room).placements) {
        if (!placed.sprite.empty()) pictures.push_back(&game.assets.sprite(placed.sprite));
    }
    game.screen.read_ahead(pictures);
}

void release_media(Game& game) {
    game.screen.release_textures();
    scr_audio_flush(game);
}

}  // namespace ambrelo
