/*
 * Starts, loads and resumes a game in one of the save slots. Starting and loading both record the
 * chosen slot first, because the savefile calls after that take no slot number. A new game goes
 * straight to the opening room, while a loaded one passes through continue_game, which reads the
 * slot again as a SlotSummary to learn its rooms.
 */
#include "front_end/slots.h"

#include "core/room_flow.h"
#include "save/level_index.h"

namespace ambrelo {

namespace {

constexpr std::string_view opening_room = "level_13_0";
constexpr std::string_view cleared_levels[] = {"13", "14", "15", "16", "17"};
constexpr std::string_view own_levels[] = {"13", "14", "15", "16", "end_of_ep", "end_of_game"};

/// The setting that says whether a slot holds a game.
SettingKey savefile_var(int slot) {
    constexpr SettingKey busy_keys[slot_count] = {"savefile_one_busy", "savefile_two_busy", "savefile_three_busy"};
    // Slots count from 1, so slot 3 reads busy_keys[2]; a number outside 1 to slot_count must not
    // come in here.
    return busy_keys[slot - 1];
}

bool is_of_this_episode(const Game& game, std::string_view room) {
    // The room test comes first, so a name that is no room never gets as far as the level lookup.
    return game.is_room(room) && std::ranges::count(own_levels, scr_return_index_based_on_room_id(room)) > 0;
}

void choose(Saves& saves, int slot) {
    saves.scr_set_savefile_settings(savefile_var(slot), true);
    saves.scr_set_savefile_settings("current_savefile", slot);
    saves.savegame_settings();
}

}  // namespace

SlotSummary::SlotSummary(Game& game, int slot) : previous_level("menu"), current_level(opening_room) {
    const Store saveslot_data = game.saves.peek_slot(slot);
    const std::string save_current_level = saveslot_data.get("current_level").text();
    const bool under_way = is_of_this_episode(game, save_current_level);
    // The settings file may have been lost; that must not make a played slot look free.
    busy = under_way || game.saves.scr_get_savefile_settings(savefile_var(slot)).is_set();
    if (under_way) {
        previous_level = saveslot_data.get("previous_level").text();
        current_level = save_current_level;
    }
    // A value that is not a number leaves the time empty, which keeps it apart from a time of 0.
    if (const Value& time = saveslot_data.get("last_saved_time"); time.is_number())
        save_last_saved_time = time.number();
}

void start_new_game(Game& game, int slot) {
    choose(game.saves, slot);
    game.saves.scr_clear_savefile_global();
    for (const std::string_view level : cleared_levels) game.saves.scr_clear_savefile(level);
    game.saves.scr_create_and_load_savefile();
    scr_go_to_room_with_loader(game, "menu", opening_room);
}

void load_game(Game& game, int slot) {
    choose(game.saves, slot);
    game.saves.scr_create_and_load_savefile();
    continue_game(game);
}

void continue_game(Game& game) {
    const SlotSummary slot(game, game.saves.chosen_slot());
    scr_go_to_room_with_loader(game, slot.previous_level, slot.current_level);
}

}  // namespace ambrelo
