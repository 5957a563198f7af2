/*
 * Carries out what the hotspots and click scripts of the rooms share: checking the hand, moving
 * items, changing rooms and closing a level. A hotspot sets its cursor when created, and its click
 * usually passes through bare_handed before anything happens. Progress is kept by setting a key
 * and saving at once, and the ways out of a room end in leave_for.
 */
#include "levels/patterns.h"

#include "core/loader_configuration.h"

namespace ambrelo {
namespace {

// Callers move the item first, so the save comes after both the move and the key.
void set_and_save(Game& game, LevelKey key) {
    game.saves.scr_set_savefile_var(key, true);
    game.saves.savegame();
}

}  // namespace

bool bare_handed(Game& game) {
    if (scr_selected_item(game) == Item::none) return true;
    scr_get_use_sth_on_item_random(game);
    return false;
}

void take_item(Game& game, Item item, LevelKey taken) {
    scr_pickup_item(game, item);
    set_and_save(game, taken);
}

void spend_item(Game& game, Item item, LevelKey used) {
    scr_drop_item(game, item);
    set_and_save(game, used);
}

void leave_for(Game& game, std::string_view room, Trip trip) {
    (trip == Trip::direct ? scr_go_to_room : scr_go_to_room_with_loader)(game, game.room_name(), room);
}

bool came_from(const Game& game, std::string_view room) { return game.saves.scr_previous_level_get() == room; }

// For level 3 this sets level_3_done and level_4_unlocked, and level_reached becomes 4.
void finish_level(Game& game, int level) {
    // A second call while the room is being left would clear the next level's file again.
    if (game.is_leaving_room()) return;
    Saves& saves = game.saves;
    const std::string next = std::to_string(level + 1);
    saves.scr_set_savefile_global(GlobalKey::unchecked(fmt::format("level_{}_done", level)), true);
    saves.scr_set_savefile_global(GlobalKey::unchecked(fmt::format("level_{}_unlocked", next)), true);
    saves.scr_set_savefile_global("level_reached", level + 1);
    saves.savegame_global();
    saves.scr_clear_savefile(next);
    // Where nothing can be written, making the next file would also make the slot anew.
    const Store progress = saves.savefile_vars_global;
    saves.scr_create_and_load_savefile();
    saves.savefile_vars_global = progress;
    leave_for(game, room_zero_of(next), Trip::through_loader);
}

void Scripted::create() {
    Hotspot::create();
    scr_item_cursor_to_use_set(kind);
}

void Remark::create() {
    Hotspot::create();
    scr_item_cursor_to_use_set(kind);
}

void Remark::click() {
    if (bare_handed(game())) scr_player_speak(game(), text_key);
}

void PickUp::create() {
    Hotspot::create();
    if (saves().is_set(taken)) return destroy();
    scr_item_cursor_to_use_set(CursorKind::take);
}

void PickUp::click() {
    if (!bare_handed(game())) return;
    // The key is set and saved before picked_up runs, so an override that changes the saves has to
    // save them itself.
    take_item(game(), item, taken);
    picked_up();
    destroy();
}

void GoToMask::create() {
    Hotspot::create();
    scr_item_cursor_to_use_set(kind);
    if (trip == Trip::direct && read_ahead_on_the_way(game().room_name(), room)) read_ahead_room(game(), room);
}

void GoToMask::click() {
    // The hand is checked here and not in go, which lets OpenWay leave with an item held.
    if (bare_handed(game())) go();
}

void GoToMask::go() {
    leaving();
    leave_for(game(), room, trip);
}

void set_barrier(Object& wall, bool raised, Vec2 safe_point) {
    set_collision(wall, raised);
    if (raised && scr_instance_meeting_player(wall)) place_aveth(wall.game(), safe_point);
}

}  // namespace ambrelo
