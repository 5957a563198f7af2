// The hub: the watchmaker's tower, the bridge to the plank house, and far below, the clock and the way to the painter.
#include "levels/level_13/rooms.h"
#include "levels/level_13/toy.h"
#include "levels/level_13/tree.h"

namespace ambrelo {
namespace {

// Runs the hub, whose scenery asks time_state every frame, so that a change of time made in the
// room shows at once. The controller puts Aveth on the doorstep that belongs to the room she came
// from, then keeps the camera at her height and the carried tree in step with the time. Doorway is
// a layer put around a hotspot or mask to place its tap icon, and OnlyAt ties a way or a pick-up
// to one time state. The catalog builds the objects by the names and types registered at the end.
constexpr std::pair<std::string_view, Vec2> doorsteps[] = {
    {"level_13_1", {1968.83, 666.69}},
    {"level_13_0_1", {1023.11, 1396.57}},
    {"level_13_2", {3366.11, 1084.88}},
};

struct obj_level_13_0_controller : obj_room_controller_parent {
    static constexpr double camera_y_offset = 0;

    void create() override {
        scr_enable_gui(game());
        // At most one row can match. Coming from a room that is not in the table, such as
        // level_13_3, moves her nowhere.
        for (const auto& [room, doorstep] : doorsteps) {
            if (came_from(game(), room)) place_aveth(game(), doorstep);
        }
        // The height is read when the lambda runs, a frame later, and not here, so it already
        // reflects the doorstep chosen above.
        after(1, [this] { scr_camera_set_start_y(game(), camera_height()); });
        scr_13_time_travel_toy_init(game());
    }

    void step() override {
        scr_camera_go_to_y(game(), camera_height());
        scr_13_transform_tree_item(game());
        scr_player_shadow_set_disabled(game());
    }

    // Falls back to height 0 while there is no player, so the camera calls have a number in any
    // case.
    double camera_height() const { return scr_player_get_y(game()).value_or(0) - camera_y_offset; }
};

/// A hotspot whose tap icon lies just behind Aveth, in front of all the scenery.
template <class Base>
struct Doorway : Base {
    using Base::Base;

    void create() override {
        Base::create();
        // A larger depth lies further back: with the player's layer at 100 the icon gets 101. Base
        // is a template parameter, so inherited members must be reached through this.
        this->mobile_icon_depth = this->game().layer_depth(layers::player) + 1;
    }
};

/// Broken today.
struct obj_13_0_bridge_states : FromSave<obj_wall_parent> {
    void step() override {
        const bool broken = time_state(game()) == TimeState::clock;
        // The picture and the barrier follow the same flag, so the bridge cannot look whole while
        // it is blocked.
        set_barrier(*this, broken, {2582.98, 807.27});
        scr_image_index_set_still(*this, broken ? 0 : 1);
    }
};

struct obj_13_0_player_crossed_the_bridge_mask : Object {
    void step() override {
        // Written on each frame of contact; repeating it changes nothing, and the key is not
        // cleared when she walks back.
        if (scr_instance_meeting_player(*this)) saves().scr_savefile_set("player_crossed_the_bridge", true);
    }
};

// Both early returns come first, so player_got_to_the_house is set just when she really goes in:
// empty-handed, and today.
void scr_obj_13_0_planks_building_click(Game& game) {
    if (!bare_handed(game)) return;
    if (time_state(game) != TimeState::clock) return scr_player_speak(game, "l_13_check_blocked_doors");
    leave_for(game, "level_13_2");
    game.saves.scr_savefile_set("player_got_to_the_house", true);
}

/// Its boards have fallen off by today.
struct obj_13_0_planks_building : FromSave<Doorway<Hotspot>> {
    void step() override {
        Hotspot::step();
        const bool open = time_state(game()) == TimeState::clock;
        // Must keep to the same test as the click, or the cursor would promise a way in where the
        // click gives a remark about blocked doors.
        scr_item_cursor_to_use_set(open ? CursorKind::go_to : CursorKind::look);
        scr_image_index_set_still(*this, open ? 1 : 0);
    }
    void click() override { scr_obj_13_0_planks_building_click(game()); }
};

/// In autumn the stone before the clock is gone, and a ladder leads down.
struct obj_13_0_platform_silly_clock_2 : FromSave<Object> {
    void step() override { scr_image_index_set_still(*this, time_state(game()) == TimeState::giraffe ? 1 : 0); }
};

struct obj_13_0_block_access_to_falling_platform : FromSave<obj_wall_parent> {
    // Same test as in obj_13_0_platform_silly_clock_2, so the barrier stands exactly while the
    // picture shows the stone missing.
    void step() override { set_barrier(*this, time_state(game()) == TimeState::giraffe, {766.8, 1359.65}); }
};

struct obj_13_0_elevator : FromSave<Object> {
    void step() override { set_shown(*this, time_state(game()) == TimeState::orvo); }
};

}  // namespace

void add_room_13_0(Catalog& catalog) {
    catalog.add<obj_level_13_0_controller, obj_13_0_bridge_states, obj_13_0_player_crossed_the_bridge_mask,
                obj_13_0_planks_building, obj_13_0_platform_silly_clock_2, obj_13_0_block_access_to_falling_platform,
                obj_13_0_elevator>();
    // The clicks of these rows are their patterns': scr_obj_go_to_13_1_mask_click,
    // scr_obj_13_0_go_to_13_0_1_mask_click, scr_obj_13_0_go_to_13_3_mask_click and scr_obj_13_0_watering_can_click.
    catalog.add_as<Doorway<GoToMask>>("obj_13_0_go_to_13_1_mask", "level_13_1");
    catalog.add_as<Doorway<GoToMask>>("obj_13_0_go_to_13_0_1_mask", "level_13_0_1", Trip::direct, CursorKind::zoom);
    // OnlyAt is outermost and takes the time state first; the arguments after it are those of the
    // mask inside.
    catalog.add_as<OnlyAt<Doorway<GoToMask>>>("obj_13_0_go_to_13_3_mask", TimeState::giraffe, "level_13_3",
                                              Trip::through_loader);
    catalog.add_as<OnlyAt<PickUp>>("obj_13_0_watering_can", TimeState::walk, Item::water_can,
                                   LevelKey("water_can_taken"));
}

}  // namespace ambrelo
