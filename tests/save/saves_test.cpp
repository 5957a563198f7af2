/*
 * Runs the game on a playtest machine with its files in memory and checks how save slots are made,
 * loaded, restored and upgraded. The fixture powers the machine on, starts the game and may pick a
 * slot. The machine's memory outlives a power-on, so a second start in one test acts as a restart
 * and sees only what reached the files. Between two starts the tests damage, block or clear files,
 * then compare what the later game reads with what the earlier one set.
 */
#include <gmock/gmock.h>

#include "playtest/machine.h"
#include "runtime/error.h"
#include "save/upgrade.h"

namespace ambrelo {
namespace {

using Step = MemoryFiles::Step;

class Slots : public testing::Test {
protected:
    // Powers the machine on anew and runs the game's start-up, but leaves the slot unchosen.
    Saves& start() {
        Game& game = machine.power_on();
        scr_main_init(game);
        return game.saves;
    }
    Saves& start_in_slot(int slot) {
        Saves& saves = start();
        // The slot has to be in the settings before the next call, which creates or loads the
        // files of the slot named there.
        saves.scr_set_savefile_settings("current_savefile", slot);
        saves.scr_create_and_load_savefile();
        return saves;
    }

    // A member of the fixture, so files, log and services carry over from one start to the next
    // within a test, while another test begins with a new machine.
    playtest::Machine machine{{}};
};

// Only the first number of a room's name counts, so level_13_0_1 belongs to 13. The start room
// goes by the level and need not be its room zero: level_5_3 leads to level_5_6. An unknown level
// such as 18, or an empty name, falls back to level_1_0.
TEST(LevelIndex, ComesFromTheRoomsName) {
    const struct {
        std::string_view room, index, first_room;
    } cases[] = {
        {"level_1_0", "1", "level_1_0"},         {"level_5_3", "5", "level_5_6"},
        {"level_13_0_1", "13", "level_13_0"},    {"level_18_0", "unknown", "level_1_0"},
        {"cutscene_2_0", "cs2", "cutscene_2_0"}, {"end_of_game", "end_of_game", "level_1_0"},
        {"prologue", "prologue", "prologue"},    {"", "unknown", "level_1_0"},
    };
    for (const auto& [room, index, first_room] : cases) {
        EXPECT_EQ(scr_return_index_based_on_room_id(room), index);
        EXPECT_EQ(scr_get_start_room_for_level(room), first_room);
    }
}

// Steam's language wins when Steam is running: german gives 4 although the system says pl. A Steam
// language the game lacks gives 1 and does not fall through to the system's, as korean with pl
// shows. Without Steam the system decides, and an unsupported pt also gives 1.
TEST_F(Slots, TheFirstLanguageIsSteamsOrElseTheSystems) {
    const struct {
        std::string steam, system;
        int language;
    } cases[] = {{"", "uk", 6}, {"", "pt", 1}, {"german", "pl", 4}, {"korean", "pl", 1}};
    for (const auto& [steam, system, language] : cases) {
        // Without files the next start is a first start and has to choose a language again.
        machine.memory.contents.clear();
        machine.services.steam = {.initialised = !steam.empty(), .language = steam};
        machine.services.language = system;
        start();
        // The system changes its language between two starts. The second start must still answer
        // with the first choice, which shows that it was stored and not worked out afresh.
        machine.services.language = "fr";
        EXPECT_EQ(start().scr_get_savefile_settings("language"), language);
    }
}

TEST_F(Slots, ANewSlotHasEveryKeyAndKeepsToItsFolder) {
    // No slot is chosen after a bare start, and saving the globals then throws.
    EXPECT_THROW(start().savegame_global(), Fatal);
    Saves& saves = start_in_slot(2);
    EXPECT_EQ(saves.savefile_vars_settings.entries().size(), 15U);
    EXPECT_EQ(saves.peek_slot(2).entries().size(), 196U);
    EXPECT_TRUE(saves.peek_slot(1).entries().empty());
    for (const auto& [level, keys] : {std::pair("13", 43U), {"14", 41U}, {"15", 79U}, {"16", 13U}, {"17", 1U}}) {
        const Store store = saves.peek_level(level).value();
        // The table counts one entry fewer than a store holds, so level 17, listed with 1, must
        // have 2.
        EXPECT_EQ(store.entries().size(), keys + 1) << level;
        // Here level is a plain character pointer, so one side is made a std::string to compare
        // the text and not the addresses. Level 15 alone among these starts with an item, the
        // crayons.
        EXPECT_EQ(store.get("inventory").list()->front(), level == std::string("15") ? Item::crayons : Item::none);
    }
}

TEST_F(Slots, OnlyWhatWasWrittenSurvivesAndAnUnchangedValueWritesNothing) {
    Saves& saves = start_in_slot(1);
    saves.scr_savefile_global_set("current_level", "level_13_2");
    saves.scr_savefile_set("plant_taken", 1);
    // Changes the value in memory only. The next line sets plant_taken to the 1 it already has; if
    // that wrote the file again, tree_planted would go along and turn up after the restart.
    saves.scr_set_savefile_var("tree_planted", 1);
    saves.scr_savefile_set("plant_taken", 1);

    const Saves& later = start_in_slot(1);
    EXPECT_TRUE(later.is_set("plant_taken"));
    EXPECT_FALSE(later.is_set("tree_planted"));
}

TEST_F(Slots, AFileThatCannotBeReachedIsLeftAsItIsAndPlayGoesOnOnceItCanBe) {
    Saves& saves = start_in_slot(1);
    saves.scr_savefile_global_set("current_level", "level_13_2");
    saves.scr_savefile_set("plant_taken", 1);
    // Taken before the failures begin, so that a start which replaces an unreachable file with
    // defaults shows up as a difference.
    const auto before = machine.memory.contents;
    for (const std::string file : {"settings.dat", "1/global.dat", "1/level13.dat"}) {
        SCOPED_TRACE(file);
        // Blocks looking at and reading one file, while writing stays possible. The function holds
        // the loop's file by reference, so it must be replaced before the files are used again
        // after the loop, as is done right below it.
        machine.memory.fails = [&](Step step, const std::string& path) {
            return path == file && (step == Step::look || step == Step::read);
        };
        EXPECT_THAT([&] { start_in_slot(1); }, testing::ThrowsMessage<Fatal>(testing::HasSubstr(file)));
        EXPECT_EQ(machine.memory.contents, before);
    }
    machine.memory.fails = [](Step, const std::string&) { return false; };
    const Saves& later = start_in_slot(1);
    EXPECT_EQ(later.scr_current_level_get(), "level_13_2");
    EXPECT_TRUE(later.is_set("plant_taken"));
}

// In each case levels 13 up to last_played are begun, the next one is made ready if the last was
// finished, and then the global file is spoilt. With {13, true} the restart must land in
// level_14_0, and with {15, false} in level_15_0, although files for 13 and 14 exist too.
TEST_F(Slots, ASlotThatLostItsGlobalFileGoesOnInTheFurthestLevelItsFilesShow) {
    const struct {
        int last_played;
        bool finished;
        std::string room;
    } cases[] = {
        {0, false, "level_1_0"},   {13, false, "level_13_0"}, {13, true, "level_14_0"},
        {15, false, "level_15_0"}, {15, true, "level_16_0"},  {16, false, "level_16_0"},
    };
    for (const auto& [last_played, finished, room] : cases) {
        SCOPED_TRACE(last_played);
        machine.memory.contents.clear();
        Saves& saves = start_in_slot(1);
        // With last_played 0 the loop does not run, which leaves a slot where no level was begun.
        for (int level = 13; level <= last_played; ++level) {
            saves.scr_savefile_global_set("current_level", room_zero_of(std::to_string(level)));
            saves.scr_savefile_set(LevelKey::unchecked("level_started"), 1);
        }
        if (finished) {
            // For {13, true} level 14 is cleared and loaded again, so level_started is not set
            // there. The last check relies on it.
            saves.scr_clear_savefile(std::to_string(last_played + 1));
            saves.scr_create_and_load_savefile();
        }
        machine.memory.contents["1/global.dat"] = "scribbles";

        const Saves& later = start_in_slot(1);
        EXPECT_EQ(later.scr_current_level_get(), room);
        const int reached = last_played + (finished ? 1 : 0);
        // Without a begun level there are no level keys to compare, and the room alone is checked.
        if (reached == 0) continue;
        EXPECT_EQ(later.scr_get_savefile_global("level_reached"), reached);
        EXPECT_EQ(later.scr_get_savefile_global(GlobalKey::unchecked(fmt::format("level_{}_unlocked", reached))), 1);
        EXPECT_EQ(later.scr_get_savefile_global(GlobalKey::unchecked(fmt::format("level_{}_done", reached))), 0);
        EXPECT_TRUE(later.is_set(LevelKey::unchecked("level_started")) == !finished);
    }
}

TEST_F(Slots, AnUpgradeKeepsProgressAndTakesUpNewKeys) {
    Saves& saves = start_in_slot(2);
    // Makes the globals look outdated in two ways: a known key without a value, which the upgrade
    // must fill with its default 0, and an unknown key, which it must drop.
    saves.scr_set_savefile_global("erasers_count", {});
    saves.savefile_vars_global.set("forgotten", 1);
    saves.scr_savefile_global_set("current_level", "level_14_2");
    saves.savefile_inventory_vars[0] = Item::pledge;
    saves.scr_savefile_set("pledge_taken", 1);
    scr_savefile_version_upgrade_tool(saves);

    EXPECT_EQ(saves.chosen_slot(), 2);
    const Store global = saves.peek_slot(2), level = saves.peek_level("14").value();
    EXPECT_EQ(global.get("current_level"), "level_14_2");
    EXPECT_EQ(global.get("erasers_count"), 0);
    EXPECT_FALSE(global.get("forgotten").is_defined());
    EXPECT_EQ(level.get("pledge_taken"), 1);
    EXPECT_EQ(level.get("inventory").list()->front(), Item::pledge);
}

// The levels are saved out of order on purpose. The expected order is neither that one nor the
// alphabetical one, which would put 13 before 2 and both cutscenes last. Levels 13 to 17 appear as
// well because starting in a slot already made them.
TEST_F(Slots, AnUpgradeTakesTheLevelsInTheirOwnOrder) {
    Saves& saves = start_in_slot(1);
    for (const char* level : {"2", "cs1", "1", "cs2", "3"}) saves.savegame_ext(level);
    // Drops what was logged while the slot was set up, so that only lines from the upgrade are
    // read below.
    machine.log.lines.clear();
    process_savefile_version_upgrade(saves);

    // Each level is written back right after it is read.
    std::vector<std::string> carried;
    for (const std::string& line : machine.log.lines) {
        // The level is the word after the last space, so a line ending in "level cs1" gives cs1.
        if (line.starts_with("Saving the game level ")) carried.push_back(line.substr(line.rfind(' ') + 1));
    }
    EXPECT_THAT(carried, testing::ElementsAre("1", "cs1", "2", "3", "cs2", "13", "14", "15", "16", "17"));
}

}  // namespace
}  // namespace ambrelo
