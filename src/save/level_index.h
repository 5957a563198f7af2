// A level index is the text that names a level: "1" to "17", "cs1", "cs2", the name of a room that is a level of its
// own, or "unknown".
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ambrelo {

/// The levels that have a store and a file, in the order of the story.
inline constexpr std::array<std::string_view, 19> stored_levels = {
    "1", "2", "cs1", "3", "cs2", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17"};

bool level_has_file(std::string_view level_index);
std::string_view scr_return_index_based_on_room_id(std::string_view room_name);
std::string scr_get_start_room_for_level(std::string_view room_name);
/// The room that is numbered 0 in a stored level.
std::string room_zero_of(std::string_view level_index);
/// The frame of a slot's picture.
int scr_get_thumbnail_from_level_index(std::string_view level_index);

}  // namespace ambrelo
