// The bridge. On every visit the worm comes out of its hole and brings it down, with Aveth on it.
#include "levels/level_15/tunnels.h"

namespace ambrelo {
namespace {

// The controller's collapse brings it out of in_hole, and the end of the crawl animation moves it
// on to looming, where it stays unless the development key restarts it.
struct obj_15_1_worm : Object {
    enum { in_hole, coming_out, looming };

    void create() override { set_mix("crawl_from_hole", "crawl_from_hole_idle", 0.003); }
    void step() override {
        switch (state) {
            case in_hole: return scr_skeleton_frame_set_first_still(*this);
            case coming_out:
                // This state is passed on every step, so the cry needs a trigger. The trigger is
                // not reset here, so a restart with the development key stays silent.
                if (scr_trigger_once("play_once")) scr_sound_play_once(game(), "snd_level_15_monster_second_scene");
                scr_skeleton_play(*this, "crawl_from_hole");
                return scr_skeleton_end_set_state(*this, "crawl_from_hole", looming);
            case looming: return scr_skeleton_play(*this, "crawl_from_hole_idle");
        }
    }
    void key_pressed(Key key) override {
        if (flags().g_development_mode && key == Key{'G'}) state = coming_out;
    }
};

struct obj_15_1_stone_parent : Object {
    bool floor_fall = false;

    void step() override {
        // The test of floor_fall comes first, so the wait does not begin before the collapse. Each
        // stone draws its own random wait of up to 20, which keeps them from dropping as one slab.
        if (floor_fall && scr_wait(game().random.real(20))) scr_move_fall_down(*this, 0.6, 48);
    }
};

struct obj_level_15_1_controller : obj_room_controller_parent {
    void create() override {
        // Set on every visit, and step does nothing without it. This, not a click on the stones,
        // is what makes the scene run each time.
        saves().scr_set_savefile_var("stones_clicked", true);
        after(1, [this] {
            scr_player_look_left(game());
            scr_player_go_to_x(game(), 986.9);
            take_control(game());
        });
    }
    void step() override {
        if (!saves().is_set("stones_clicked")) return;
        take_control(game());
        if (scr_player_go_to_x(game(), 965.6)) {
            scr_set_camera_move_speed(game(), 0.01);
            scr_camera_follow(game(), any<obj_15_1_worm>);
            saves().scr_savefile_set("stones_cutscene_started", true);
        }
        // Tested apart from the arrival above: as long as the saved flag is set, the collapse goes
        // on whether or not the walk has reported its end.
        if (saves().is_set("stones_cutscene_started")) collapse();
    }

    // Called on every step. The waits have separate keys and count side by side from the first
    // call, not one after another: shaking at 225, stones at 285, floor at 298, which is 60 after
    // the shaking began and 13 after the stones were released.
    void collapse() {
        auto& worm = *game().first<obj_15_1_worm>();
        // The trigger is kept on the worm. Without it each step would set coming_out again, and
        // the worm could not stay in looming.
        if (worm.scr_trigger_once("worm_goes_out")) worm.state = obj_15_1_worm::coming_out;
        if (scr_wait(225, "screen_shake")) scr_set_screen_shake_effect(game(), 3, 10);
        if (scr_wait(285, "fall_floor")) {
            for (auto* stone : game().all<obj_15_1_stone_parent>()) stone->floor_fall = true;
        }
        if (scr_wait(298, "fall_player")) game().destroy("obj_15_1_floor");
    }
};

/// The bottom of the chasm.
struct obj_15_1_go_to_level_15_2 : Object {
    void step() override {
        if (!scr_instance_meeting_player(*this)) return;
        scr_fade_in_start(game());
        // Both the fade and this check sit behind the contact test, so the room is left only if
        // she is still touching the object when the fade is done.
        if (scr_is_fade_in_done(game())) leave_for(game(), "level_15_2", Trip::through_loader);
    }
};

}  // namespace

// The click only saves the game; the fall of the bridge is started by the controller, not from
// here.
void scr_obj_15_1_stones_mask_click(Game& game) {
    if (bare_handed(game)) game.saves.savegame();
}

void add_room_15_1(Catalog& catalog) {
    catalog.add<obj_level_15_1_controller, obj_15_1_worm, obj_15_1_stone_parent, obj_15_1_go_to_level_15_2>();
    catalog.add_as<obj_wall_parent>("obj_15_1_floor");
    // Its click, scr_obj_go_to_15_0_mask_click, is the mask's.
    catalog.add_as<GoToMask>("obj_go_to_15_0_mask", "level_15_0");
}

}  // namespace ambrelo
