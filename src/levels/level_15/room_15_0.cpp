// The cavern behind the house, where Aveth first sees the worm.
#include "levels/level_15/decor.h"
#include "levels/level_15/tunnels.h"

namespace ambrelo {
namespace {

struct obj_level_15_0_controller : obj_room_controller_parent {
    void create() override {
        // came_from is asked here, in create, and its answer travels into the delayed callback as
        // returning, so the placement works with what was true on entry.
        after(1, [this, returning = came_from(game(), "level_15_1")] {
            scr_player_set_scale(game(), 0.65);
            // On any other arrival she keeps the position the room gave her and only turns left;
            // coming back from level_15_1 moves her to the fixed spot and turns her right.
            if (!returning) return scr_player_look_left(game());
            place_aveth(game(), {290.39, 396.89});
            scr_player_look_right(game());
        });
    }
    void step() override {
        hold_zoom(game(), 1.3);
        feed_fog(game(), "obj_15_0_fg_fog", 1);
    }
};

// The first move, from waiting to crawling_in, comes from obj_15_0_aveth_worm_trigger; from there
// step advances the state by itself until the worm destroys itself.
struct obj_15_0_worm : Object {
    enum { waiting, crawling_in, roaring, gone };

    void create() override { set_mix("crawl_in", "roar_crawl_down", 0.3); }
    void step() override {
        switch (state) {
            case waiting: return scr_skeleton_frame_set_first_still(*this);
            case crawling_in:
                scr_sound_play_once(game(), "snd_level_15_monster_intro");
                scr_skeleton_play(*this, "crawl_in");
                hspeed = -3;
                vspeed = -0.5;
                // The crawl has no timer. It ends where the worm touches the stop object, so
                // moving that object in the room changes the length of the scene.
                if (scr_instance_meeting_obj(*this, "obj_15_0_worm_stop")) state = roaring;
                break;
            case roaring:
                scr_skeleton_play(*this, "roar_crawl_down");
                scr_instance_stop(*this);
                if (!scr_skeleton_end_event(*this, "roar_crawl_down")) break;
                state = gone;
                // Saved only when the roar has ended. Until then a new visit creates the trigger
                // again, and the scene can start from the beginning.
                saves().scr_savefile_set("start_worm_cutscene_done", true);
                break;
            case gone:
                // Lasts a single step: the camera that the trigger turned to the worm goes back to
                // Aveth and the GUI is enabled again, then the worm is destroyed.
                scr_camera_follow(game(), any<obj_player_normal>);
                scr_enable_gui(game());
                return destroy();
        }
    }
};

struct obj_15_0_aveth_worm_trigger : Object {
    void create() override {
        // With the trigger gone nothing in this room sends the worm to crawling_in, so on later
        // visits it stays on its first still frame.
        if (saves().is_set("start_worm_cutscene_done")) destroy();
    }
    void step() override {
        if (!scr_instance_meeting_player(*this)) return;
        scr_player_stop(game());
        take_control(game());
        scr_set_camera_move_speed(game(), 0.01);
        scr_camera_follow(game(), any<obj_15_0_worm>);
        // The pointer is used without a check. The worm destroys itself only in gone, a state it
        // cannot reach before this line has run.
        game().first<obj_15_0_worm>()->state = obj_15_0_worm::crawling_in;
        // Without this the step would put the worm back to crawling_in for as long as Aveth stood
        // here, and the roar could never finish.
        destroy();
    }
};

}  // namespace

void add_room_15_0(Catalog& catalog) {
    catalog.add<obj_level_15_0_controller, obj_15_0_worm, obj_15_0_aveth_worm_trigger>();
    catalog.add_as<Object>("obj_15_0_worm_stop");
    // Its click, scr_obj_go_to_15_1_mask_click, is the mask's.
    catalog.add_as<GoToMask>("obj_go_to_15_1_mask", "level_15_1");
    catalog.add_as<FogStrip>("obj_15_0_fg_fog", 1.0);
    add_moving_eye(catalog, "obj_15_0_eye_1", {{478.54, 85.2}, {474.99, 83.78}, {471.44, 80.23}, {467.89, 75.97}}, 0.4,
                   90);
    add_moving_eye(catalog, "obj_15_0_eye_2", {{383.4, 715.68}, {386.24, 710}, {374.17, 702.19}, {363.52, 704.32}}, 0.4,
                   110);
    add_rotating_eye(catalog, "obj_15_0_eye_3", {4.5, -15}, 1, 70);
}

}  // namespace ambrelo
