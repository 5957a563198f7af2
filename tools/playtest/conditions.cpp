/*
 * Turns the words of a script into conditions that can be asked of the game again and again.
 * `read_condition` takes its words off the script at once and returns a closure that owns what it
 * read; the closure looks up rooms, instances and stores afresh at each call. Hence an unknown
 * store key or item number fails while the script is read, but an unknown flag, field or room only
 * once the condition is asked.
 */
#include "playtest/conditions.h"

#include <fmt/ranges.h>

#include "core/object.h"
#include "play/player.h"
#include "playtest/finger.h"
#include "playtest/guide.h"

namespace ambrelo::playtest {
namespace {

/// A script gives a place to the pixel, and an opacity to the hundredth.
constexpr double place_tolerance = 0.5, alpha_tolerance = 0.005;

Value read_value(Words& words) { return words.number_is_next() ? Value(words.number()) : Value(words.word()); }

bool is_listed(std::string_view key, const auto&... tables) {
    return ((std::ranges::count(tables, key, &savefile_defaults::Entry::key) > 0) || ...);
}

Finding compare(const Value& found, const Value& wanted) { return {found == wanted, "it is " + found.describe()}; }

// The map is built anew at each call, so it shows the flags as they are now. An unset
// `g_override_room_mode` or `g_steps_sound` reads as "none".
Value flag_named(const Flags& flags, const std::string& name) {
    const std::map<std::string_view, Value> all{
        {"g_gui_enabled", flags.g_gui_enabled},
        {"g_inventory_enabled", flags.g_inventory_enabled},
        {"g_cursor_enabled", flags.g_cursor_enabled},
        {"g_selected_item", flags.g_selected_item},
        {"g_first_person_view", flags.g_first_person_view},
        {"g_show_diary", flags.g_show_diary},
        {"g_show_settings", flags.g_show_settings},
        {"g_mobile_gui", flags.g_mobile_gui},
        {"g_override_room_mode", !flags.g_override_room_mode                      ? "none"
                                 : flags.g_override_room_mode == LevelMode::awake ? "awake"
                                                                                  : "dream"},
        {"g_screenshot_number", flags.g_screenshot_number},
        {"g_steps_sound", flags.g_steps_sound ? Value(*flags.g_steps_sound) : Value("none")},
        {"g_development_mode", flags.g_development_mode},
        {"g_cursor_state", flags.g_cursor_state},
    };
    if (!all.contains(name)) throw Failure("there is no flag " + name);
    return all.at(name);
}

// Places and opacity are compared within a tolerance, the rest exactly: x 100.4 meets a wanted
// 100, x 100.6 does not.
Finding compare_field(Instance& instance, const std::string& field, const Value& wanted) {
    const auto near = [&](double found, double within) {
        return Finding{std::abs(found - wanted.number()) <= within, fmt::format("it is {:g}", found)};
    };
    if (field == "x") return near(instance.x, place_tolerance);
    if (field == "y") return near(instance.y, place_tolerance);
    // Values past the ends count as the end, so an alpha of 1.2 meets a wanted 1.
    if (field == "alpha") return near(std::clamp(instance.alpha, 0.0, 1.0), alpha_tolerance);
    // The index may lie between frames, and its whole part is what counts. The tolerance keeps an
    // index just short of a whole number from falling to the frame before.
    if (field == "frame") return compare(std::floor(instance.image_index + tolerance), wanted);
    if (field == "visible") return compare(instance.visible, wanted);
    if (field == "facing") return compare(instance.xscale < 0 ? "left" : "right", wanted);
    if (field == "animation") return compare(instance.animation(), wanted);
    // `state` belongs to `Object`, so for another kind of instance this field fails like an
    // unknown one.
    if (const auto* object = dynamic_cast<Object*>(&instance); object && field == "state")
        return compare(object->state, wanted);
    throw Failure(fmt::format("{} has no field {}", instance.name(), field));
}

/// Of the first of them; it does not hold while there are none.
Condition about_first(std::string name, std::function<Finding(Game&, Instance&)> finding) {
    return [name = std::move(name), finding = std::move(finding)](Game& game) {
        const auto found = instances_named(game, name);
        return found.empty() ? Finding{false, name + " is not there"} : finding(game, *found.front());
    };
}

Finding lies_in_view(Game& game, Instance& instance) {
    const Box& view = game.screen.view;
    const Box bounds = instance.bounds();
    // The whole of it has to be inside; an edge that just touches the view's edge still counts.
    const bool inside = bounds.left >= view.left && bounds.right <= view.right && bounds.top >= view.top &&
                        bounds.bottom <= view.bottom;
    return {inside, fmt::format("it spans ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}), the view ({:.0f}, {:.0f}) to ({:.0f}, "
                                "{:.0f})",
                                bounds.left, bounds.top, bounds.right, bounds.bottom, view.left, view.top, view.right,
                                view.bottom)};
}

// Whatever stands on a floor overlaps it by a pixel; deeper than that, it has sunk in.
Finding has_sunk(Game&, Instance& instance) {
    // Tried one pixel higher, since y grows downward: an overlap of 1 is gone there, while one of
    // 3 still leaves 2 and counts as sunk.
    const bool sunk = instance.world().meeting(instance, instance.position() - Vec2{0, 1}, any<obj_wall_parent>);
    return {sunk, fmt::format("it stands at ({:g}, {:g})", instance.x, instance.y)};
}

// Each branch takes its words before it returns, because the closure has no `Words` to turn to
// later. They are used up in the script's order, so declarations and captures that read them must
// keep theirs.
Condition read_plain_condition(Words& words) {
    const std::string kind = words.word();
    if (kind == "control") {
        return [](Game& game) {
            return Finding{has_control(game),
                           fmt::format("GUI {:d}, cursor {:d}", game.flags.g_gui_enabled, game.flags.g_cursor_enabled)};
        };
    }
    if (kind == "over") return [](Game& game) { return Finding{game.is_over()}; };
    if (kind == "room") {
        return [name = words.word()](Game& game) {
            // Without this a misspelt name would merely not hold, and "no room" before it would
            // hold for good.
            if (!game.is_room(name)) throw Failure("there is no room " + name);
            return Finding{game.room_name() == name};
        };
    }
    if (kind == "item") {
        return [item = read_item(words)](Game& game) {
            const InventoryList& items = game.saves.savefile_inventory_vars;
            std::vector<int> numbers;
            for (const Item held : items) numbers.push_back(static_cast<int>(held));
            return Finding{std::ranges::count(items, item) > 0, fmt::format("the bar holds {}", numbers)};
        };
    }
    if (kind == "said") return [key = words.word()](Game& game) { return compare(game.last_line, key); };
    if (kind == "sound") {
        return [name = words.word()](Game& game) { return Finding{game.sounds.sound_is_playing(name)}; };
    }
    if (kind == "exists") {
        return [name = words.word()](Game& game) { return Finding{!instances_named(game, name).empty()}; };
    }
    if (kind == "in-view") return about_first(words.word(), lies_in_view);
    if (kind == "sunk") return about_first(words.word(), has_sunk);
    if (kind == "flag") {
        const std::string name = words.word();
        return [name, wanted = read_value(words)](Game& game) { return compare(flag_named(game.flags, name), wanted); };
    }
    if (kind == "field") {
        const std::string name = words.word(), field = words.word();
        return [name, field, wanted = read_value(words)](Game& game) {
            const auto found = instances_named(game, name);
            return found.empty() ? Finding{false, name + " is not there"}
                                 : compare_field(*found.front(), field, wanted);
        };
    }
    // Any other word is taken for a kind of store, and `StoredValue::read` refuses it if it is
    // none. The store is picked at each call, so a level condition follows the game into another
    // level.
    return [stored = StoredValue::read(kind, words)](Game& game) {
        // A key that comes into being late counts as 0 until then.
        const Value& found = stored.store(game.saves).get(stored.key);
        return compare(found.is_defined() ? found : Value(0), stored.value);
    };
}

}  // namespace

Condition read_condition(Words& words) {
    const bool wanted = !words.take("no");
    return [wanted, plain = read_plain_condition(words)](Game& game) {
        Finding finding = plain(game);
        // With "no", `wanted` is false and a finding that does not hold becomes one that does. So
        // "no in-view NAME" also holds while there is no such instance. The text in `instead`
        // stays as it was.
        finding.holds = finding.holds == wanted;
        return finding;
    };
}

StoredValue StoredValue::read(const std::string& kind, Words& words) {
    namespace defaults = savefile_defaults;
    // Comes before more words are taken, so a mistyped condition is reported by its own word and
    // not by what follows it.
    if (kind != "level" && kind != "global" && kind != "setting")
        throw Failure(fmt::format("\"{}\" means nothing here", kind));
    const std::string key = words.word();
    const Value value = read_value(words);
    // Each kind is matched with its own tables, so a key listed only as global fails after
    // "setting".
    if (kind == "setting" && is_listed(key, defaults::settings, defaults::late_settings))
        return {Kind::setting, key, value};
    if (kind == "global" && is_listed(key, defaults::global)) return {Kind::global, key, value};
    if (kind == "level" && is_listed(key, defaults::level_13, defaults::level_14, defaults::level_15,
                                     defaults::level_16, defaults::late_level_keys)) {
        return {Kind::level, key, value};
    }
    throw Failure(fmt::format("there is no {} key \"{}\"", kind, key));
}

// Returns a reference into `saves`, not a copy. A level value belongs to the level that is current
// at the time of the call.
Store& StoredValue::store(Saves& saves) const {
    if (kind == Kind::level) return saves.savefile_vars_level(saves.get_current_level_index());
    return kind == Kind::global ? saves.savefile_vars_global : saves.savefile_vars_settings;
}

Item read_item(Words& words) {
    const int number = words.whole_number();
    if (number < 0 || !is_item_number(number)) throw Failure(fmt::format("there is no item {}", number));
    return static_cast<Item>(number);
}

}  // namespace ambrelo::playtest
