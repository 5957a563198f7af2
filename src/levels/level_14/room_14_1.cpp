// The corridor. Passing the hall clock puts her back in the wheelchair.
#include "levels/level_14/house.h"

namespace ambrelo {
namespace {

constexpr Vec2 under_the_hole{209.45, 594.27};
constexpr Vec2 at_her_door{2286.91, 719.94};

struct obj_level_14_1_controller : obj_room_controller_parent {
    // Set only on the first arrival, three frames in. It keeps step from taking her walking state
    // before the fall for a landing.
    bool falling_started = false;

    void create() override {
        if (came_from(game(), "level_14_2")) {
            place_aveth(game(), at_her_door);
            scr_set_current_steps_sound(game(), StepsSound::hard);
            // She has been here before but does not come from her room: no fall and no speech, she
            // just stands under the hole.
            after(1, [this] { scr_player_force_dream_mode(game()); });
        } else if (!saves().is_set("14_1_start_cutscene_played")) {
            take_control(game());
            after(3, [this] { falling_started = true; });
        } else {
            place_aveth(game(), under_the_hole);
        }
        scr_instance_create_controller<obj_14_cyrograph_controller>(game());
    }

    void step() override {
        const bool landed = scr_wait(30) && falling_started && aveth(game())->state == player_state::walk;
        if (!landed || saves().is_set("14_1_start_cutscene_played")) return;
        // Saved as the speech starts, so the test above stops every later frame from starting it
        // again.
        saves().scr_savefile_set("14_1_start_cutscene_played", true);
        monologue(game(), "bt_3_start_aveth_to_herself_1", Avatar::aveth);
    }
};

struct obj_14_1_change_to_wheelchair_mask : Object {
    void create() override {
        // Coming back from her room she is on her feet, and must pass the clock without being put
        // in the wheelchair. On the way in, the mask stays and works on touch.
        if (came_from(game(), "level_14_2")) destroy();
    }
    void step() override {
        if (scr_instance_meeting_player(*this)) scr_14_change_aveth_to_wheelchair(game());
    }
};

}  // namespace

void add_room_14_1(Catalog& catalog) {
    catalog.add<obj_level_14_1_controller, obj_14_1_change_to_wheelchair_mask>();
    // Its click, scr_obj_14_1_door_mask_click, is the door's.
    catalog.add_as<Door>("obj_14_1_door_mask", "level_14_2");
}

}  // namespace ambrelo
