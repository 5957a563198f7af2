#pragma once

#include <array>

namespace ambrelo {

/// An item's number is stored in the saves, and is its frame in `spr_items`. The numbers that have no name here
/// belong to the earlier episodes.
enum class Item : int {
    none = -1,
    water_jug = 2,
    pledge = 39,
    owl_eye = 44,
    drawer_key = 68,
    lab_bulb = 88,
    platform_a_controller_clock = 132,
    platform_b_controller_clock = 133,
    lamp_handle = 134,
    fathers_posters = 135,
    door_knob = 136,
    time_travel_toy = 156,
    toy_button_tree_3 = 157,
    toy_button_walk_4 = 158,
    toy_button_giraffe_5 = 159,
    toy_button_orvo_6 = 160,
    toy_button_mother_7 = 161,
    tree_dead = 162,
    tree_alive = 163,
    water_can = 164,
    paint_set_dry = 165,
    paint_set = 166,
    green_apple = 167,
    metal_rod = 168,
    smelly_egg = 169,
    telescope_lens_broken = 170,
    eye_lens = 171,
    sky_map = 172,
    umbrella = 173,
    crayons = 174,
    sheets_of_paper = 175,
    paper_heart = 176,
    paper_heart_twice = 177,
    paper_flower = 178,
    paper_sun = 179,
    matches = 180,
};

constexpr bool is_item_number(double number) {
    return number >= static_cast<int>(Item::none) && number <= static_cast<int>(Item::matches) &&
           number == static_cast<int>(number);
}

inline constexpr int inventory_size = 8;
using InventoryList = std::array<Item, inventory_size>;

inline constexpr InventoryList empty_inventory = [] {
    InventoryList list{};
    list.fill(Item::none);
    return list;
}();

}  // namespace ambrelo
