#include "levels/level_13/tree.h"

#include "levels/level_13/rooms.h"
#include "levels/level_13/toy.h"

namespace ambrelo {
namespace {

// Where she is put down when the tree changes around her.
constexpr Vec2 beside_the_bowl{1052.22, 930.81}, on_the_bough{870, 930.81}, before_the_branch{238.56, 1334.09};

bool after_spring(const Game& game) { return time_state(game) < TimeState::tree; }
/// Watered or not, it has put out a bough over the edge of the island.
bool has_bough(const Game& game) { return after_spring(game) && game.saves.is_set("tree_planted"); }
/// It reaches all the way down to the clock.
bool is_full_grown(const Game& game) {
    return time_state(game) == TimeState::clock && game.saves.is_set("tree_watered");
}

void water_the_bowl(Game& game) {
    if (time_state(game) == TimeState::tree && game.saves.is_set("tree_planted")) {
        scr_player_speak(game, "l_13_water_added_to_the_tree");
        return spend_item(game, Item::water_can, "tree_watered");
    }
    scr_player_speak(
        game, after_spring(game) ? "l_13_cant_water_the_tree_no_earth_left" : "l_13_cant_water_there_is_no_tree");
}

void scr_obj_13_0_tree_states_click(Game& game) {
    switch (scr_selected_item(game)) {
        case Item::none:
            if (game.saves.is_set("tree_watered")) return scr_player_speak(game, "l_13_click_on_watered_tree");
            if (game.saves.is_set("tree_planted")) return scr_player_speak(game, "l_13_click_on_unwatered_tree");
            return scr_player_speak(game, "l_13_click_on_empty_tree_bowl");
        case Item::tree_alive: return spend_item(game, Item::tree_alive, "tree_planted");
        case Item::tree_dead: return scr_player_speak(game, "l_13_trying_to_plant_dead_tree");
        case Item::water_can: return water_the_bowl(game);
        default: return scr_get_use_sth_on_item_random(game);
    }
}

/// The bowl, and what has grown in it.
struct obj_13_0_tree_states : FromSave<Hotspot> {
    enum Picture { earth, sapling, parched, great, upturned };

    Picture picture() const {
        if (is_full_grown(game())) return great;
        if (has_bough(game())) return parched;
        if (after_spring(game()) || time_state(game()) == TimeState::orvo) return upturned;
        return time_state(game()) == TimeState::tree && saves().is_set("tree_planted") ? sapling : earth;
    }

    void step() override {
        Hotspot::step();
        const Picture now = picture();
        scr_image_index_set_still(*this, now);
        // While the button hangs from its bough, the button is the thing to tap.
        set_usable(now == parched ? saves().is_set("toy_button_walk_4_taken") : now != upturned);
    }
    void click() override { scr_obj_13_0_tree_states_click(game()); }
};

/// Its click, scr_obj_13_0_silly_walk_button_click, is the pick-up's.
struct obj_13_0_silly_walk_button : FromSave<PickUp> {
    obj_13_0_silly_walk_button() : FromSave(Item::toy_button_walk_4, LevelKey("toy_button_walk_4_taken")) {}

    void step() override {
        PickUp::step();
        const bool hanging = has_bough(game()) && !is_full_grown(game());
        set_usable(hanging);
        scr_image_index_set_still(*this, hanging ? 0 : 1);
    }
};

/// The edge of the island, until the bough carries her beyond it.
struct obj_13_0_tree_platform_part_2_states : FromSave<obj_wall_parent> {
    void step() override {
        set_barrier(*this, !has_bough(game()), beside_the_bowl);
        scr_image_index_set_still(*this, has_bough(game()) ? 1 : 0);
    }
};

/// The tip of the bough, until it has grown on.
struct obj_13_0_block_access_to_clock_platform : FromSave<obj_wall_parent> {
    void step() override { set_barrier(*this, !is_full_grown(game()), on_the_bough); }
};

/// The long branch that she walks down.
struct obj_13_0_enable_access_to_clock_platform : FromSave<obj_wall_parent> {
    void step() override {
        const bool grown = is_full_grown(game());
        // She may be in the middle of falling from it when it comes back.
        if (grown == mask().empty()) set_barrier(*this, grown, before_the_branch);
        scr_image_index_set_still(*this, grown ? 1 : 0);
    }
};

/// The ground under the low end of the branch, where it would grow right through her.
struct obj_13_0_safety_check_clock_platfrom : FromSave<Object> {
    void step() override { set_barrier(*this, is_full_grown(game()), before_the_branch); }
};

}  // namespace

void scr_13_transform_tree_item(Game& game) {
    if (!game.saves.is_set("plant_taken") || game.saves.is_set("tree_planted")) return;
    if (time_state(game) > TimeState::tree) return;
    age_carried_item(game, "tree_is_now_alive", !after_spring(game), Item::tree_alive, Item::tree_dead);
}

void add_tree(Catalog& catalog) {
    catalog.add<obj_13_0_tree_states, obj_13_0_silly_walk_button, obj_13_0_tree_platform_part_2_states,
                obj_13_0_block_access_to_clock_platform, obj_13_0_enable_access_to_clock_platform,
                obj_13_0_safety_check_clock_platfrom>();
}

}  // namespace ambrelo
