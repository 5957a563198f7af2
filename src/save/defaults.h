// Every key of the save files, with its first value (0 where none is given). The spellings are part of the format.
#pragma once

#include <string_view>

namespace ambrelo::savefile_defaults {

// Lists the keys of the save stores as tables known while compiling: the settings, the progress of
// a slot, one table for each of the levels 13 to 17, and two short ones for keys that start out
// undefined. `SaveKey` searches the tables it is given and refuses a literal that none of them
// lists, so a new key has to be entered here before code can name it that way. The search compares
// whole texts, so the order of the entries does not matter to it, and a text listed twice goes
// unnoticed.
struct Entry {
    // A view, not a copy: the entries below point at string literals, which last as long as the
    // program. That also lets an entry be a compile-time constant. An entry made from a temporary
    // string would be left pointing at freed text.
    std::string_view key;
    // An entry written with its key alone takes the 0 from here, so `{"difficulty"}` starts at 0
    // while `{"next_hint_timer", 150}` starts at 150. Flags, counters and states share this one
    // number type; a flag that starts out set is written as 1.
    double value = 0;
};

// Also the first value of the "savefile_version" key in the settings below, so a change here
// changes what that table gives to new settings. The whole number turns into the entry's `double`
// without a cast, because it is a constant that a `double` holds exactly. It has to be declared
// before the table that uses it.
inline constexpr int savefile_version = 8;

// clang-format off
inline constexpr Entry settings[] = {
    {"music_level", 1}, {"sound_level", 1}, {"current_resolution", 4}, {"current_savefile"}, {"savefile_one_busy"},
    {"savefile_two_busy"}, {"savefile_three_busy"}, {"language", 1}, {"savefile_version", savefile_version},
    {"device_uuid"}, {"display_random_ads", 1}, {"ads_cta_enabled"}, {"rating_given"},
    {"play_games_services_sign_in_attempt"}, {"play_games_services_auto_sign_in"},
};

// Backs `GlobalKey`. The level flags make level 13 the starting point: levels 1 to 9 and 12 begin
// unlocked and done, 13 is unlocked but not done, and 14 to 17 are neither. There are no keys for
// levels 10 and 11, so a loop that builds key names from level numbers must skip them. Hint keys
// do not follow one pattern either: level 2 has "stars_part_2_bought", level 9 has
// "juice_and_flies_bought_part_2". Like the other tables it is `inline`, so that each source file
// sees the same object and `GlobalKey` is one type throughout the program.
inline constexpr Entry global[] = {
    // Progress. "current_level", "previous_level" and "last_saved_time" are no numbers; a new slot sets them.
    {"current_level"}, {"previous_level"}, {"level_reached", 1}, {"last_saved_time"}, {"diary_hint_page"},
    {"difficulty"}, {"all_game_completed"}, {"next_hint_timer", 150}, {"erasers_count"}, {"current_diary_page", 1},
    {"how_to_play_done"}, {"how_to_play_offered"}, {"how_to_play_accepted"}, {"how_to_play_stage"},
    // Levels. Those of the earlier episodes count as played.
    {"level_1_unlocked", 1}, {"level_1_done", 1}, {"level_2_unlocked", 1}, {"level_2_done", 1}, {"level_3_unlocked", 1},
    {"level_3_done", 1}, {"level_4_unlocked", 1}, {"level_4_done", 1}, {"level_5_unlocked", 1}, {"level_5_done", 1},
    {"level_6_unlocked", 1}, {"level_6_done", 1}, {"level_7_unlocked", 1}, {"level_7_done", 1}, {"level_8_unlocked", 1},
    {"level_8_done", 1}, {"level_9_unlocked", 1}, {"level_9_done", 1}, {"level_12_unlocked", 1}, {"level_12_done", 1},
    {"level_13_unlocked", 1}, {"level_13_done"}, {"level_14_unlocked"}, {"level_14_done"}, {"level_15_unlocked"},
    {"level_15_done"}, {"level_16_unlocked"}, {"level_16_done"}, {"level_17_unlocked"}, {"level_17_done"},
    // Hints of level 1.
    {"level_1_hint_kettle_and_jug_bought"}, {"level_1_hint_boil_water_in_kettle_bought"},
    {"level_1_hint_add_puppet_to_oven_bought"}, {"level_1_hint_key_window_bought"},
    {"level_1_hint_cat_clock_cloth_bought"}, {"level_1_hint_hang_and_fix_dc_bought"},
    {"level_1_hint_configure_dc_bought"}, {"level_1_hint_kite_and_window_bought"},
    // Hints of level 2.
    {"level_2_hint_anthena_bought"}, {"level_2_hint_baloon_bought"}, {"level_2_hint_bridge_bought"},
    {"level_2_hint_stars_bought"}, {"level_2_hint_stars_part_2_bought"}, {"level_2_hint_cogs_bought"},
    {"level_2_hint_cogs_part_2_bought"}, {"level_2_hint_collect_tears_bought"}, {"level_2_hint_tears_chimney_bought"},
    {"level_2_hint_moon_bought"}, {"level_2_hint_moon_part_2_bought"},
    // Hints of level 3.
    {"level_3_hint_well_handle_bought"}, {"level_3_hint_fish_riddle_bought"}, {"level_3_hint_well_fish_bought"},
    {"level_3_hint_vein_bought"}, {"level_3_hint_vein_part_2_bought"}, {"level_3_hint_globe_bought"},
    {"level_3_hint_globe_part_2_bought"}, {"level_3_hint_vain_and_hook_bought"}, {"level_3_hint_well_star_bought"},
    {"level_3_hint_star_and_onejro_bought"}, {"level_3_hint_apple_and_branch_bought"},
    {"level_3_hint_apple_and_branch_part_2_bought"}, {"level_3_hint_spear_bought"},
    {"level_3_hint_mystic_stone_bought"}, {"level_3_hint_pledge_bought"},
    // Hints of level 4.
    {"level_4_hint_rose_bought"}, {"level_4_hint_mirror_bought"}, {"level_4_hint_poster_bought"},
    {"level_4_hint_light_bought"},
    // Hints of level 5.
    {"level_5_hint_obelisk_bought"}, {"level_5_hint_puzzles_bought"}, {"level_5_hint_owl_bought"},
    {"level_5_hint_owl_part_2_bought"}, {"level_5_hint_fireflies_bought"}, {"level_5_hint_magnet_bought"},
    {"level_5_hint_manticora_eye_bought"}, {"level_5_hint_magnet_strong_bought"}, {"level_5_hint_cogs_bought"},
    {"level_5_hint_tree_bought"}, {"level_5_hint_door_elephant_bought"}, {"level_5_hint_pickaxe_bought"},
    {"level_5_hint_mortar_bought"}, {"level_5_hint_beetle_bought"}, {"level_5_hint_vail_bought"},
    {"level_5_hint_elephant_bought"}, {"level_5_hint_vein_bought"}, {"level_5_hint_planet_bought"},
    {"level_5_hint_father_bought"}, {"level_5_hint_essence_bought"},
    // Hints of level 6.
    {"level_6_hint_father_pic_bought"}, {"level_6_hint_drawer_key_bought"}, {"level_6_hint_picture_clouds_bought"},
    {"level_6_hint_picture_window_bought"},
    // Hints of level 7.
    {"level_7_hint_tiles_bought"}, {"level_7_hint_portals_step_1_bought"}, {"level_7_hint_portals_step_2_bought"},
    {"level_7_hint_portals_step_3_bought"}, {"level_7_hint_portals_step_4_bought"},
    {"level_7_hint_portals_step_5_bought"}, {"level_7_hint_mechnism_bought"}, {"level_7_hint_door_right_form_bought"},
    // Hints of level 9.
    {"level_9_hint_bats_part_1_bought"}, {"level_9_hint_bats_part_2_bought"}, {"level_9_hint_weaver_key_bought"},
    {"level_9_hint_combine_vase_bought"}, {"level_9_hint_juice_and_flies_bought"},
    {"level_9_hint_juice_and_flies_bought_part_2"}, {"level_9_hint_flies_catcher_bought"},
    {"level_9_hint_transmutator_element_bought"}, {"level_9_hint_where_to_take_stones_bought"},
    {"level_9_hint_how_to_combine_stones_bought"}, {"level_9_hint_final_stone_on_doors_bought"},
    {"level_9_hint_immortality_essence_bought"}, {"level_9_hint_immortality_essence_bought_part_2"},
    {"level_9_hint_immortality_essence_bought_part_3"}, {"level_9_hint_immortality_essence_bought_part_4"},
    {"level_9_hint_obol_and_charon_bought"}, {"level_9_hint_head_and_stones_bought"},
    {"level_9_hint_poppies_and_doors_bought"}, {"level_9_hint_ring_and_lady_bought"},
    {"level_9_hint_secret_passage_bought"},
    // Hints of level 12.
    {"level_12_hint_wings_on_lift_bought"}, {"level_12_hint_handle_on_shelf_bought"},
    {"level_12_hint_key_from_cage_bought"}, {"level_12_hint_turned_candlestick_bought"},
    {"level_12_hint_postcard_bought"}, {"level_12_hint_postcard_decoded_bought"}, {"level_12_hint_bulb_in_lab_bought"},
    {"level_12_hint_spider_switches_bought"}, {"level_12_hint_fuses_positions_bought"},
    {"level_12_hint_wheel_in_spider_room_bought"}, {"level_12_hint_wheel_on_lantern_bought"},
    {"level_12_hint_bucket_and_wheel_turns_bought"}, {"level_12_hint_bucket_on_beaver_bought"},
    {"level_12_hint_pad_lock_bought"}, {"level_12_hint_set_up_trophy_bought"},
    {"level_12_hint_scroll_on_mirror_bought"}, {"level_12_hint_wheels_on_mirror_bought"},
    {"level_12_hint_small_mirrors_riddle_bought"}, {"level_12_hint_big_mirror_over_frank_bought"},
    // Hints of level 13.
    {"level_13_hint_cross_bridge_bought"}, {"level_13_hint_access_house_bought"},
    {"level_13_hint_add_tree_to_bowl_bought"}, {"level_13_hint_water_can_taken_bought"},
    {"level_13_hint_add_water_the_tree_bought"}, {"level_13_hint_silly_walk_clock_bought"},
    {"level_13_hint_paint_giraffe_bought"}, {"level_13_hint_feed_giraffe_bought"}, {"level_13_hint_access_lift_bought"},
    // Hints of level 14.
    {"level_14_hint_install_lamp_handler_bought"}, {"level_14_hint_install_bulb_bought"},
    {"level_14_hint_stairs_warning_bought"}, {"level_14_hint_unlock_drawer_bought"},
    {"level_14_hint_take_pledge_bought"}, {"level_14_hint_install_knob_bought"}, {"level_14_hint_burn_posters_bought"},
    {"level_14_hint_destroy_pledge_bought"}, {"level_14_hint_water_on_oven_bought"},
    {"level_14_hint_eye_on_metatron_bought"},
    // Hints of level 15.
    {"level_15_hint_steam_riddle_part_1_bought"}, {"level_15_hint_steam_riddle_part_2_bought"},
    {"level_15_hint_metal_rod_on_wheel_bought"}, {"level_15_hint_hide_from_worm_bought"},
    {"level_15_hint_open_passage_bought"}, {"level_15_hint_egg_in_ac_bought"}, {"level_15_hint_open_hatch_bought"},
    {"level_15_hint_escape_route_bought"}, {"level_15_hint_eyes_riddle_part_1_bought"},
    {"level_15_hint_eyes_riddle_part_2_bought"}, {"level_15_hint_umbrella_jump_bought"},
    // Achievements that the mobile service has confirmed.
    {"level_1_achievement_done"}, {"level_2_achievement_done"}, {"level_3_achievement_done"},
    {"level_4_achievement_done"}, {"level_5_achievement_done"}, {"level_6_achievement_done"},
    {"level_7_achievement_done"}, {"level_9_achievement_done"}, {"level_12_achievement_done"},
    {"level_13_achievement_done"}, {"level_14_achievement_done"}, {"level_15_achievement_done"},
    {"level_16_achievement_done"},
};

// The first of the tables behind `LevelKey`. That type accepts a key found in any of its tables,
// so it proves that the key exists, not that it belongs to the level being played: "plant_taken"
// compiles in code for level 14 as well. Toy buttons 1 and 2 start out installed and have no
// "taken" key; buttons 3 to 7 start at 0 and have both a "taken" and an "installed" key.
inline constexpr Entry level_13[] = {
    {"level_started"}, {"show_elevator_mechanism"}, {"show_hint_poster"}, {"show_silly_walk_poster"},
    {"time_travel_toy_state"}, {"toy_button_tree_3_taken"}, {"toy_button_walk_4_taken"}, {"toy_button_giraffe_5_taken"},
    {"toy_button_orvo_6_taken"}, {"toy_button_mother_7_taken"}, {"toy_button_clock_1_installed", 1},
    {"toy_button_house_2_installed", 1}, {"toy_button_tree_3_installed"}, {"toy_button_walk_4_installed"},
    {"toy_button_giraffe_5_installed"}, {"toy_button_orvo_6_installed"}, {"toy_button_mother_7_installed"},
    {"player_crossed_the_bridge"}, {"player_got_to_the_house"}, {"plant_taken"}, {"tree_planted"}, {"tree_watered"},
    {"water_can_taken"}, {"tree_is_now_alive"}, {"watchmaker_time_travel_toy_taken"}, {"orvo_leg_right_state"},
    {"orvo_leg_left_state"}, {"aveth_jumped_off_hourglass"}, {"painting_painted"}, {"paint_taken"},
    {"paint_is_now_working"}, {"player_has_apple"}, {"giraffe_apple_given"}, {"giraffe_riddle_resolved"},
    {"lift_used_to_get_back"}, {"player_next_to_memory_buble"}, {"mother_memory_touched"},
    {"aveth_over_on_bubble_memory_1"}, {"aveth_over_on_bubble_memory_2"}, {"aveth_over_on_bubble_memory_3"},
    {"aveth_over_on_bubble_memory_4"}, {"aveth_over_on_bubble_memory_5"}, {"accident_memory_touched"},
};

// Each key here starts at 0. Some begin with a digit, as "14_0_start_dialog_played" does, which
// works because keys are plain text and never become C++ names. "level_started" stands in each of
// the five level tables, so the text alone does not tell which level is meant; the store it is
// read from has to.
inline constexpr Entry level_14[] = {
    {"level_started"}, {"14_0_start_dialog_played"}, {"clock_one_taken"}, {"clock_two_taken"},
    {"clock_one_pointer_state"}, {"clock_two_pointer_state"}, {"platform_riddle_resovled"}, {"player_platform_jump"},
    {"14_1_start_cutscene_played"}, {"lamp_handle_taken"}, {"lamp_handle_installed"},
    {"aveth_spoken_to_herself_room_first_time"}, {"lamp_switched_off_without_bulb"},
    {"aveths_room_first_iteration_done"}, {"pledge_taken"}, {"bulb_taken"}, {"bulb_installed_in_the_lamp"},
    {"light_is_on"}, {"father_drawings_taken"}, {"key_taken"}, {"door_knob_installed"},
    {"player_is_back_after_key_taken"}, {"drawer_unlocked"}, {"door_knob_taken"}, {"aveths_room_second_iteration_done"},
    {"start_moon_cutscene"}, {"moon_cutscene_done"}, {"oven_flap_open"}, {"posters_added_to_fire"}, {"padge_burned"},
    {"eye_taken"}, {"14_3_aveth_transformed"}, {"water_added_to_oven"}, {"water_jug_taken"}, {"eye_used_on_metatron"},
    {"oniermancer_spoken_to"}, {"father_spoken_to"}, {"mother_spoken_to"}, {"worm_cutscene_done"},
    {"aveth_spoken_to_herself_after_oneiro_esc"}, {"matches_taken"},
};

// Unlike levels 14, 16 and 17, this one has first values other than 0, and they must stay with
// their keys when entries are moved. Water switch buttons 0 to 6 start at 4, 5, 6, 0, 1, 2 and 3,
// so no two of them agree, and button 7 starts at 0 like button 3. The gun has two sets of keys,
// "_state" and "_configuration", which are separate entries: "gun_depth_state" and
// "gun_depth_configuration" both start at 2, but changing one number here leaves the other alone.
inline constexpr Entry level_15[] = {
    {"level_started"}, {"start_worm_cutscene_done"}, {"stones_clicked"}, {"stones_cutscene_started"},
    {"level_15_2_player_is_in_room", 1}, {"open_room_1_doors"}, {"open_room_3_doors", 1}, {"metal_rod_taken"},
    {"metal_rod_used_on_wheel"}, {"hatch_doors_damage_state"}, {"aveth_hidden_under_shell"}, {"room_1_cutscene_played"},
    {"room_1_block_wheel_access"}, {"water_switch_button_0", 4}, {"water_switch_button_1", 5},
    {"water_switch_button_2", 6}, {"water_switch_button_3"}, {"water_switch_button_4", 1}, {"water_switch_button_5", 2},
    {"water_switch_button_6", 3}, {"water_switch_button_7"}, {"water_switches_valve_state"},
    {"secret_wall_pushed_down"}, {"eggs_got_smashed"}, {"aveth_spoken_to_herself_worm_is_approaching"},
    {"vent_switch_on", 1}, {"smelly_egg_taken"}, {"egg_placed_in_vent"}, {"manhole_is_open"},
    {"player_escaped_the_worm_in_tunnels"}, {"gun_level_state", 4}, {"gun_depth_state", 2}, {"gun_direction_state"},
    {"telescope_outer_ring_state"}, {"telescope_lens_broken_taken"}, {"eye_lens_taken"}, {"eye_lens_installed"},
    {"sky_map_taken"}, {"star_planet_found"}, {"star_moon_found"}, {"star_favelas_found"}, {"star_time_found"},
    {"star_father_found"}, {"star_planet_found_dialog_played"}, {"father_umbrella_taken"},
    {"star_moon_found_dialog_played"}, {"star_favelas_found_dialog_played"}, {"star_time_found_dialog_played"},
    {"star_father_found_dialog_played"}, {"father_cutscene_played"}, {"gun_up_down_configuration", 4},
    {"gun_depth_configuration", 2}, {"gun_orientation_configuration"}, {"gun_power_configuration", 3},
    {"gun_armed_configuration", 3}, {"right_eye_is_covered"}, {"left_eye_is_covered"}, {"umbrella_used_on_jump_point"},
    {"aveth_hidden_under_shell_hint"}, {"aveth_spoken_to_herself_in_dark_room"}, {"paper_sheets_taken"},
    {"phase_one_drawings_completed"}, {"room_phase"}, {"monster_1_done"}, {"monster_2_done"}, {"monster_3_done"},
    {"monster_4_done"}, {"monster_1_2_done"}, {"monster_2_2_done"}, {"monster_3_2_done"}, {"monster_4_2_done"},
    {"monster_1_2_paper_added"}, {"monster_2_2_paper_added"}, {"monster_3_2_paper_added"}, {"monster_4_2_paper_added"},
    {"paper_used_on_table"}, {"player_created_paper_assets"}, {"worm_defeated"},
    {"onieromancer_spoken_to_after_worm_defeated"},
};

// Each key starts at 0. The platform flags come in pairs, upper and lower, under the prefixes
// "16_0" and "16_2". Both flags of a pair start at 0, so a new store names neither platform, and
// code that reads them has to cope with that state.
inline constexpr Entry level_16[] = {
    {"level_started"}, {"16_0_on_upper_platform"}, {"16_0_on_lower_platform"}, {"16_2_on_upper_platform"},
    {"16_2_on_lower_platform"}, {"player_spoke_at_the_start"}, {"quelm_spoken_to"}, {"boss_spoken_to"},
    {"armed_moved_to_second_position"}, {"aveth_goes_on_wheelchair"}, {"boss_second_conversation_played"},
    {"mother_conversation_played"}, {"last_scene_with_oneiromancer_played"},
};

// This table is not among those that `LevelKey` searches. "level_started" passes the check all the
// same, because the tables of the other levels list it too. A key entered only here would be
// refused as a `LevelKey` until the table is added to that alias.
inline constexpr Entry level_17[] = {
    {"level_started"},
};

// Keys that a new store lacks: they are undefined until something sets them.
inline constexpr Entry late_settings[] = {
    {"ads_removed"},
};

// The same kind of list for the level stores, kept as one table without saying which level a key
// belongs to. `LevelKey` searches it, so these names compile like the rest. The 0 that each entry
// carries is only the default of `Entry`, not a value to expect in a new store. Moving a key into
// a level's table would give it a first value, and "never set" could then no longer be told from
// 0.
inline constexpr Entry late_level_keys[] = {
    {"orvo_spoken_to"}, {"giraffe_cutscene_played"}, {"aveth_move_over_the_manhole"},
};
// clang-format on

}  // namespace ambrelo::savefile_defaults
