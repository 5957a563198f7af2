// One achievement for each level, on Steam and on Google Play Games services.
#pragma once

#include <span>

#include "core/game.h"

namespace ambrelo {

/// A row is both scripts of its level: scr_steam_achievement_level_1 and scr_mobile_achievement_level_1, and so on
/// to scr_steam_achievement_level_16 and scr_mobile_achievement_level_16.
struct Achievement {
    int level;
    std::string_view steam_name;
    GlobalKey mobile_flag;  ///< set once Google Play Games services have confirmed it
    /// It is earned in a room of this level index, with this key set if there is one.
    std::string_view level_index;
    std::optional<LevelKey> key = {};

    bool is_earned(const Saves& saves) const;
    std::string play_games_id(const Game& game) const;
};

/// In the order of the popup's frames.
std::span<const Achievement> achievements();

/// Each adds the object types that speak to its service.
void add_steam_client(Catalog& catalog);
void add_play_games(Catalog& catalog);

}  // namespace ambrelo
