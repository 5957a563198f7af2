// The settings, and the stores of the chosen slot. Stores live in memory and reach the disk only when asked, whole.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "runtime/host.h"
#include "save/keys.h"
#include "save/level_index.h"
#include "save/store_files.h"

namespace ambrelo {

inline constexpr int slot_count = 3;

class Saves {
public:
    /// A slot that is made during `development_mode` waits less for its first hint.
    Saves(const Host& host, const bool& development_mode);

    Store savefile_vars_settings;
    Store savefile_vars_global;
    /// The inventory of the level last loaded or made; it is written with any level's file.
    InventoryList savefile_inventory_vars = empty_inventory;

    // The level of the room stored as "current_level". Outside the levels these only warn.
    const Value& scr_get_savefile_var(LevelKey key) const;
    const Value& scr_savefile_get(LevelKey key) const { return scr_get_savefile_var(key); }
    bool is_set(LevelKey key) const { return scr_get_savefile_var(key).is_set(); }
    int integer(LevelKey key) const { return scr_get_savefile_var(key).integer(); }
    /// Memory only: follow with `savegame`.
    void scr_set_savefile_var(LevelKey key, const Value& value);
    /// Writes the file at once, but only on a change, so it may be called every frame.
    void scr_savefile_set(LevelKey key, const Value& value);
    void scr_save_set_true(LevelKey key) { change_in_memory(key, true); }
    void scr_save_set_false(LevelKey key) { change_in_memory(key, false); }
    void savegame() { savegame_ext(get_current_level_index()); }
    void loadgame();

    // Any level.
    void savegame_ext(std::string_view level_index);
    void loadgame_ext(std::string_view level_index);
    /// What is called `savefile_vars_level_13` and so on; empty until it is made or loaded.
    /// By its level index: savefile_vars_level_1 to savefile_vars_level_17, savefile_vars_level_cs1 and
    /// savefile_vars_level_cs2, this episode's among them (savefile_vars_level_15, savefile_vars_level_16).
    Store& savefile_vars_level(std::string_view level_index) { return levels_[std::string(level_index)]; }

    // The slot's global store.
    const Value& scr_get_savefile_global(GlobalKey key) const { return savefile_vars_global.get(key.text()); }
    /// Memory only.
    void scr_set_savefile_global(GlobalKey key, const Value& value) { savefile_vars_global.set(key.text(), value); }
    /// Writes the file at once, but only on a change.
    void scr_savefile_global_set(GlobalKey key, const Value& value);
    void savegame_global();
    void loadgame_global();

    std::string scr_current_level_get() const { return scr_get_savefile_global("current_level").text(); }
    std::string scr_previous_level_get() const { return scr_get_savefile_global("previous_level").text(); }
    std::string_view get_current_level_index() const;
    std::string_view get_previous_level_index() const;

    // The settings.
    const Value& scr_get_savefile_settings(SettingKey key) const { return savefile_vars_settings.get(key.text()); }
    /// Memory only.
    void scr_set_savefile_settings(SettingKey key, const Value& value);
    void savegame_settings();
    /// False when there is no file to load.
    bool loadgame_settings();
    void scr_create_settings_savefile();
    void scr_set_init_language();

    // Slots and their files. Without a chosen slot, whatever touches one throws `Fatal`.
    /// 0 for none.
    int chosen_slot() const { return scr_get_savefile_settings("current_savefile").integer(); }
    std::string scr_get_select_save_slot() const;
    /// Loads the slot, first making from the defaults whichever of its files are missing. A slot that has lost its
    /// global file goes on in the furthest level that its level files show.
    void scr_create_and_load_savefile();
    /// For settings that were lost: the slot whose global file was written last, if any slot has one.
    void choose_last_played_slot();
    /// Any slot's global store as its file has it; empty when there is none.
    Store peek_slot(int slot);
    /// Nothing when the level has no file in the chosen slot.
    std::optional<Store> peek_level(std::string_view level_index);

    // These delete a file and leave its store in memory.
    void scr_clear_savefile_settings();
    void scr_clear_savefile_global();
    void scr_clear_savefile(std::string_view level_index);
    /// The files of all slots, and the settings.
    void clear_everything();

    /// True once, after the first file that could not be written: the player should know that nothing is kept.
    bool first_write_failure_untold() { return files_.first_failure_untold(); }

    /// Such as "5/3/2024 09:07".
    std::string scr_get_datetime_in_readable_format(double moment) const;

    Log& log;

private:
    void change_in_memory(LevelKey key, const Value& value);
    std::string global_path() const;
    std::string level_path(std::string_view level_index) const;
    void create_global();
    std::optional<int> furthest_level_played();
    void go_on_in_level(int level);

    Clock& clock_;
    Services& services_;
    const bool& development_mode_;
    StoreFiles files_;
    std::map<std::string, Store, std::less<>> levels_;
};

}  // namespace ambrelo
