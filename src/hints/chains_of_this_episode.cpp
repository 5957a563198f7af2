/*
 * Holds the hints of levels 13, 14 and 15 as constant tables and hands them out as one span of
 * chains. A row ties a page object to the save key that records its purchase and to the keys that
 * show its puzzle step is done. The catalog registers an object per row and the diary places rows
 * by index, so the order within a table decides where a hint stands in the book. Progress itself
 * lives in the save, under the keys spelled out here.
 */
#include "hints/chains.h"

namespace ambrelo {
namespace {

// Save key shared by the level 15 rows that set widget_waits_for. While it reads zero, such a hint
// counts as not yet buyable and gets neither coin nor countdown.
constexpr std::string_view worm_has_struck = "hatch_doors_damage_state";

// A row's index picks its side of the open book: lay_out_page puts even rows left and odd rows
// right. Planting the tree is row 2 and stands left, taking the water can is row 3 and stands
// right. A row inserted in the middle moves the ones after it to the other side.
constexpr Hint level_13[] = {
    {.object = "obj_level_13_hint_cross_bridge",
     .bought = "level_13_hint_cross_bridge_bought",
     .done = {"player_crossed_the_bridge"}},
    {.object = "obj_level_13_hint_access_house",
     .bought = "level_13_hint_access_house_bought",
     .done = {"player_got_to_the_house"}},
    {.object = "obj_level_13_hint_add_tree_to_bowl",
     .bought = "level_13_hint_add_tree_to_bowl_bought",
     .done = {"tree_planted"}},
    {.object = "obj_level_13_hint_water_can",
     .bought = "level_13_hint_water_can_taken_bought",
     .done = {"water_can_taken"}},
    {.object = "obj_level_13_hint_add_water_the_tree",
     .bought = "level_13_hint_add_water_the_tree_bought",
     .done = {"tree_watered"}},
    {.object = "obj_level_13_hint_silly_walk_clock",
     .bought = "level_13_hint_silly_walk_clock_bought",
     .done = {"toy_button_giraffe_5_taken"}},
    {.object = "obj_level_13_hint_paint_giraffe",
     .bought = "level_13_hint_paint_giraffe_bought",
     .done = {"painting_painted"}},
    {.object = "obj_level_13_hint_feed_giraffe",
     .bought = "level_13_hint_feed_giraffe_bought",
     .done = {"giraffe_apple_given"}},
};

// The strings have to match, letter for letter, the keys and object names used elsewhere in the
// game. If a bought key were renamed, a hint already paid for would no longer read as 1 and would
// go back under its mask until its step is done.
constexpr Hint level_14[] = {
    {.object = "obj_level_14_hint_install_lamp_handler",
     .bought = "level_14_hint_install_lamp_handler_bought",
     .done = {"lamp_handle_installed"}},
    {.object = "obj_level_14_hint_install_bulb",
     .bought = "level_14_hint_install_bulb_bought",
     .done = {"bulb_installed_in_the_lamp"}},
    {.object = "obj_level_14_hint_stairs_warning",
     .bought = "level_14_hint_stairs_warning_bought",
     .done = {"key_taken"}},
    {.object = "obj_level_14_hint_unlock_drawer",
     .bought = "level_14_hint_unlock_drawer_bought",
     .done = {"door_knob_taken"}},
    {.object = "obj_level_14_hint_take_pledge", .bought = "level_14_hint_take_pledge_bought", .done = {"pledge_taken"}},
    {.object = "obj_level_14_hint_install_knob",
     .bought = "level_14_hint_install_knob_bought",
     .done = {"door_knob_installed"}},
    {.object = "obj_level_14_hint_burn_posters",
     .bought = "level_14_hint_burn_posters_bought",
     .done = {"posters_added_to_fire"}},
    {.object = "obj_level_14_hint_destroy_pledge",
     .bought = "level_14_hint_destroy_pledge_bought",
     .done = {"padge_burned"}},
    {.object = "obj_level_14_hint_water_on_oven",
     .bought = "level_14_hint_water_on_oven_bought",
     .done = {"water_added_to_oven"}},
    {.object = "obj_level_14_hint_eye_on_metatron",
     .bought = "level_14_hint_eye_on_metatron_bought",
     .done = {"eye_used_on_metatron"}},
};

// Both parts of a riddle list the same done keys, so solving it uncovers both, bought or not. The
// eyes riddle names two keys: with the right eye covered and the left key still at zero, its hints
// stay masked.
constexpr Hint level_15[] = {
    {.object = "obj_level_15_hint_steam_riddle_part_1",
     .bought = "level_15_hint_steam_riddle_part_1_bought",
     .done = {"open_room_1_doors"}},
    {.object = "obj_level_15_hint_steam_riddle_part_2",
     .bought = "level_15_hint_steam_riddle_part_2_bought",
     .done = {"open_room_1_doors"},
     .rule = Rule::second_part},
    {.object = "obj_level_15_hint_metal_rod_on_wheel",
     .bought = "level_15_hint_metal_rod_on_wheel_bought",
     .done = {"metal_rod_used_on_wheel"}},
    {.object = "obj_level_15_hint_hide_from_worm",
     .bought = "level_15_hint_hide_from_worm_bought",
     .done = {"aveth_hidden_under_shell_hint"},
     .widget_waits_for = worm_has_struck},
    {.object = "obj_level_15_hint_open_passage",
     .bought = "level_15_hint_open_passage_bought",
     .done = {"secret_wall_pushed_down"},
     .widget_waits_for = worm_has_struck},
    {.object = "obj_level_15_hint_egg_in_ac",
     .bought = "level_15_hint_egg_in_ac_bought",
     .done = {"egg_placed_in_vent"},
     .widget_waits_for = worm_has_struck},
    {.object = "obj_level_15_hint_open_hatch",
     .bought = "level_15_hint_open_hatch_bought",
     .done = {"manhole_is_open"},
     .widget_waits_for = worm_has_struck},
    {.object = "obj_level_15_hint_escape_route",
     .bought = "level_15_hint_escape_route_bought",
     .done = {"player_escaped_the_worm_in_tunnels"},
     .widget_waits_for = worm_has_struck},
    {.object = "obj_level_15_hint_eyes_riddle_part_1",
     .bought = "level_15_hint_eyes_riddle_part_1_bought",
     .done = {"right_eye_is_covered", "left_eye_is_covered"},
     .widget_waits_for = worm_has_struck},
    {.object = "obj_level_15_hint_eyes_riddle_part_2",
     .bought = "level_15_hint_eyes_riddle_part_2_bought",
     .done = {"right_eye_is_covered", "left_eye_is_covered"},
     .rule = Rule::second_part,
     .widget_waits_for = worm_has_struck},
};

// A level's row does what its page loader, content scripts, set-page and any-active scripts did.
constexpr Chain chains[] = {
    // scr_diary_load_level_13_hints; scr_diary_level_13_content_page_1 to scr_diary_level_13_content_page_4;
    // scr_hint_current_level_13_set_page; scr_hint_level_13_is_any_active
    {"13", level_13, "watchmaker_time_travel_toy_taken"},
    // scr_diary_load_level_14_hints; scr_diary_level_14_content_page_1 to scr_diary_level_14_content_page_5;
    // scr_hint_current_level_14_set_page; scr_hint_level_14_is_any_active
    {"14", level_14, "14_1_start_cutscene_played"},
    // scr_diary_load_level_15_hints; scr_diary_level_15_content_page_1 to scr_diary_level_15_content_page_5;
    // scr_hint_current_level_15_set_page; scr_hint_level_15_is_any_active
    {"15", level_15, "level_15_2_player_is_in_room"},
};

}  // namespace

// The span points into a constant array with static storage, so addresses of its chains stay valid
// for the whole run. add_hints relies on that when it stores one with each catalog entry.
std::span<const Chain> chains_of_this_episode() { return chains; }

}  // namespace ambrelo
