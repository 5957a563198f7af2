// What the loading room brings into memory for which room.
#pragma once

#include <string_view>
#include <vector>

#include "core/game.h"

namespace ambrelo {

/// The pictures of one part of a level, given by the areas of assets/art that hold them.
struct LoaderConfiguration {
    std::string_view name;
    std::string_view group;
    std::vector<std::string_view> areas;
    std::vector<std::string_view> rooms;  ///< none: every room of the level that no other part names
};

const LoaderConfiguration& scr_loader_configuration_global();
/// Null for a room that needs only the global group.
const LoaderConfiguration* loader_configuration_for(std::string_view room_name);
/// Whether a way straight from one room to another, past the loader, has the far side read while she is still here.
bool read_ahead_on_the_way(std::string_view from, std::string_view to);
/// A whole level in one list, for machines on which loading by parts is not worth the trips.
LoaderConfiguration loader_backup_configuration(std::string_view level_index);

void scr_loader_global_audio(Game& game);
void register_level_sounds(Game& game, std::string_view level_index);

}  // namespace ambrelo
