// A level's hints form a chain: one hint for each step, two to a page, each becoming current as the step before it is
// done. A chain is a table; the rules here serve them all.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/game.h"

namespace ambrelo {

/// When a hint is the current one.
enum class Rule {
    in_turn,                    ///< it is locked, and the step before it is done
    after_the_one_before_last,  ///< the same, passing over a second part that has a step of its own
    second_part,                ///< the hint before it is unlocked, and that step is still not done
};

struct Hint {
    std::string_view object;  ///< its picture is named after it
    GlobalKey bought;
    std::array<std::string_view, 3> done;  ///< level keys that must all be 1
    std::string_view unlocks_when_true;    ///< one of them that unlocks it when it merely reads true
    Rule rule = Rule::in_turn;
    std::string_view widget_waits_for;  ///< a key beyond those of the earlier steps
    std::string_view shown_once;        ///< a key without which its page stays blank
    std::string_view stem;              ///< where it is not the object's name less "obj_"
};

using Keys = std::vector<std::string_view>;

struct Chain {
    std::string_view level;
    std::span<const Hint> hints;
    std::string_view start_key;  ///< nothing can be unlocked before it is set

    static constexpr int page_of(std::size_t row) { return static_cast<int>(row / 2) + 1; }

    // A row's predicates, scr_<stem>_is_done, _is_unlocked and _is_active: for level 13's first hint
    // scr_level_13_hint_cross_bridge_is_done, scr_level_13_hint_cross_bridge_is_unlocked and
    // scr_level_13_hint_cross_bridge_is_active; for level 1's scr_level_1_hint_kettle_and_jug_is_done,
    // scr_level_1_hint_kettle_and_jug_is_unlocked and scr_level_1_hint_kettle_and_jug_is_active, then
    // scr_level_1_add_puppet_to_oven_is_done, scr_level_1_add_puppet_to_oven_is_unlocked and
    // scr_level_1_add_puppet_to_oven_is_active; for level 6's scr_level_6_hint_father_pic_is_done,
    // scr_level_6_hint_father_pic_is_unlocked and scr_level_6_hint_father_pic_is_active.
    bool is_done(const Saves& saves, std::size_t row) const;
    /// Bought, or done.
    bool is_unlocked(const Saves& saves, std::size_t row) const;
    bool is_active(const Saves& saves, std::size_t row) const;
    std::optional<std::size_t> first_active(const Saves& saves) const;
    Keys done_keys(std::size_t row) const;
    /// The keys that must not read 0 if the hint is to be offered.
    Keys widget_keys(std::size_t row) const;
};

std::span<const Chain> chains_of_this_episode();
std::span<const Chain> chains_of_earlier_episodes();
/// Null for a level without hints.
const Chain* chain_of(std::string_view level_index);

/// Turns the diary to the current hint, if there is one.
void scr_hint_current_set_page(Game& game);
bool scr_diary_hint_is_any_active(const Game& game);

int current_diary_page(const Game& game);
constexpr int scr_get_level_start_page() { return 1; }
int scr_get_current_max_page(const Game& game);

}  // namespace ambrelo
