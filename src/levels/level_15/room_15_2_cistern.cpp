// The first chamber. The worm hangs over the wheel of the hatch, and only steam drives it off, for a moment.
#include "levels/level_15/tunnels.h"

namespace ambrelo {
namespace {

// The line she has to be behind before the barrier may rise. Larger x is nearer to the wheel.
constexpr double safe_x = 3696;

// One saved flag decides the whole standoff: while it is set the barrier is solid, the remark is
// offered and the wheel is dead. Steam clears it, and run_cistern sets it again.
bool wheel_is_guarded(const Game& game) { return game.saves.is_set("room_1_block_wheel_access"); }

// After its first appearance the worm goes round in a circle: entering, lurking, hurt when the
// steam reaches it, then entering again. It can be scalded while entering as well as while
// lurking.
struct obj_15_2_room_1_worm : Object {
    enum { unseen, entering, hurt, lurking };

    void create() override {
        set_mix("shaft_enter", "shaft_lurking", 0.003);
        set_mix("shaft_lurking", "shaft_injured", 0.003);
        set_mix("shaft_injured", "shaft_enter", 0.003);
        set_mix("shaft_lurking", "shaft_going_down", 0.003);
        state = saves().is_set("room_1_cutscene_played") ? lurking : unseen;
    }

    void step() override {
        switch (state) {
            case unseen:
                if (scr_trigger_once("start_snd_once")) scr_sound_play_once(game(), first_cry);
                // Playing and stopping on each step holds the start of the entrance for a count of
                // 120, while the first cry is heard.
                scr_skeleton_play(*this, "shaft_enter");
                scr_skeleton_stop(*this);
                if (scr_wait(120, "1")) state = entering;
                break;
            case entering:
                // Makes the cry of pain ready again for the next scalding; without the reset only
                // the first one would be heard.
                scr_trigger_reset("hurt_once_only");
                scr_sound_stop(game(), breath);
                scr_skeleton_play(*this, "shaft_enter");
                scr_skeleton_end_set_state(*this, "shaft_enter", lurking);
                // Stands after the change to lurking, so if the entrance ends in the same step as
                // the steam arrives, hurt wins.
                if (is_scalded()) state = hurt;
                break;
            case lurking:
                // The breathing waits until the first cry has finished, so the two do not overlap.
                if (!game().sounds.sound_is_playing(first_cry)) scr_sound_play(game(), breath);
                scr_skeleton_play(*this, "shaft_lurking");
                if (is_scalded()) state = hurt;
                break;
            case hurt:
                scr_sound_stop(game(), breath);
                if (scr_trigger_once("hurt_once_only")) scr_sound_play_once(game(), "snd_level_15_worm_hurt");
                scr_skeleton_play(*this, "shaft_injured");
                // Frees the wheel for as long as the worm is away. run_cistern cannot set the flag
                // again meanwhile, because hurt does not count as being in the shaft.
                saves().scr_savefile_set("room_1_block_wheel_access", false);
                scr_skeleton_end_set_state(*this, "shaft_injured", entering);
                break;
        }
    }

    bool is_in_shaft() const { return state == entering || state == lurking; }

private:
    static constexpr std::string_view first_cry = "snd_level_15_worm_first_time_only";
    static constexpr std::string_view breath = "snd_level_15_worm_loop_after";

    // Steam alone is not enough; the valve has to send it to the shaft as well.
    bool is_scalded() const { return scr_15_2_steam_switch_state_check(game()) && valve(game()) == Valve::to_shaft; }
};

struct obj_15_2_room_1_block_access : obj_wall_parent {
    void step() override { set_collision(*this, wheel_is_guarded(game())); }
};

/// Its click, scr_obj_15_2_room_1_blocked_access_dialog_click, is the remark's.
struct obj_15_2_room_1_blocked_access_dialog : Remark {
    obj_15_2_room_1_blocked_access_dialog() : Remark("l_15_afraid_of_the_astral_worm") {}

    void create() override {
        Remark::create();
        scr_mobile_disable_item();
        scr_item_set_interact_distance(220);
    }
    void step() override {
        Remark::step();
        // Offered exactly while the wheel is not, so a click there gets either the remark or the
        // wheel.
        set_usable(wheel_is_guarded(game()));
    }
};

void scr_obj_15_2_room_1_wheel_click(Game& game) {
    if (!bare_handed(game)) return;
    // Works in both directions, unlike the wheel in the nest: a second click shuts the hatch and
    // with it the way to the pipe.
    game.saves.scr_savefile_set("open_room_1_doors", !game.saves.is_set("open_room_1_doors"));
    play_hatch_sounds(game);
}

struct obj_15_2_room_1_wheel : Scripted {
    obj_15_2_room_1_wheel() : Scripted(CursorKind::press, scr_obj_15_2_room_1_wheel_click) {}

    void step() override {
        Scripted::step();
        if (saves().is_set("open_room_1_doors")) {
            scr_move_rotate_to_angle_clockwise(*this, 180);
        } else {
            scr_move_rotate_to_angle_counter_clockwise(*this, 0);
        }
        active = !wheel_is_guarded(game());
        // The wheel is solid only while it can be used; while it is guarded the barrier blocks the
        // way instead.
        set_collision(*this, active);
    }
};

}  // namespace

/// When the worm comes back she retreats by herself, and the barrier rises behind her.
void run_cistern(Game& game) {
    // Nothing to do while the barrier is up or the worm is away. Past this line the worm is back
    // and the wheel still open.
    if (wheel_is_guarded(game) || !game.first<obj_15_2_room_1_worm>()->is_in_shaft()) return;
    if (scr_player_get_x(game) > safe_x) {
        scr_disable_gui(game);
        // The walk takes many steps, and each returns here until she arrives. From x = 3800 she is
        // led back to 3696 first; at x = 3600 this block is skipped. Raising the barrier earlier
        // would shut her in on the wheel's side.
        if (!scr_player_go_to_x(game, safe_x)) return;
    }
    scr_enable_gui(game);
    game.saves.scr_savefile_set("room_1_block_wheel_access", true);
}

void add_cistern(Catalog& catalog) {
    catalog.add<obj_15_2_room_1_worm, obj_15_2_room_1_block_access, obj_15_2_room_1_blocked_access_dialog,
                obj_15_2_room_1_wheel>();
    // Both leaves read the same key, so one turn of the wheel moves them together.
    catalog.add_as<HatchLeaf>("obj_15_2_room_1_hatch_doors_up", LevelKey("open_room_1_doors"), HatchLeaf::up);
    catalog.add_as<HatchLeaf>("obj_15_2_room_1_hatch_doors_down", LevelKey("open_room_1_doors"), HatchLeaf::down);
}

}  // namespace ambrelo
