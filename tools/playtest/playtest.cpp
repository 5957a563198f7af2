/*
 * Carries out scripts by turning each line into frames on the machine. Given values and items are
 * collected until the next start, which writes them into a new save and enters the room through
 * the loader. Watches are collected too, and check_frame tests them after each frame, whichever
 * command let it pass. Whatever fails on the way comes up through play, which adds the place.
 */
#include "playtest/playtest.h"

#include "core/overlays.h"
#include "core/room_flow.h"
#include "play/player.h"
#include "playtest/finger.h"
#include "playtest/guide.h"
#include "playtest/monkey.h"
#include "playtest/pictures.h"

namespace ambrelo::playtest {
namespace {

constexpr int usual_strip_length = 8;

Key read_key(Words& words) {
    const std::string name = words.word();
    const std::map<std::string_view, Key> named{
        {"escape", Key::escape}, {"back", Key::back}, {"space", Key::space}, {"right", Key::right}};
    if (named.contains(name)) return named.at(name);
    if (name.size() != 1 || !std::isalpha(static_cast<unsigned char>(name[0])))
        throw Failure("there is no key " + name);
    // A letter's key is the code of its capital, so d and D are the same key.
    return static_cast<Key>(std::toupper(name[0]));
}

/// As a player would find it who has come as far as this room.
void make_first_slot(Saves& saves, const std::string& room) {
    for (const SettingKey key :
         {SettingKey("current_savefile"), {"savefile_one_busy"}, {"play_games_services_sign_in_attempt"}}) {
        saves.scr_set_savefile_settings(key, 1);
    }
    // The files outlast a power cut, so an earlier start may have left a save here; it is cleared
    // before the new one is made.
    saves.scr_clear_savefile_global();
    for (const std::string_view level : stored_levels) saves.scr_clear_savefile(level);
    saves.scr_create_and_load_savefile();
    saves.scr_set_savefile_global("current_level", room);
    saves.loadgame();

    constexpr int first_level = 13;
    const int reached = std::atoi(std::string(saves.get_current_level_index()).c_str());
    // When 15 is reached, this marks 13 and 14 as done, 14 and 15 as unlocked, and leaves
    // level_reached at 15. At 13 or below nothing is marked, and an index that is not a number
    // counts as 0.
    for (int level = first_level + 1; level <= reached; ++level) {
        saves.savefile_vars_global.set(fmt::format("level_{}_done", level - 1), 1);
        saves.savefile_vars_global.set(fmt::format("level_{}_unlocked", level), 1);
        saves.scr_set_savefile_global("level_reached", level);
    }
}

}  // namespace

void Playtest::play(const Script& script) {
    for (const Line& line : script) {
        try {
            perform(line);
        } catch (const std::exception& failure) {
            // Every standard exception leaves as a Failure, so callers need to catch only that
            // kind.
            throw Failure(fmt::format("{}: {}: {} [{}]", line.place, line.text, failure.what(), whereabouts()));
        }
    }
}

void Playtest::perform(const Line& line) {
    Words words(line.text);
    const std::string command = words.word();
    if (command == "given") {
        give(words);
    } else if (command == "start") {
        start(words);
    } else if (command == "wait") {
        wait(words.whole_number());
    } else if (command == "tap" || command == "hold") {
        tap(words, command == "hold");
    } else if (command == "key") {
        const Key key = read_key(words);
        press(*this, key, words.done() ? 1 : words.whole_number());
    } else if (command == "walk") {
        walk(*this, words.number());
    } else if (command == "use") {
        // A number comes first only when an item is meant, so "use 3 on door" and "use door" are
        // told apart by their second word.
        const Item item = words.number_is_next() ? read_item(words) : Item::none;
        if (item != Item::none && !words.take("on")) throw Failure("\"on\" is missing");
        use(*this, item, words.word());
    } else if (command == "open") {
        open_item(*this, read_item(words));
    } else if (command == "talk") {
        talk(*this);
    } else if (command == "until" || command == "expect") {
        check(words, command == "until");
    } else if (command == "always") {
        watch(words, line);
    } else if (command == "quit") {
        cut_power();
    } else if (command == "continue") {
        continue_game();
    } else if (command == "monkey") {
        monkey(*this, words.whole_number());
    } else if (command == "stage") {
        // Does nothing but read the name. The line marks a place from which a variant of the
        // script can branch off.
        words.word();
    } else if (command == "shot") {
        shoot_window(*this, words.word());
    } else if (command == "shot-room") {
        shoot_room(*this, words.word());
    } else if (command == "strip") {
        // Declarators are evaluated from left to right, so the words are read in the order of the
        // script; as arguments of one call they could be read in any order.
        const std::string skeleton = words.word(), animation = words.word(), file = words.word();
        shoot_strip(*this, skeleton, animation, words.done() ? usual_strip_length : words.whole_number(), file);
    } else {
        throw Failure("there is no such command");
    }
    // Most commands have already run by now, so "wait 5 6" waits five frames and then fails.
    words.finish();
}

// Only collects; nothing reaches a save before the next start.
void Playtest::give(Words& words) {
    if (words.take("item")) return given_items_.push_back(read_item(words));
    const std::string kind = words.word();
    given_values_.push_back(StoredValue::read(kind, words));
}

void Playtest::enter(const std::string& room, const std::string& from) {
    Game& fresh = power_on();
    // Checked before anything is written to the save.
    if (!fresh.is_room(room)) throw Failure("there is no room " + room);
    Saves& saves = fresh.saves;
    scr_main_init(fresh);
    make_first_slot(saves, room);
    // The exchange empties the list, so a later start in the same script begins without these.
    for (const StoredValue& given : std::exchange(given_values_, {})) given.store(saves).set(given.key, given.value);
    for (const Item item : std::exchange(given_items_, {})) {
        InventoryList& slots = saves.savefile_inventory_vars;
        // Takes the first slot that is free or already has the item: 4, 7 and 4 given to an empty
        // bar fill two slots.
        const auto slot = std::ranges::find_if(slots, [&](Item held) { return held == item || held == Item::none; });
        if (slot == slots.end()) throw Failure("the bar cannot hold that many items");
        *slot = item;
    }
    saves.savegame_settings();
    saves.savegame();
    fresh.translator.scr_translator_init();

    // The loader is told where to lead before its room starts.
    scr_go_to_room_with_loader(fresh, from, room);
    fresh.start("loader");
    // Ends as soon as the room's name changes, and lets no frame of the new room pass.
    persist([&] { return fresh.room_name() != "loader"; }, [] { return "the loader does not finish"; });
}

void Playtest::start(Words& words) {
    const std::string room = words.word();
    words.take("from") ? enter(room, words.word()) : enter(room);
    wait_until_shown();
}

void Playtest::continue_game() {
    press(*this, "obj_menu_continue_text");
    // Leaving the menu is the sign that the press was taken; without this, wait_until_shown could
    // be content with the menu itself.
    persist([&] { return game().room_name() != "menu"; }, [] { return "Continue does nothing"; });
    wait_until_shown();
}

void Playtest::wait_until_shown() {
    // A room just entered has had no frame yet. One passes first, so that a fade which begins in
    // it is not overlooked.
    wait();
    persist([&] { return game().room_name() != "loader" && !game().exists<obj_fade_out>(); },
            [] { return "the room is never shown"; });
}

void Playtest::tap(Words& words, bool held) {
    // To be called after the target has been read, because the count comes last, as in "hold 100
    // 200 30".
    const auto frames = [&] { return held ? words.whole_number() : 1; };
    if (!words.number_is_next()) {
        const std::string object = words.word();
        return press(*this, object, frames());
    }
    const Size window = game().screen.frame_size;
    // Pixels of the window become fractions of it: in 1920 by 1080, "tap 960 270" is (0.5, 0.25).
    // The braces also make sure that x is read before y.
    const Vec2 spot{words.number() / window.width, words.number() / window.height};
    if (!Box{0, 0, 1, 1}.contains(spot)) throw Failure("that is outside the window");
    press(*this, spot, frames());
}

void Playtest::check(Words& words, bool patiently) {
    const Condition condition = read_condition(words);
    // Done before the condition is tried, so a surplus word fails at once and not after a long
    // wait.
    words.finish();
    const auto complaint = [&] {
        // Asks the condition again, so the message tells how things stand at the moment of
        // failure.
        const std::string instead = condition(game()).instead;
        return (patiently ? "it does not come true" : "it is not so") + (instead.empty() ? "" : "; " + instead);
    };
    // Returns on the frame where the condition holds, so the test below sees the same state; for
    // "expect" that test is the only one.
    if (patiently) persist([&] { return condition(game()).holds; }, complaint);
    if (!condition(game()).holds) throw Failure(complaint());
}

void Playtest::watch(Words& words, const Line& line) {
    const Condition condition = read_condition(words);
    words.finish();
    // The watch is tied to the present visit and first tested after the next frame, not here.
    watches_.push_back({condition, game().room_visits(), line.place + ": " + line.text});
}

void Playtest::check_frame() {
    // A room that was entered at the end of the frame has not been shown yet, so its visit's watches are over.
    std::erase_if(watches_, [&](const Watch& watch) { return !is_running() || game().room_visits() != watch.visit; });
    for (const Watch& watch : watches_) {
        const Finding finding = watch.condition(game());
        if (!finding.holds) {
            throw Failure(fmt::format("\"{}\" is no longer so{}", watch.line,
                                      finding.instead.empty() ? "" : "; " + finding.instead));
        }
    }
}

// Describes the game for a message and must not start one, so is_running comes before any call of
// game().
std::string Playtest::whereabouts() {
    std::string text = fmt::format("frame {}", frames());
    if (!is_running() || game().room_name().empty()) return text;
    text += ", room " + game().room_name();
    if (const auto* aveth = game().first<obj_player_parent>()) {
        text += fmt::format(", Aveth at ({:.0f}, {:.0f}) in state {}", aveth->x, aveth->y, aveth->state);
    }
    return text;
}

}  // namespace ambrelo::playtest
