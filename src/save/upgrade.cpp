/*
 * Rebuilds the settings and each slot's global store from the defaults while keeping the values
 * the player had, and writes the level files again. The pattern is to copy the old store, make a
 * fresh one, then carry the old values over for the keys that the fresh one has. Slots are handled
 * by choosing each in turn, since the paths in `Saves` follow the chosen slot.
 */
#include "save/upgrade.h"

#include "runtime/log.h"

namespace ambrelo {
namespace {

// The stores come by value, since the setter may write to either.
template <class Key>
void carry_over(Saves& saves, Store fresh, Store old, void (Saves::*setter)(Key, const Value&)) {
    // The fresh keys decide: a key that only the old store has is dropped, and one that only the
    // fresh store has keeps its value.
    for (const auto& [key, unused] : fresh.entries()) {
        const Value& value = old.get(key);
        saves.log("{} {}", key, value.is_defined() ? "exists in old file" : "is not defined in old file");
        if (value.is_defined()) (saves.*setter)(Key::unchecked(key), value);
    }
}

// The order in which the levels are carried over; the first cutscene comes before level 2 here, not after it as when
// files are cleared.
constexpr std::array<std::string_view, stored_levels.size()> upgrade_order = {
    "1", "cs1", "2", "3", "cs2", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17"};

void choose_slot(Saves& saves, int slot) {
    saves.scr_set_savefile_settings("current_savefile", slot);
    saves.savegame_settings();
}

}  // namespace

const Store& scr_savefile_global_version_copy_values(Saves& saves, const Store& fresh, const Store& old) {
    carry_over(saves, fresh, old, &Saves::scr_set_savefile_global);
    return fresh;
}

const Store& scr_savefile_version_copy_values(Saves& saves, const Store& fresh, const Store& old) {
    carry_over(saves, fresh, old, &Saves::scr_set_savefile_var);
    return fresh;
}

InventoryList scr_savefile_inventory_copy_values(InventoryList fresh, const InventoryList& old) {
    for (std::size_t slot = 0; slot < fresh.size(); ++slot) {
        // An empty old place leaves the fresh item there.
        if (old[slot] != Item::none) fresh[slot] = old[slot];
    }
    return fresh;
}

void scr_settings_savefile_version_upgrade_tool(Saves& saves) {
    // A copy, because `scr_create_settings_savefile` replaces the store. That call also sets the
    // language anew, and an old choice goes back over it below.
    const Store old = saves.savefile_vars_settings;
    saves.scr_clear_savefile_settings();
    saves.scr_create_settings_savefile();
    carry_over(saves, saves.savefile_vars_settings, old, &Saves::scr_set_savefile_settings);
    saves.savegame_settings();
}

void scr_savefile_version_upgrade_tool(Saves& saves) {
    // May be 0, which is put back at the end as no slot chosen.
    const int chosen = saves.chosen_slot();
    for (int slot = 1; slot <= slot_count; ++slot) {
        choose_slot(saves, slot);
        process_savefile_version_upgrade(saves);
    }
    choose_slot(saves, chosen);
}

void process_savefile_version_upgrade(Saves& saves) {
    // Read before the file is deleted. It is empty for a slot without one, and then nothing is
    // carried over.
    const Store old_global = saves.peek_slot(saves.chosen_slot());
    saves.scr_clear_savefile_global();
    saves.scr_create_and_load_savefile();
    scr_savefile_global_version_copy_values(saves, saves.savefile_vars_global, old_global);
    saves.savegame_global();

    // Taken once the old values are back, since the loop moves "current_level" from level to
    // level.
    const std::string room = saves.scr_current_level_get();
    for (const std::string_view level : upgrade_order) {
        if (!saves.peek_level(level)) continue;
        // Loads the level's inventory too, which `savegame_ext` below writes back with it.
        saves.loadgame_ext(level);
        // The level setter finds its store by the current room.
        saves.scr_set_savefile_global("current_level", room_zero_of(level));
        const Store& store = saves.savefile_vars_level(level);
        scr_savefile_version_copy_values(saves, store, store);
        saves.savegame_ext(level);
    }
    // The player's room goes back before the global store is written again.
    saves.scr_set_savefile_global("current_level", room);
    saves.savegame_global();
}

}  // namespace ambrelo
