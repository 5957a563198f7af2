/*
 * Works out from the saved keys how far a level's hint chain has come, and from that the diary's
 * page. The tests take a row of the table and may look back one or two rows, so the order of rows
 * is part of the rules.
 */
#include "hints/chains.h"

namespace ambrelo {
namespace {
constexpr int pages_of_an_empty_diary = 2;
}

bool Chain::is_done(const Saves& saves, std::size_t row) const {
    // A row without keys counts as done, since all_of holds for an empty list.
    return std::ranges::all_of(done_keys(row), [&](std::string_view key) {
        return saves.scr_get_savefile_var(LevelKey::unchecked(key)) == 1;
    });
}

bool Chain::is_unlocked(const Saves& saves, std::size_t row) const {
    if (saves.scr_get_savefile_global(hints[row].bought) == 1) return true;
    return std::ranges::all_of(done_keys(row), [&](std::string_view key) {
        const Value& value = saves.scr_get_savefile_var(LevelKey::unchecked(key));
        // A row can thus be unlocked before it is done: for that one key, a value that reads true
        // without being 1 is enough.
        return key == hints[row].unlocks_when_true ? value.is_set() : value == 1;
    });
}

bool Chain::is_active(const Saves& saves, std::size_t row) const {
    // At row 3, in_turn asks row 2 and after_the_one_before_last asks row 1. The latter must
    // therefore not stand at row 1, nor second_part at row 0, or the index would wrap round.
    const Rule rule = hints[row].rule;
    if (rule == Rule::second_part) return is_unlocked(saves, row - 1) && !is_done(saves, row - 1);
    return !is_unlocked(saves, row) && (row == 0 || is_done(saves, row - (rule == Rule::in_turn ? 1 : 2)));
}

std::optional<std::size_t> Chain::first_active(const Saves& saves) const {
    for (std::size_t row = 0; row < hints.size(); ++row) {
        if (is_active(saves, row)) return row;
    }
    return std::nullopt;
}

Keys Chain::done_keys(std::size_t row) const {
    const auto& done = hints[row].done;
    return {done.begin(), std::ranges::find(done, std::string_view())};
}

Keys Chain::widget_keys(std::size_t row) const {
    const bool second_part = hints[row].rule == Rule::second_part;
    Keys keys{start_key, hints[row].widget_waits_for};
    // A second part at row 4 takes the keys of rows 0 to 2 and, in place of row 3's, its bought
    // key, as that step is still open.
    for (const Hint& earlier : hints.first(second_part ? row - 1 : row)) {
        keys.insert(keys.end(), earlier.done.begin(), earlier.done.end());
    }
    if (second_part) keys.push_back(hints[row - 1].bought.text());
    std::erase(keys, std::string_view());
    return keys;
}

const Chain* chain_of(std::string_view level_index) {
    for (const auto chains : {chains_of_this_episode(), chains_of_earlier_episodes()}) {
        const auto found = std::ranges::find(chains, level_index, &Chain::level);
        if (found != chains.end()) return &*found;
    }
    return nullptr;
}

void scr_hint_current_set_page(Game& game) {
    const Chain* chain = chain_of(game.saves.get_current_level_index());
    if (const auto row = chain ? chain->first_active(game.saves) : std::nullopt) {
        game.saves.scr_savefile_global_set("current_diary_page", Chain::page_of(*row));
    }
}

bool scr_diary_hint_is_any_active(const Game& game) {
    const Chain* chain = chain_of(game.saves.get_current_level_index());
    return chain && chain->first_active(game.saves);
}

int current_diary_page(const Game& game) { return game.saves.scr_get_savefile_global("current_diary_page").integer(); }

int scr_get_current_max_page(const Game& game) {
    const Chain* chain = chain_of(std::to_string(game.saves.scr_get_savefile_global("level_reached").integer()));
    if (!chain) return pages_of_an_empty_diary;
    if (chain->level == "4" && !game.saves.is_set(LevelKey::unchecked("cemetery_done"))) return 1;
    // Five hints end at row 4, on page 4 / 2 + 1 = 3.
    return Chain::page_of(chain->hints.size() - 1);
}

}  // namespace ambrelo
