/*
 * Holds the tables of which pictures and sounds belong to which part of the game, and looks them
 * up. The loader takes the global configuration, then the part that contains the room entered, and
 * registers the sounds by level. Pictures are split into parts of a level, while sounds are listed
 * for a level as a whole. The tables are static, so the references and pointers given out stay
 * valid.
 */
#include "core/loader_configuration.h"

namespace ambrelo {
namespace {

// Each entry gives its name, its level, the picture areas to load and the rooms it serves. An
// empty room list serves every room of the level, and as the first match wins, such an entry has
// to come after its level's others: "level_16_0" finds 16a, while a level 16 room that 16a does
// not list falls to 16b. With 16b first, 16a would never be found.
std::span<const LoaderConfiguration> level_parts() {
    static const LoaderConfiguration parts[] = {
        {"scr_loader_configuration_player_level_13a",
         "13",
         {"level_13", "hints_13", "level_13a"},
         {"level_13_0", "level_13_0_1", "level_13_1", "level_13_2"}},
        {"scr_loader_configuration_player_level_13b", "13", {"level_13", "hints_13", "level_13b"}, {"level_13_3"}},
        {"scr_loader_configuration_player_level_13c",
         "13",
         {"level_13", "hints_13", "level_13c"},
         {"level_13_4", "level_13_5"}},
        {"scr_loader_configuration_player_level_14", "14", {"level_14", "hints_14", "worm", "oneiromancer"}, {}},
        {"scr_loader_configuration_player_level_15a",
         "15",
         {"level_15", "hints_15", "worm", "level_15a"},
         {"level_15_0", "level_15_1"}},
        {"scr_loader_configuration_player_level_15b",
         "15",
         {"level_15", "hints_15", "worm", "level_15b"},
         {"level_15_2"}},
        {"scr_loader_configuration_player_level_15c",
         "15",
         {"level_15", "hints_15", "level_15c"},
         {"level_15_3", "level_15_3_1", "level_15_4", "level_15_5", "level_15_5_1"}},
        {"scr_loader_configuration_player_level_15d",
         "15",
         {"level_15", "hints_15", "worm", "oneiromancer", "level_15d"},
         {"level_15_6", "level_15_6_1", "level_15_7", "level_15_7_1", "level_15_7_2"}},
        {"scr_loader_configuration_player_level_16a",
         "16",
         {"level_16", "level_16a"},
         {"level_16_0", "level_16_9"}},
        {"scr_loader_configuration_player_level_16b", "16", {"level_16", "oneiromancer", "level_16b"}, {}},
    };
    return parts;
}

/// Ways into another part of a level that skip the loader: the part entered would come in a dozen pictures at once.
struct Way {
    // One direction only: the way back needs an entry of its own.
    std::string_view from, to;
};

// "level_15_4" belongs to part 15c and "level_15_6" to 15d, so the pictures loaded for the first
// do not cover all of the second.
constexpr Way ways_read_ahead[] = {
    // The worm's passage, open once it has come through while she was at the telescope.
    {"level_15_4", "level_15_6"},
};

// `middle_class` goes between "global" and the level when the sound's classes are put together. It
// matters on a change of room: entering a level room stops the effect class, so a sound that has
// to carry on across the change is given another, such as "transition".
struct SoundRow {
    std::string_view name;
    std::string_view middle_class = "effect";
};

// Only the names are used from these rows; scr_loader_global_audio() gives them all the classes
// "global effect", without a level.
constexpr SoundRow global_audio[] = {
    {"snd_aveth_touching_floor"}, {"snd_steps_grass"}, {"snd_wheelchair"}, {"snd_hard_steps"}};

constexpr SoundRow scr_loader_configuration_player_level_13audio[] = {
    {"snd_level_13_car_horn", "transition"},
    {"snd_level_13_giraffe_walking"},
    {"snd_level_13_lift_button", "transition"},
    {"snd_level_13_memory_buble_loop", "music"},
    {"snd_level_13_screen_shake"},
    {"snd_level_13_silly_walk_clock_leg_1"},
    {"snd_level_13_silly_walk_clock_leg_2"},
    {"snd_level_13_toy_button"},
    {"snd_level_13_soundtrack", "music"},
};

constexpr SoundRow scr_loader_configuration_player_level_14audio[] = {
    {"snd_level_14_soundtrack", "music"},
    {"snd_level_14_door", "transition"},
    {"snd_level_14_lightswitch", "transition"},
    {"snd_level_14_taking_bulb"},
    {"snd_level_14_unlocking_drawer"},
    {"snd_level_14_fire"},
    {"snd_level_14_open_oven"},
    {"snd_level_14_fireexplosion"},
    {"snd_level_14_putting_fire_out"},
    {"snd_level_14_oneiro_disappearing"},
    {"snd_level_14_stairs_dropping"},
    {"snd_level_14_installing_eye"},
    {"snd_level_14_monster_intro"},
};

constexpr SoundRow scr_loader_configuration_player_level_15audio[] = {
    {"snd_level_15_soundtrack", "music"},
    {"snd_level_15_ac_sound"},
    {"snd_level_15_bullet_hitting_eye"},
    {"snd_level_15_closing_hatch"},
    {"snd_level_15_gun_moving"},
    {"snd_level_15_unscrewing_telescope"},
    {"snd_level_15_ac_switch"},
    {"snd_level_15_hatch_button"},
    {"snd_level_15_wheel_move"},
    {"snd_level_15_monster_intro"},
    {"snd_level_15_monster_second_scene"},
    {"snd_level_15_steam_burst"},
    {"snd_level_15_doors_smash"},
    {"snd_level_15_jump_scene"},
    {"snd_level_15_worm_loop_after"},
    {"snd_level_15_worm_first_time_only"},
    {"snd_level_15_worm_hurt"},
    {"snd_level_15_umbrella_falling"},
    {"snd_level_15_drawing_colors"},
    {"snd_level_15_taking_paper"},
};

constexpr SoundRow scr_loader_configuration_player_level_16audio[] = {
    {"snd_level_16_soundtrack_1", "music"},
    {"snd_level_16_soundtrack_2", "music"},
    {"snd_level_16_soundtrack_3", "music"},
    {"snd_level_16_arm_touch"},
};

// `rows` is a view of one of the tables above, which are static and so outlast it.
struct LevelSounds {
    std::string_view level;
    int group;
    std::span<const SoundRow> rows;
};

constexpr int global_group = 1;
// A level without a row here gets no sounds from register_level_sounds(). In these rows the group
// is the level's number plus one, as in 13 and 14.
constexpr LevelSounds level_sounds[] = {
    {"13", 14, scr_loader_configuration_player_level_13audio},
    {"14", 15, scr_loader_configuration_player_level_14audio},
    {"15", 16, scr_loader_configuration_player_level_15audio},
    {"16", 17, scr_loader_configuration_player_level_16audio},
};

}  // namespace

// It names no rooms because it is not searched for: the loader adds it on each load, whatever the
// room, and loader_configuration_for() looks only through the level parts.
const LoaderConfiguration& scr_loader_configuration_global() {
    static const LoaderConfiguration global{"scr_loader_configuration_global", "global", {"hud", "aveth", "diary"}};
    return global;
}

// Both the level and the room list have to fit. For "level_13_5", parts 13a and 13b have the level
// but not the room, and 13c has both. Null means that no part serves the room, and the loader then
// goes on with the global pictures alone.
const LoaderConfiguration* loader_configuration_for(std::string_view room_name) {
    for (const LoaderConfiguration& part : level_parts()) {
        if (part.group != scr_return_index_based_on_room_id(room_name)) continue;
        if (part.rooms.empty() || std::ranges::count(part.rooms, room_name) > 0) return &part;
    }
    return nullptr;
}

bool read_ahead_on_the_way(std::string_view from, std::string_view to) {
    return std::ranges::any_of(ways_read_ahead, [&](const Way& way) { return way.from == from && way.to == to; });
}

// Joins the areas of all parts of a level in the order they first appear. For "13", part 13a
// brings "level_13", "hints_13" and "level_13a", then 13b and 13c add one each, which makes five.
// A level without parts gives an empty group name and no areas.
LoaderConfiguration loader_backup_configuration(std::string_view level_index) {
    LoaderConfiguration whole{"backup"};
    for (const LoaderConfiguration& part : level_parts()) {
        if (part.group != level_index) continue;
        whole.group = part.group;
        for (const std::string_view area : part.areas) {
            // Parts of a level share areas, and one listed twice would have its pictures queued
            // twice by the loader.
            if (std::ranges::count(whole.areas, area) == 0) whole.areas.push_back(area);
        }
    }
    return whole;
}

void scr_loader_global_audio(Game& game) {
    for (const SoundRow& row : global_audio)
        game.sounds.sound_register(row.name, row.name, "global effect", 0, global_group);
}

// Does nothing for a level that is not in the table.
void register_level_sounds(Game& game, std::string_view level_index) {
    for (const auto& [level, group, rows] : level_sounds) {
        if (level != level_index) continue;
        const auto classes = [&](const SoundRow& row) {
            // For level 13, a "music" row becomes "global music level_13".
            return fmt::format("global {} level_{}", row.middle_class, level_index);
        };
        // The click keeps one name in all these levels but stands for a sound of the level's own:
        // in level 13, "snd_click" is registered with "snd_click_13". The empty row passed to
        // `classes` supplies the default, giving "global effect level_13".
        game.sounds.sound_register("snd_click", fmt::format("snd_click_{}", level), classes({}), 0, group);
        for (const SoundRow& row : rows) game.sounds.sound_register(row.name, row.name, classes(row), 0, group);
    }
}

}  // namespace ambrelo
