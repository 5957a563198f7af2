// The hall of her house, adrift in pieces. She lands on it, and walks off its far end.
#include "levels/level_14/house.h"

namespace ambrelo {
namespace {

constexpr Vec2 landing_place{704.32, 848.45};
constexpr double camera_start_y = 556.64, camera_rest_y = 850;
constexpr double beyond_the_last_platform = 2364.3;

struct obj_level_14_0_controller : obj_room_controller_parent {
    void create() override {
        if (!saves().is_set("14_0_start_dialog_played")) return take_control(game());
        scr_enable_gui(game());
        after(1, [this] {
            place_aveth(game(), landing_place);
            scr_camera_go_to_y_force(game(), camera_start_y);
        });
    }

    void step() override {
        scr_set_camera_y_speed(game(), 0.0075);
        scr_camera_go_to_y(game(), camera_rest_y);
        scr_player_shadow_set_disabled(game());
        if (scr_player_get_x(game()) > beyond_the_last_platform) scr_player_falling_state_set(game());

        const bool landed =
            scr_wait(15, "wait_before_you_attempt_dialog") && aveth(game())->state == player_state::walk;
        if (landed && !saves().is_set("14_0_start_dialog_played")) {
            monologue(game(), "bt_3_aveth_to_herself_plaftorms_start", Avatar::aveth);
            saves().scr_savefile_set("14_0_start_dialog_played", true);
        }
    }
};

struct obj_14_0_end_level_collision_mask : Object {
    void step() override {
        if (scr_instance_meeting_player(*this)) leave_for(game(), "level_14_1");
    }
};

/// The hand of a platform clock, which cannot be turned.
struct ClockPointer : Hotspot {
    void click() override { bare_handed(game()); }
};

}  // namespace

void add_room_14_0(Catalog& catalog) {
    catalog.add<obj_level_14_0_controller, obj_14_0_end_level_collision_mask>();
    // The clocks that would drive the platforms; the room as it is laid out does without them.
    // Their clicks: scr_obj_14_0_clock_one_click and scr_obj_14_0_clock_two_click are the pick-up's,
    // scr_obj_14_0_clock_one_pointer_click and scr_obj_14_0_clock_two_pointer_click the pointer's.
    catalog.add_as<PickUp>("obj_14_0_clock_one", Item::platform_a_controller_clock, LevelKey("clock_one_taken"));
    catalog.add_as<PickUp>("obj_14_0_clock_two", Item::platform_b_controller_clock, LevelKey("clock_two_taken"));
    catalog.add_as<ClockPointer>("obj_14_0_clock_one_pointer");
    catalog.add_as<ClockPointer>("obj_14_0_clock_two_pointer");
}

}  // namespace ambrelo
