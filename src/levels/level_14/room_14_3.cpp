// The kitchen. Burning the pledge (oven.cpp) sets her on her feet; taking the eye brings the worm through the ceiling.
#include "levels/level_14/house.h"

namespace ambrelo {
namespace {

constexpr Vec2 top_of_the_stairs{1159.43, 576.52};

struct obj_14_3_black_screen : BlackScreen {};

struct obj_level_14_3_controller : obj_room_controller_parent {
    void create() override {
        scr_instance_create_controller<obj_14_cyrograph_controller>(game());
        after(1, [this] { take_form(); });
    }

    // Serves both the entry and the change in the dark, and reads her form from padge_burned each
    // time.
    void take_form() {
        saves().is_set("padge_burned") ? scr_14_change_aveth_to_walking(game())
                                       : scr_14_change_aveth_to_wheelchair(game());
        // A game that is continued with the eye just taken starts her below, where the worm is still to be met.
        const bool from_the_attic = came_from(game(), "level_14_4") && !saves().is_set("eye_taken");
        // She starts at the top when she comes from the attic without the eye, and on any entry
        // after the worm's scene. With the eye taken and the worm not yet met, she keeps the
        // room's own start.
        if (!from_the_attic && !saves().is_set("worm_cutscene_done")) return;
        place_aveth(game(), top_of_the_stairs);
        scr_player_look_left(game());
    }

    void step() override {
        // Burning the pledge starts a monologue; the change waits until that conversation is over.
        const bool due = saves().is_set("padge_burned") && !saves().is_set("14_3_aveth_transformed");
        if (due && !scr_conversation_check(game())) transform_in_the_dark();
    }

    void transform_in_the_dark() {
        take_control(game());
        after(15, [this] { game().create<obj_14_3_black_screen>({}, layers::gui); });
        // Falls between the other two on purpose: the screen goes black at 15, her form changes
        // unseen at 25, and the picture and controls return at 75.
        after(25, [this] { take_form(); });
        after(75, [this] {
            scr_enable_gui(game());
            game().destroy(any<obj_14_3_black_screen>);
        });
        // Saved at once, not at the end. Otherwise step would find the change still due on the
        // next frame and start it over. It also takes away the wall before the stairs.
        saves().scr_savefile_set("14_3_aveth_transformed", true);
    }

    void key_pressed(Key key) override {
        if (key == Key{'G'} && flags().g_development_mode) saves().scr_set_savefile_var("eye_taken", true);
    }
};

struct obj_14_3_worm : Object {
    enum State { waiting, breaking_in, gone };
    static constexpr std::string_view scene = "bt_3";

    bool start_worm_cutscene = false;

    void create() override {
        set_animation(scene);
        scr_skeleton_frame_set_first_still(*this);
    }
    void step() override {
        // Started from outside, by the trigger object. The state changes before the test below, so
        // the animation begins in this same step.
        if (state == waiting && start_worm_cutscene) scr_skeleton_state_set(breaking_in);
        if (state != breaking_in) return;
        scr_skeleton_play(*this, scene);
        if (!scr_skeleton_end_event(*this, scene)) return;
        scr_enable_gui(game());
        monologue(game(), "bt_3_aveth_to_hersefl_after_seeing_warm", Avatar::aveth);
        saves().scr_savefile_set("worm_cutscene_done", true);
        scr_skeleton_frame_set_first_still(*this);
        scr_instance_hide(*this);
        // Leaving breaking_in makes step return early from now on, so the speech and the save are
        // not repeated.
        scr_skeleton_state_set(gone);
    }
};

struct obj_14_3_trigger_worm_cutscene : Object {
    bool start = false;

    void step() override {
        // Latched: once she has touched it with the eye taken, the scene runs on even if she no
        // longer meets the mask.
        start = start || (saves().is_set("eye_taken") && scr_instance_meeting_player(*this));
        if (!start) return;
        // For the first 75 frames the lines below hold her still and shake the screen. After that
        // this branch returns early, so control is no longer taken and the worm can give it back
        // at its end. The room must contain the worm, as its pointer is used unchecked.
        if (scr_wait(75, "wait_on_worm")) {
            game().first<obj_14_3_worm>()->start_worm_cutscene = true;
            return;
        }
        if (scr_trigger_once("play_this_sound_once")) scr_sound_play_once(game(), "snd_level_14_monster_intro");
        take_control(game());
        scr_player_stop(game());
        scr_player_look_left(game());
        scr_set_screen_shake_effect(game(), 2, 3);
    }
};

/// The boards over the hole in the ceiling.
struct obj_14_3_worm_hit_mask : Object {
    bool meet_with_worm = false;

    void step() override {
        // The wait is reached only while the worm overlaps the boards, so the blow lands shortly
        // after contact. The flag then stays set.
        if (scr_instance_meeting_obj(*this, any<obj_14_3_worm>) && scr_wait(5)) meet_with_worm = true;
    }
};

// Planks and wires both take their cue from here; the room must hold a hit mask for it to read.
bool worm_has_struck(Game& game) { return game.first<obj_14_3_worm_hit_mask>()->meet_with_worm; }

struct obj_14_3_planks : Object {
    void create() override {
        scr_skeleton_frame_set_first_still(*this);
        // After the scene the hole stays open: the planks remove themselves on every later visit.
        if (saves().is_set("worm_cutscene_done")) destroy();
    }
    void step() override {
        if (worm_has_struck(game())) scr_skeleton_play(*this, "animation");
        if (scr_skeleton_end_event(*this, "animation")) destroy();
    }
};

struct obj_14_3_wires : Object {
    enum State { hanging, swinging, settled };

    void create() override {
        set_mix("idle", "impact", 0.3);
        set_mix("impact", "idle", 0.3);
    }
    void step() override {
        // The blow's flag stays true, so the hanging test is what lets the wires swing just once;
        // from settled they go back to idle for good.
        if (state == hanging && worm_has_struck(game())) scr_skeleton_state_set(swinging);
        scr_skeleton_play(*this, state == swinging ? "impact" : "idle");
        if (scr_skeleton_end_event(*this, "impact")) scr_skeleton_state_set(settled);
    }
};

}  // namespace

void add_room_14_3(Catalog& catalog) {
    catalog.add<obj_level_14_3_controller, obj_14_3_worm, obj_14_3_trigger_worm_cutscene, obj_14_3_worm_hit_mask,
                obj_14_3_planks, obj_14_3_wires>();
    catalog.add_as<WallUntil>("obj_14_3_block_stairs_access", LevelKey("14_3_aveth_transformed"));
    // Their clicks, scr_obj_14_3_doors_to_14_2_click and scr_obj_14_3_doors_to_14_4_click, are the door's.
    catalog.add_as<Door>("obj_14_3_doors_to_14_2", "level_14_2");
    catalog.add_as<Door>("obj_14_3_doors_to_14_4", "level_14_4");
    add_oven(catalog);
}

}  // namespace ambrelo
