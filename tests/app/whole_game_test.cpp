// What must hold of the game from end to end, beyond the walkthrough's getting there.
#include <gmock/gmock.h>

#include "front_end/services/achievements.h"
#include "hints/unlocking.h"
#include "platform/disk.h"
#include "play/conversation.h"
#include "play/inventory.h"
#include "play/speech.h"
#include "playtest/guide.h"
#include "playtest/playtest.h"
#include "save/language.h"
#include "support/temp_folder.h"

namespace ambrelo {
namespace {

using playtest::Playtest;

playtest::Script walkthrough(std::string_view chapter) {
    return playtest::read_script(fmt::format("{}/../../tests/walkthrough/{}.play", data_folder(), chapter));
}

// Opens the diary, checks that it shows the object of the current hint, and closes it again, with
// control back in the player's hands.
void consult_diary(Playtest& test) {
    // A scene may begin just after control seemed to be back.
    test.persist(
        [&] {
            // One attempt: talk through a conversation if there is one, wait, and tap the diary
            // only with control in hand. The answer tells whether the diary is open; if not,
            // `persist` tries again.
            if (scr_conversation_check(test.game())) playtest::talk(test);
            test.wait(30);
            if (playtest::has_control(test.game())) test.run("tap obj_diary; wait 8");
            return test.game().exists("obj_exit_diary");
        },
        [] { return "the diary does not open"; });
    const Chain* chain = chain_of(test.game().saves.get_current_level_index());
    // A level without a chain, or a chain with no active hint, leaves nothing to compare, and the
    // diary is just opened and closed.
    if (const auto row = chain ? chain->first_active(test.game().saves) : std::nullopt) {
        EXPECT_TRUE(test.game().exists(chain->hints[*row].object)) << chain->hints[*row].object;
    }
    test.run("key d; until no exists obj_exit_diary; expect control");
}

// One game walks through the whole script, and at each stage a second one continues from a copy of
// its saves. Opening the diary there leaves the walk itself undisturbed.
TEST(WholeGame, TheDiaryOpensOnTheCurrentHintAtEveryStage) {
    const playtest::Script script = walkthrough("game");
    Playtest walker;
    int stages = 0;
    for (const playtest::Line& line : script) {
        walker.play({line});
        // The stage line has been played by now, so the saves hold the state it stands for. Stages
        // in levels without a hint chain are passed over.
        if (!line.text.starts_with("stage") || !chain_of(walker.game().saves.get_current_level_index())) continue;
        SCOPED_TRACE(line.place);
        Playtest reader;
        reader.memory.contents = walker.memory.contents;
        reader.run("continue");
        consult_diary(reader);
        ++stages;
    }
    // Without this, a script that had lost its stage lines would pass with nothing checked.
    EXPECT_GT(stages, 0);
}

TEST(WholeGame, ItEarnsEachAchievementOfThisEpisodeOnceOnEitherService) {
    for (const System system : {System::windows, System::android}) {
        // Steam is initialised only for the Windows run; on Android the calls have to go to Play
        // Games.
        const bool on_steam = system == System::windows;
        Playtest test;
        test.services.running_on = system;
        test.services.steam = {.initialised = on_steam, .stats_ready = true, .overlay_enabled = true};
        test.services.play_games.achievements_available = true;
        test.play(walkthrough("game"));

        std::vector<std::string> expected;
        for (const Achievement& row : achievements()) {
            // Keeps the rows of level 1 and of level 13 upwards, so a row of level 5 is not
            // expected.
            if (row.level != 1 && row.level < 13) continue;
            expected.push_back(on_steam ? fmt::format("steam_set_achievement {}", row.steam_name)
                                        : fmt::format("play_games_increment {} 100", row.play_games_id(test.game())));
        }
        // The whole list is compared, so a call made twice, one too many or one out of the table's
        // order fails.
        EXPECT_EQ(test.services.calls, expected);
    }
}

TEST(WholeGame, EveryCaptionAndLineFitsItsPlace) {
    constexpr std::size_t caption_lines = 2;
    constexpr double tallest_bubble = 115;
    // A key is taken for speech by how it begins; keys with other beginnings, captions aside, are
    // not measured.
    constexpr std::array spoken = {"l_", "bt_", "random_", "aveth_", "orvo_", "watchmaker_", "click_"};
    Playtest test;
    test.run("start level_13_1");
    Game& game = test.game();
    for (const Language& language : languages) {
        game.translator.scr_load_land_file(fmt::format("{}.lang", language.name));
        for (const auto& [key, text] : game.translator.texts()) {
            SCOPED_TRACE(fmt::format("{} {}={}", language.name, key, text));
            if (key.starts_with("item_desc_")) {
                const std::vector<TextLine> lines = game.typesetter.lines(text, fitted_caption(game.typesetter, text));
                EXPECT_LE(lines.size(), caption_lines);
                // The character just after the first line must be a space. If "old kite string"
                // breaks after "old kite", that is the character at 8; a single line needs no such
                // check.
                EXPECT_TRUE(lines.size() < 2 || text[lines[0].text.size()] == ' ') << "a word is cut in two";
            } else if (std::ranges::any_of(spoken, [&](const char* prefix) { return key.starts_with(prefix); })) {
                EXPECT_LE(scr_text_small(game, text)->box().height(), tallest_bubble);
            }
        }
    }
}

using Damage = void (*)(std::string&);
// Shared by the tests of saves and of the language file. "Flipped" keeps the length and changes
// every 41st byte from the first on, and "oversized" brings the file to 41,943,040 bytes.
constexpr std::pair<const char*, Damage> damages[] = {
    {"cut", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
    {"flipped",
     [](std::string& bytes) {
         for (std::size_t i = 0; i < bytes.size(); i += 41) bytes[i] ^= '\x90';
     }},
    {"empty", [](std::string& bytes) { bytes.clear(); }},
    {"oversized", [](std::string& bytes) { bytes.resize(40 << 20, 'x'); }},
};

TEST(WholeGame, ADamagedSaveIsLoggedAndKeptAndTheGameStarts) {
    Playtest first;
    first.run("start level_13_1");
    // One file outside the slot and two inside it. `at` below throws if the first game did not
    // write the file, so a case cannot pass without damage done.
    for (const std::string file : {"settings.dat", "1/global.dat", "1/level13.dat"}) {
        for (const auto& [name, damage] : damages) {
            SCOPED_TRACE(file + " " + name);
            Playtest test;
            test.memory.contents = first.memory.contents;
            damage(test.memory.contents.at(file));
            // With the settings damaged it is enough to reach the first services room; with a
            // slot's file damaged, the saved game must still continue until the player has
            // control.
            if (file == "settings.dat") {
                test.run("until room play_games_services");
            } else {
                test.run("continue; until control");
            }
            EXPECT_TRUE(test.log.has("ERROR: " + file));
            // The bad bytes have to remain under another name, so that a new save does not wipe
            // them out.
            EXPECT_TRUE(test.memory.contents.contains(file + ".damaged"));
        }
    }
}

TEST(WholeGame, ItPlaysOnWhereNothingCanBeWritten) {
    Playtest test;
    test.memory.fails = MemoryFiles::refuses_changes;
    // The player hears of it once, however often it fails.
    int told = 0;
    std::string last_line;
    test.before_frame = [&] {
        // Counts the change to this line, not the frames it stays, so a line shown for 100 frames
        // counts once. Coming back after another line would count again.
        if (test.game().last_line == "saves_not_kept" && last_line != "saves_not_kept") ++told;
        last_line = test.game().last_line;
    };
    test.play(walkthrough("new_game"));
    test.play(walkthrough("level_13"));
    EXPECT_TRUE(test.log.has("ERROR: Could not write"));
    EXPECT_EQ(told, 1);
}

TEST(WholeGame, ADamagedLanguageFileIsLoggedAndTheGameStarts) {
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        const TempFolder folder;
        Playtest test({.language = "uk", .extend = [&](Catalog&, Assets& assets) {
                           // The damage is done to the shipped bytes, inside the hook, as the
                           // assets are at hand there. `value` throws if the file is absent.
                           std::string bytes = assets.text_file("ukrainian.lang").value();
                           damage(bytes);
                           folder.write("pictures/index.json", R"({"pictures": {}})");
                           folder.write("ukrainian.lang", bytes);
                           assets.mount(folder.path());
                       }});
        // The texts that are gone would fail a playtest; a player only sees them missing.
        test.minds_missing_things = false;
        test.run("start level_13_1; use obj_13_1_watchmaker; talk");
        // A capture paints the texts that are left, so broken letters have to get through the
        // drawing too.
        test.game().screen.capture();
        EXPECT_TRUE(test.log.has("ERROR: "));
    }
}

}  // namespace
}  // namespace ambrelo
