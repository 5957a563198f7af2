/*
 * Holds the table that the Steam and Google Play Games objects both walk through, and decides from
 * the saves whether a row is earned. Nothing here remembers what was already granted; the callers
 * see to that.
 */
#include "front_end/services/achievements.h"

#include "runtime/assets.h"

namespace ambrelo {

namespace {

constexpr LevelKey earlier(std::string_view key) { return LevelKey::unchecked(key); }

// Levels 8, 10 and 11 have no row, so a row's position isn't its level: level 9 is at position 7.
// The popup uses the position as its frame number, so a row put in or moved shifts the frames
// after it.
constexpr Achievement table[] = {
    {1, "level_1_fly_away_on_kite", "level_1_achievement_done", {}},
    {2, "level_2_save_the_moon", "level_2_achievement_done", "2", earlier("moon_riddle_solved")},
    {3, "level_3_sign_the_agreement", "level_3_achievement_done", "4"},
    {4, "level_4_enable_portal", "level_4_achievement_done", "4", earlier("open_portal_touched")},
    {5, "level_5_save_soul", "level_5_achievement_done", "5", earlier("father_saved")},
    {6, "level_6_summon_metatron", "level_6_achievement_done", "6", earlier("picture_riddle_resolved")},
    {7, "level_7_open_gate", "level_7_achievement_done", "7", earlier("door_riddle_resolved")},
    {9, "level_9_save_chiron", "level_9_achievement_done", "9", earlier("chiron_spoken_to_after_hades_visit")},
    {12, "level_12_trophy_set_up", "level_12_achievement_done", "12", earlier("trophy_elements_all_configured")},
    {13, "level_13_found_mother_in_the_past", "level_13_achievement_done", "13",
     LevelKey("player_next_to_memory_buble")},
    {14, "level_14_escaped_the_nightmare", "level_14_achievement_done", "14", LevelKey("oniermancer_spoken_to")},
    {15, "level_15_defeat_the_worm", "level_15_achievement_done", "15", LevelKey("worm_defeated")},
    {16, "level_16_complete_the_game", "level_16_achievement_done", "16", LevelKey("mother_conversation_played")},
};

}  // namespace

std::span<const Achievement> achievements() { return table; }

bool Achievement::is_earned(const Saves& saves) const {
    // The earlier episodes count as done, so the first one is earned anywhere.
    if (level == 1) return saves.scr_get_savefile_global("level_1_done").is_set();
    // Both tests look at the present state, so a key counts only while the current level has the
    // row's index. Without a key, arriving is enough: row 3 is earned on being in "4", while row 4
    // also waits there for its key.
    return saves.get_current_level_index() == level_index && (!key || saves.is_set(*key));
}

std::string Achievement::play_games_id(const Game& game) const {
    return game.assets.config(fmt::format("/play_games_achievements/{}", level));
}

}  // namespace ambrelo
