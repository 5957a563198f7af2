/*
 * Keeps the settings, the chosen slot's global store and its level stores in memory, and reads or
 * writes each as a whole file. Two stored values steer the rest: "current_savefile" in the
 * settings decides the folder for `global_path` and `level_path`, and "current_level" in the
 * global store decides which level store the getters and setters without a level argument use. So
 * the settings have to be there first, then a chosen slot, then `scr_create_and_load_savefile`,
 * and only then the level calls.
 */
#include "save/saves.h"

#include <algorithm>

#include "runtime/clock.h"
#include "runtime/error.h"
#include "runtime/log.h"
#include "runtime/services.h"
#include "save/language.h"

namespace ambrelo {
namespace {

constexpr char settings_path[] = "settings.dat";
constexpr char global_file[] = "global.dat";
constexpr std::string_view inventory_key = "inventory";
constexpr int hint_wait_in_development = 20;

// A level whose file is made for a slot that lacks it, with `first_item` in the first place of its
// inventory.
struct NewLevel {
    std::string_view index;
    std::span<const savefile_defaults::Entry> defaults;
    Item first_item = Item::none;
};
// In ascending order, which `furthest_level_played` needs: it takes the last place that shows
// play, and looks at the place after it for the next level.
constexpr NewLevel new_levels[] = {
    {"13", savefile_defaults::level_13},
    {"14", savefile_defaults::level_14},
    {"15", savefile_defaults::level_15, Item::crayons},
    {"16", savefile_defaults::level_16},
    {"17", savefile_defaults::level_17},
};

std::string slot_folder(int slot) { return fmt::format("{}/", slot); }

Store fresh_store(const NewLevel& level) {
    InventoryList inventory = empty_inventory;
    inventory[0] = level.first_item;
    Store store(level.defaults);
    store.set(inventory_key, inventory);
    return store;
}

}  // namespace

// The flag is held by reference: `create_global` sees the value it has at that moment, and it has
// to outlive this object.
Saves::Saves(const Host& host, const bool& development_mode)
    : log(host.log),
      clock_(host.clock),
      services_(host.services),
      development_mode_(development_mode),
      files_(host.files, host.log) {}

// Levels

const Value& Saves::scr_get_savefile_var(LevelKey key) const {
    // Static, since the caller gets a reference that must outlive the call.
    static const Value undefined;
    const std::string_view level = get_current_level_index();
    // A find, so that asking about a level not yet loaded adds no empty store. Such a level gives
    // the undefined value without a warning.
    if (const auto store = levels_.find(level); store != levels_.end()) return store->second.get(key.text());
    if (!level_has_file(level)) log("WARNING - case not matched for scr_get_savefile_var");
    return undefined;
}

void Saves::scr_set_savefile_var(LevelKey key, const Value& value) {
    const std::string_view level = get_current_level_index();
    log("scr_set_savefile_var for level: {}", level);
    if (!level_has_file(level)) return log("WARNING - case not matched for scr_set_savefile_var");
    log("Setting  savefile_vars_level_{} key: {} to value: {}", level, key.text(), value.describe());
    // Makes the store if the level has none in memory yet.
    savefile_vars_level(level).set(key.text(), value);
}

void Saves::scr_savefile_set(LevelKey key, const Value& value) {
    if (scr_savefile_get(key) == value) return;
    scr_set_savefile_var(key, value);
    savegame();
}

void Saves::change_in_memory(LevelKey key, const Value& value) {
    if (scr_savefile_get(key) != value) scr_set_savefile_var(key, value);
}

void Saves::savegame_ext(std::string_view level_index) {
    log("Saving the game level {}", level_index);
    if (!level_has_file(level_index)) return log("WARNING - case not matched for savegame_ext");
    Store& store = savefile_vars_level(level_index);
    // The shared inventory replaces the store's own before the write, so the right one must be in
    // `savefile_inventory_vars` by then. This also gives a new store the key "inventory", without
    // which a level file is refused on loading.
    store.set(inventory_key, savefile_inventory_vars);
    files_.map_save_encrypted(store, level_path(level_index));
}

void Saves::loadgame() {
    log("Attempting to load game for level index: {}", get_current_level_index());
    loadgame_ext(get_current_level_index());
}

void Saves::loadgame_ext(std::string_view level_index) {
    log("Loading the game level {}", level_index);
    // These two rooms have no store of their own and borrow that of level 1.
    if (level_index == "test_room" || level_index == "end_of_ep") level_index = "1";
    if (!level_has_file(level_index)) return log("WARNING - case not matched for loadgame_ext");
    Store& store = savefile_vars_level(level_index);
    if (auto loaded = peek_level(level_index)) store = std::move(*loaded);
    // Where files cannot be written, the store in memory is all there is, and its items must still come along.
    if (const InventoryList* list = store.get(inventory_key).list()) savefile_inventory_vars = *list;
}

// The global store

void Saves::scr_savefile_global_set(GlobalKey key, const Value& value) {
    if (scr_get_savefile_global(key) == value) return;
    scr_set_savefile_global(key, value);
    savegame_global();
}

void Saves::savegame_global() {
    log("Saving the global vars");
    // Stamped before the write, so that the file carries the time that `choose_last_played_slot`
    // compares.
    scr_set_savefile_global("last_saved_time", clock_.now());
    files_.map_save_encrypted(savefile_vars_global, global_path());
}

void Saves::loadgame_global() {
    log("Loading the global vars");
    if (auto loaded = files_.map_load_encrypted(global_path(), StoreKind::global)) {
        savefile_vars_global = std::move(*loaded);
    }
}

std::string_view Saves::get_current_level_index() const {
    // Before a global store is made or loaded, the room is an empty text and the level "unknown".
    return scr_return_index_based_on_room_id(scr_current_level_get());
}

std::string_view Saves::get_previous_level_index() const {
    return scr_return_index_based_on_room_id(scr_previous_level_get());
}

// Settings

void Saves::scr_set_savefile_settings(SettingKey key, const Value& value) {
    log("Setting  savefile_vars_settings key: {} to value: {}", key.text(), value.describe());
    savefile_vars_settings.set(key.text(), value);
}

void Saves::savegame_settings() {
    log("Saving the settings vars");
    files_.map_save_encrypted(savefile_vars_settings, settings_path);
}

bool Saves::loadgame_settings() {
    log("Loading the settings vars");
    auto loaded = files_.map_load_encrypted(settings_path, StoreKind::settings);
    if (loaded) savefile_vars_settings = std::move(*loaded);
    return loaded.has_value();
}

void Saves::scr_create_settings_savefile() {
    // The whole store is replaced, so a caller that still needs an old setting has to copy it
    // first.
    savefile_vars_settings = Store(savefile_defaults::settings);
    scr_set_init_language();
    savegame_settings();
}

void Saves::scr_set_init_language() {
    const bool on_steam = services_.steam_initialised();
    if (on_steam) {
        log("Current Steam language is:");
        log.write(services_.steam_language());
        log("Available Steam languages are:");
        log.write(services_.steam_available_languages());
    }
    // Steam's language is looked for among the names, the system's among the codes.
    const auto found = on_steam ? std::ranges::find(languages, services_.steam_language(), &Language::name)
                                : std::ranges::find(languages, services_.system_language(), &Language::code);
    // The place in the list plus one: German, at place 3, is stored as 4. A language that is not
    // in the list is stored as 1, English.
    scr_set_savefile_settings("language", found == languages.end() ? 1 : found - languages.begin() + 1);
}

// Slots

std::string Saves::scr_get_select_save_slot() const {
    if (chosen_slot() < 1 || chosen_slot() > slot_count) {
        throw Fatal("Error: wrong savefile slot argument called by scr_get_select_save_slot()");
    }
    return slot_folder(chosen_slot());
}

std::string Saves::global_path() const { return scr_get_select_save_slot() + global_file; }

std::string Saves::level_path(std::string_view level_index) const {
    // Slot 2 and level "cs1" give "2/levelcs1.dat".
    return fmt::format("{}level{}.dat", scr_get_select_save_slot(), level_index);
}

void Saves::scr_create_and_load_savefile() {
    // The global store comes before the level files. If it has to be made, `furthest_level_played`
    // compares the times of those files, and one made just before would look like the next level
    // begun.
    if (auto loaded = files_.map_load_encrypted(global_path(), StoreKind::global)) {
        log("Loading the global vars");
        savefile_vars_global = std::move(*loaded);
    } else {
        create_global();
    }
    for (const NewLevel& level : new_levels) {
        // A level whose file loads is left alone, and its store is not kept here; only the current
        // level is loaded, at the end.
        if (peek_level(level.index)) continue;
        savefile_vars_level(level.index) = fresh_store(level);
        // `savegame_ext` writes this inventory over the store's, so without this line level 15
        // would lose its crayons.
        savefile_inventory_vars = *savefile_vars_level(level.index).get(inventory_key).list();
        savegame_ext(level.index);
    }
    // Comes last because it also brings back the current level's own items, after the loop may
    // have left those of a new level.
    if (scr_current_level_get() != "none") loadgame();
}

void Saves::create_global() {
    savefile_vars_global = Store(savefile_defaults::global);
    // Both rooms have to be texts, even when there is none to name: a global file without them is
    // refused on loading.
    scr_set_savefile_global("current_level", "level_1_0");
    scr_set_savefile_global("previous_level", "none");
    if (development_mode_) scr_set_savefile_global("next_hint_timer", hint_wait_in_development);
    // Overwrites the first room set above when the level files show an earlier game.
    if (const std::optional<int> level = furthest_level_played()) go_on_in_level(*level);
    savegame_global();
}

// A new game clears the level files before the global one is made, so level files that remain tell of a game whose
// global file was lost.
std::optional<int> Saves::furthest_level_played() {
    // Levels "13" to "16" take part in the search, "17" does not.
    constexpr std::size_t own_levels = 4;
    std::optional<std::size_t> furthest;
    for (std::size_t level = 0; level < own_levels; ++level) {
        const auto store = peek_level(new_levels[level].index);
        // A file that still equals its defaults does not count as played. The loop has no early
        // stop, so the last level that differs wins, even if one before it is untouched.
        if (store && *store != fresh_store(new_levels[level])) furthest = level;
    }
    if (!furthest) return std::nullopt;
    // The end of a level makes the next one's file afresh, after the last change to its own.
    if (*furthest + 1 < own_levels) {
        const auto played = files_.modified(level_path(new_levels[*furthest].index));
        const auto next = files_.modified(level_path(new_levels[*furthest + 1].index));
        // If level 13 was changed and the untouched file of 14 was written later, 13 is finished
        // and the game goes on in 14. Equal or unknown times change nothing.
        if (played && next && *next > *played) ++*furthest;
    }
    return std::stoi(std::string(new_levels[*furthest].index));
}

void Saves::go_on_in_level(int level) {
    constexpr int first_level = 13;
    log("The slot's global file is lost: it goes on in level {}, the furthest that its level files show", level);
    // For level 15 this marks 13 and 14 as done, and 14 and 15 as unlocked; for level 13 it marks
    // nothing.
    for (int done = first_level; done < level; ++done) {
        scr_set_savefile_global(GlobalKey::unchecked(fmt::format("level_{}_done", done)), true);
        scr_set_savefile_global(GlobalKey::unchecked(fmt::format("level_{}_unlocked", done + 1)), true);
    }
    scr_set_savefile_global("level_reached", level);
    scr_set_savefile_global("current_level", room_zero_of(std::to_string(level)));
}

void Saves::choose_last_played_slot() {
    int last = 0;
    double last_time = 0;
    for (int slot = 1; slot <= slot_count; ++slot) {
        const Store global = peek_slot(slot);
        const double time = global.get("last_saved_time").number();
        // The first slot that has a store is taken whatever its time, and a later one has to beat
        // it: times of 0, 500 and 500 give slot 2. An empty store means that no file was loaded,
        // since a loaded one holds at least its two rooms.
        if (global.entries().empty() || (last != 0 && time <= last_time)) continue;
        last = slot;
        last_time = time;
    }
    if (last == 0) return;
    log("Slot {} was the last played", last);
    scr_set_savefile_settings("current_savefile", last);
    savegame_settings();
}

Store Saves::peek_slot(int slot) {
    return files_.map_load_encrypted(slot_folder(slot) + global_file, StoreKind::global).value_or(Store());
}

std::optional<Store> Saves::peek_level(std::string_view level_index) {
    // Reads the file anew at each call and leaves `levels_` alone, but a damaged file is moved
    // aside on the way.
    return files_.map_load_encrypted(level_path(level_index), StoreKind::level);
}

void Saves::scr_clear_savefile_settings() {
    log("Clearing settings save file");
    files_.remove(settings_path);
}

void Saves::scr_clear_savefile_global() {
    log("Clearing global save file");
    files_.remove(global_path());
}

void Saves::scr_clear_savefile(std::string_view level_index) {
    log("Clearing save file for level: {}", level_index);
    // Saving and loading only warn about an unknown level; this throws.
    if (!level_has_file(level_index)) throw Fatal("ERROR: Trying to clear savefile for unexisting index!");
    files_.remove(level_path(level_index));
}

void Saves::clear_everything() {
    for (int slot = 1; slot <= slot_count; ++slot) {
        // The paths follow the chosen slot, so each is chosen in turn, in memory only. The last
        // one stays chosen there.
        scr_set_savefile_settings("current_savefile", slot);
        scr_clear_savefile_global();
        for (const std::string_view level : stored_levels) scr_clear_savefile(level);
    }
    scr_clear_savefile_settings();
}

std::string Saves::scr_get_datetime_in_readable_format(double moment) const {
    constexpr double far_future = 1e11;
    // Moments outside 0 to `far_future` are drawn to the nearer end before the calendar sees them.
    const std::tm time = clock_.calendar(std::clamp(moment, 0.0, far_future));
    // `tm_mon` counts from 0 and `tm_year` from 1900: 2 and 124 print as 3 and 2024.
    return fmt::format("{}/{}/{} {:02}:{:02}", time.tm_mday, time.tm_mon + 1, time.tm_year + 1900, time.tm_hour,
                       time.tm_min);
}

}  // namespace ambrelo
