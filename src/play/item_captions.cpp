/*
 * Turns an item's number into the key of its caption, through one table that runs in number order
 * from -1. The position of an entry is its only link to the item, so an entry put in or taken out
 * midway renames everything after it. The comment at the head of a row is the number of that row's
 * first item. What comes out is a key and not yet wording: `draw_slot` hands it to
 * `scr_translate`, letter for letter, before fitting and drawing the result, so the spelling of an
 * entry is part of the key.
 */
#include "play/inventory.h"

namespace ambrelo {
namespace {

// clang-format off
constexpr std::string_view caption_keys[] = {
    /*  -1 */ "item_desc_no_item",
    /*   0 */ "item_desc_dream_catcher_broken", "item_desc_kite", "item_desc_water_jug",
    /*   3 */ "item_desc_wooden_doll", "item_desc_missin_dream_catcher_piece", "item_desc_fixed_dream_catcher",
    /*   6 */ "item_desc_kettle", "item_desc_kettle_with_water", "item_desc_window_key",
    /*   9 */ "item_desc_kitchen_cloth", "item_desc_balloon", "item_desc_piece_of_wood",
    /*  12 */ "item_desc_raven", "item_desc_hypnos_horn", "item_desc_izyda_antlers",
    /*  15 */ "item_desc_tara_stone", "item_desc_grape", "item_desc_planet",
    /*  18 */ "item_desc_burnt_doll", "item_desc_bucket", "item_desc_bucket_with_tears",
    /*  21 */ "item_desc_well_lever", "item_desc_grape_from_raven", "item_desc_magic_fish",
    /*  24 */ "item_desc_vine", "item_desc_star", "item_desc_planet_dreamcatcher_piece",
    /*  27 */ "item_desc_fish_hook", "item_desc_rod_with_no_hook", "item_desc_candle",
    /*  30 */ "item_desc_flower", "item_desc_onieromantie_image", "item_desc_piece_of_glass",
    /*  33 */ "item_desc_planet_branch", "item_desc_planet_apple", "item_desc_apple_on_branch",
    /*  36 */ "item_desc_sharp_branch", "item_desc_arrowhead", "item_desc_spike",
    /*  39 */ "item_desc_pledge", "item_desc_missing_puzzle", "item_desc_firefly_one",
    /*  42 */ "item_desc_firefly_two", "item_desc_firefly_three", "item_desc_owl_eye",
    /*  45 */ "item_desc_magnet", "item_desc_flower_cogwheel_one", "item_desc_flower_cogwheel_two",
    /*  48 */ "item_desc_flower_cogwheel_three", "item_desc_flower_cogwheel_four", "item_desc_power_magnet",
    /*  51 */ "item_desc_rubber_belt", "item_desc_portal_switch_one", "item_desc_portal_switch_two",
    /*  54 */ "item_desc_portal_switch_three", "item_desc_portal_switch_four", "item_desc_roof_tops_star",
    /*  57 */ "item_desc_magic_mashroom", "item_desc_feather", "item_desc_feather_with_ink",
    /*  60 */ "item_desc_flask", "item_desc_flask_with_tree_water", "item_desc_elixir",
    /*  63 */ "item_desc_elephant_vine", "item_desc_elephant_tusk", "item_desc_tusk_rope",
    /*  66 */ "item_desc_spirit_essence", "item_desc_father_drawing", "item_desc_drawer_key",
    /*  69 */ "item_desc_crowbar", "item_desc_onjeromanta_head", "item_desc_stairs_mechanism_handler",
    /*  72 */ "item_desc_raven_wing_one", "item_desc_raven_wing_two", "item_desc_wardrobe_key",
    /*  75 */ "item_desc_lamp_wheel", "item_desc_beaver_bucket", "item_desc_beaver_bucker_with_water",
    /*  78 */ "item_desc_antlers", "item_desc_picture_cloud_1", "item_desc_picture_cloud_2",
    /*  81 */ "item_desc_picture_cloud_3", "item_desc_picture_cloud_4", "item_desc_portals_picture",
    /*  84 */ "item_desc_picture_frame_empty", "item_desc_picture_frame_empty_with_clouds", "item_desc_picture_in_frame",
    /*  87 */ "item_desc_picture_in_frame_with_clouds", "item_desc_lab_bulb", "item_desc_greek_scroll",
    /*  90 */ "item_desc_psychiatrist_key", "item_desc_mirror_wheel_one", "item_desc_mirror_wheel_two",
    /*  93 */ "item_desc_fuse_one", "item_desc_fuse_two", "item_desc_fuse_three",
    /*  96 */ "item_desc_fuse_four", "item_desc_fuse_five", "item_desc_fuse_six",
    /*  99 */ "item_desc_dreamweaver_house_key", "item_desc_hades_stick", "item_desc_piece_of_vase_1",
    /* 102 */ "item_desc_piece_of_vase_2", "item_desc_hades_vase_fixed", "item_desc_missing_transformer_element",
    /* 105 */ "item_desc_bees_in_vase", "item_desc_hades_head_puzzle_one", "item_desc_hades_head_puzzle_two",
    /* 108 */ "item_desc_hades_head_puzzle_three", "item_desc_hades_head_puzzle_four", "item_desc_hades_head_puzzle_five",
    /* 111 */ "item_desc_special_stone_final", "item_desc_obol", "item_desc_phinix_feather",
    /* 114 */ "item_desc_substance_color_changer", "item_desc_bottle_with_water", "item_desc_slim_bottle_with_substance",
    /* 117 */ "item_desc_alchemic_instruction", "item_desc_door_instruction", "item_desc_square_stone",
    /* 120 */ "item_desc_square_stone_splited", "item_desc_square_stone_splited_two", "item_desc_rhombus_stone",
    /* 123 */ "item_desc_round_stone", "item_desc_round_stone_splited", "item_desc_round_stone_splited_two",
    /* 126 */ "item_desc_five_arm_star_stone", "item_desc_six_arm_star_stone", "item_desc_four_arm_star_stone",
    /* 129 */ "item_desc_heart_stone", "item_desc_immortality_essence", "item_desc_phinix_feather_of_immortality",
    /* 132 */ "item_desc_platform_a_controller_clock", "item_desc_platform_b_controller_clock", "item_desc_lamp_handle",
    /* 135 */ "item_desc_fathers_posters", "item_desc_door_knob", "item_desc_flint",
    /* 138 */ "item_desc_pickaxe", "item_desc_sulfur_ore", "item_desc_treeshroom",
    /* 141 */ "item_desc_beetle_sheel", "item_desc_muddler", "item_desc_beetle_sheel_with_tree_water",
    /* 144 */ "item_desc_muddled_treeshroom", "item_desc_muddled_treeshroom_with_sulfur", "item_desc_tusk_rope_with_planet",
    /* 147 */ "item_desc_elephant_door_key", "item_desc_chisel", "item_desc_fishing_rod",
    /* 150 */ "item_desc_cork", "item_desc_hades_ring", "item_desc_vase_with_poppies_juice",
    /* 153 */ "item_desc_hades_key", "item_desc_trophy_hint", "item_desc_postcard",
    /* 156 */ "item_desc_time_travel_toy", "item_desc_toy_button_tree_3", "item_desc_toy_button_walk_4",
    /* 159 */ "item_desc_toy_button_giraffe_5", "item_desc_toy_button_orvo_6", "item_desc_toy_button_mother_7",
    /* 162 */ "item_desc_tree_dead", "item_desc_tree_alive", "item_desc_water_can",
    /* 165 */ "item_desc_paint_set_dry", "item_desc_paint_set", "item_desc_green_apple",
    /* 168 */ "item_desc_metal_rod", "item_desc_smelly_egg", "item_desc_telescope_lens_broken",
    /* 171 */ "item_desc_eye_lens", "item_desc_sky_map", "item_desc_umbrella",
    /* 174 */ "item_desc_crayons", "item_desc_sheets_of_paper", "item_desc_paper_heart",
    /* 177 */ "item_desc_paper_heart_twice", "item_desc_paper_flower", "item_desc_paper_sun",
    /* 180 */ "item_desc_matches",
};
// clang-format on

}  // namespace

// Gives nothing when `is_item_number` turns the number down, and `draw_slot` then leaves the
// caption out. The view that is returned points into a string literal, so it stays good for the
// whole run and the caller has nothing to keep or free. No game state is read: the same item gives
// the same key in a dream and awake.
std::optional<std::string_view> scr_get_item_description(Item item) {
    // Kept signed, because the numbering starts below zero. The check takes this plain number,
    // before the shift by one that the lookup needs.
    const int number = static_cast<int>(item);
    // The extra entry for -1 shifts everything by one: item 8 reads index 9,
    // `item_desc_window_key`, and item 180 reads index 181, the last. The check has to come before
    // the lookup, because -2 would read ahead of the table and 181 past its end. Nothing here
    // compares the accepted range with the table's length, so a higher item number needs its entry
    // in the table before the check may let it through.
    return is_item_number(number) ? std::optional(caption_keys[number + 1]) : std::nullopt;
}

}  // namespace ambrelo
