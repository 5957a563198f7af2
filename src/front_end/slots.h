// The three save slots, as the menus see them.
#pragma once

#include <string>

#include "core/game.h"

namespace ambrelo {

/// A slot's global file, read without choosing the slot.
struct SlotSummary {
    SlotSummary() = default;
    SlotSummary(Game& game, int slot);

    bool busy = false;  ///< it holds a game
    /// Where its game goes on: where it was left, or else at the start of the episode.
    std::string previous_level, current_level;
    std::optional<double> save_last_saved_time;
};

/// Erases whatever the slot holds of this episode.
void start_new_game(Game& game, int slot);
void load_game(Game& game, int slot);
/// Goes on in the chosen slot, which is loaded already.
void continue_game(Game& game);

}  // namespace ambrelo
