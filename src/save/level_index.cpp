/*
 * Turns room names into level indices and back, and picks the picture frame that goes with a
 * level. The views it gives out point at the constant texts here and in `stored_levels`, not at
 * the argument, so a caller may pass a temporary string and keep the result.
 */
#include "save/level_index.h"

#include <algorithm>

namespace ambrelo {
namespace {

constexpr std::string_view rooms_of_their_own[] = {"end_of_ep", "end_of_game", "test_room", "prologue", "prologue_new"};
constexpr std::size_t number_at = std::string_view("level_").size();

}  // namespace

bool level_has_file(std::string_view level_index) { return std::ranges::count(stored_levels, level_index) > 0; }

std::string_view scr_return_index_based_on_room_id(std::string_view room_name) {
    if (room_name.size() >= number_at + 2) {
        // One digit or two: "level_1_0" has '_' after its first digit and gives "1", "level_13_4"
        // gives "13". The prefix is not checked; what is cut from the other names below, such as
        // "ne" from "cutscene_1_0", matches no stored level.
        const std::string_view number = room_name.substr(number_at, room_name[number_at + 1] == '_' ? 1 : 2);
        const auto level = std::ranges::find(stored_levels, number);
        if (level != stored_levels.end()) return *level;
    }
    if (room_name == "cutscene_1_0") return "cs1";
    if (room_name == "cutscene_2_0") return "cs2";
    const auto* own = std::ranges::find(rooms_of_their_own, room_name);
    return own == std::end(rooms_of_their_own) ? "unknown" : *own;
}

std::string room_zero_of(std::string_view level_index) {
    const bool cutscene = level_index.starts_with("cs");
    return std::string(cutscene ? "cutscene_" : "level_").append(level_index.substr(cutscene ? 2 : 0)).append("_0");
}

std::string scr_get_start_room_for_level(std::string_view room_name) {
    const std::string_view level = scr_return_index_based_on_room_id(room_name);
    // Level 5 begins in its room 6, the other stored levels in their room 0.
    if (level == "5") return "level_5_6";
    if (level_has_file(level)) return room_zero_of(level);
    return std::string(level == "unknown" || level == "end_of_game" ? "level_1_0" : level);
}

int scr_get_thumbnail_from_level_index(std::string_view level_index) {
    // One frame for each place in `stored_levels`, so a level added there needs its frame at the
    // same place here. Levels "8" to "11" share frame 7.
    constexpr std::array<int, stored_levels.size()> frames = {0, 1, 1, 2, 3, 3,  4,  5,  6, 7,
                                                              7, 7, 7, 8, 9, 10, 11, 12, 13};
    const auto level = std::ranges::find(stored_levels, level_index);
    return level == stored_levels.end() ? 0 : frames[level - stored_levels.begin()];
}

}  // namespace ambrelo
