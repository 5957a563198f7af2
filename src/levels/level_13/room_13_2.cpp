// The plank house. Today a button lies in a nest here; in winter there is a little tree, but no way out.
#include "levels/level_13/rooms.h"
#include "levels/level_13/toy.h"
#include "levels/level_13/tree.h"

namespace ambrelo {
namespace {

struct obj_level_13_2_controller : obj_room_controller_parent {
    void create() override { scr_13_time_travel_toy_init(game()); }
    void step() override { scr_13_transform_tree_item(game()); }
};

}  // namespace

void add_room_13_2(Catalog& catalog) {
    catalog.add<obj_level_13_2_controller>();
    // Their clicks, scr_obj_13_2_tree_button_click and scr_obj_13_2_little_tree_click, are the pick-up's.
    catalog.add_as<OnlyAt<PickUp>>("obj_13_2_tree_button", TimeState::clock, Item::toy_button_tree_3,
                                   LevelKey("toy_button_tree_3_taken"));
    catalog.add_as<OnlyAt<PickUp>>("obj_13_2_little_tree", TimeState::house, Item::tree_dead, LevelKey("plant_taken"));
    // Its click, scr_obj_go_to_13_1_v_2_mask_click, is the mask's.
    catalog.add_as<OnlyAt<GoToMask>>("obj_13_2_window_states", TimeState::clock, "level_13_0");
}

}  // namespace ambrelo
