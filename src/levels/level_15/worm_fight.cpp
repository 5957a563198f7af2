/*
 * Runs the umbrella scene as two state machines that cue each other: her umbrella_state, handled
 * in scr_player_umbrella, and the worm's state, handled in its step. Her leap makes the worm rise
 * and holds her in the air; the end of its intro sends her back to jumping_off, and this time she
 * falls, lands and blocks. Blocking sets the worm attacking, and the attack, once past the frame
 * of the blow, leads to the next room. Both sides look the other up by type, so both must exist in
 * the room.
 */
#include "levels/level_15/worm_fight.h"

#include "play/walk_controllers.h"
#include "play/walking.h"

namespace ambrelo {
namespace {

constexpr std::string_view her_body = "obj_player_parent";
constexpr double clear_of_the_ledge = 1526.5;
constexpr int frame_of_the_blow = 125;

/// True once she stands.
bool float_down(obj_player_normal& body) { return scr_player_gravity(body, 0.2, 8) == 0; }

// Pulls far harder than float_down, to hold her on the ground while she lands and blocks.
void keep_footing(obj_player_normal& body, std::string_view animation) {
    scr_skeleton_play(body, animation);
    scr_player_gravity(body, 5, 34);
}

// Mixes this short make one pose cut to the next instead of blending visibly.
void load_mixes(obj_player_normal& body) {
    constexpr double instant = 0.003;
    body.set_mix("umbrella_jump_off", "umbrella_falling", instant);
    body.set_mix("umbrella_falling", "umbrella_landing", instant);
    body.set_mix("umbrella_landing", "umbrella_block_idle", instant);
    body.set_mix("umbrella_block_idle", "umbrella_block_move", instant);
}

// She hangs in mid-leap for as long as the worm takes to rise.
void jump_off(obj_player_normal& body, obj_15_6_worm& worm) {
    // Entered twice. The first time the worm is still waiting, so it is sent up and she is held;
    // the second time it has risen, and she is let go.
    Game& game = body.game();
    scr_player_stop(game);
    scr_skeleton_play(body, "umbrella_jump_off");
    if (scr_skeleton_end_event(body, "umbrella_jump_off")) body.umbrella_state = umbrella_step::falling;
    if (!body.scr_wait(30, "wait_before_starting_worm")) return;

    if (worm.state == obj_15_6_worm::waiting) {
        scr_set_camera_move_speed(game, 0.05);
        worm.rise();
        // Set after the animation check above, so being held wins if the leap should end on this
        // same step.
        body.umbrella_state = umbrella_step::held;
    } else {
        camera(game).follow = {};  // or it would keep to the point that it was forced to
        scr_camera_follow(game, her_body);
        worm.move_to(obj_15_6_worm::lair);
        // She already sinks while the leap plays out. The result is ignored here, as landing is
        // decided in `falling`.
        float_down(body);
    }
}

}  // namespace

void scr_player_umbrella(obj_player_normal& body) {
    using namespace umbrella_step;
    Game& game = body.game();
    obj_15_6_worm& worm = *game.first<obj_15_6_worm>();
    scr_sprite_play(body, "spr_aveth_umbrella");
    if (body.scr_trigger_once("load_mix_for_spr_aveth_umbrella")) load_mixes(body);

    // An empty umbrella_state counts as the first step of the scene.
    switch (body.umbrella_state.value_or(jumping_off)) {
        // Keeps the leap frozen at the frame it had reached. No branch here leaves this step; the
        // worm's play_intro does so.
        case held: scr_skeleton_play(body, "umbrella_jump_off"); return scr_skeleton_frame_set_current_still(body);
        case falling:
            scr_skeleton_play(body, "umbrella_falling");
            if (float_down(body)) body.umbrella_state = landing;
            return;
        case landing:
            keep_footing(body, "umbrella_landing");
            if (scr_skeleton_end_event(body, "umbrella_landing")) body.umbrella_state = blocking;
            return;
        case blocking:
            if (scr_mouse_click_check(game)) body.umbrella_state = flinching;
            // Repeated while she blocks, so a worm that has gone back to looming is set on her
            // again. A click moves her to flinching but does not hold back this cue.
            worm.scr_skeleton_state_set(obj_15_6_worm::attacking);
            return keep_footing(body, "umbrella_block_idle");
        case flinching:
            if (!scr_mouse_click_check(game)) body.umbrella_state = blocking;
            return keep_footing(body, "umbrella_block_move");
        default: return jump_off(body, worm);
    }
}

void obj_15_6_worm::create() {
    Hotspot::create();
    constexpr double quick = 0.05;
    set_mix("fight_intro", "fight_idle", quick);
    set_mix("fight_idle", "fight_attack", quick);
    set_mix("fight_attack", "fight_idle", quick);
    set_mix("fight_dying_idle", "fight_death", quick);
}

void obj_15_6_worm::step() {
    Hotspot::step();
    if (flags().g_development_mode && game().input().held(Key::right)) x += 1;

    // Ends the fight unless the worm is already marked as defeated; in that case the attack plays
    // through and returns to looming.
    const bool blow_lands = state == attacking && image_index > frame_of_the_blow && !saves().is_set("worm_defeated");
    if (!blow_lands) return run_state();
    // run_state is skipped from here on, so the attack cannot run on into looming during the short
    // wait before the room changes.
    scr_skeleton_stop(*this);
    if (scr_wait(10, "wait_a_little_before_black_screen")) leave_for(game(), "level_15_6_1");
}

void obj_15_6_worm::key_pressed(Key key) {
    if (!flags().g_development_mode) return;
    if (key == Key{'I'}) rise();
    if (key == Key{'O'}) scr_skeleton_state_set(attacking);
}

void obj_15_6_worm::rise() {
    scr_camera_follow(game(), any<obj_15_6_worm>);
    scr_skeleton_state_set(rising);
}

// Looming has no exit of its own and lasts until her blocking sets the attack. Dying, collapsing
// and fading follow one another, and the last destroys the worm.
void obj_15_6_worm::run_state() {
    const auto play_then = [this](std::string_view animation, int next) {
        scr_skeleton_play(*this, animation);
        scr_skeleton_end_set_state(*this, animation, next);
    };
    switch (state) {
        // Holds the first frame of the very animation that rising plays, so the worm starts to
        // move without a jump in its pose.
        case waiting: scr_skeleton_play(*this, "fight_intro"); return scr_skeleton_frame_set_first_still(*this);
        case rising: return play_intro();
        case looming: return scr_skeleton_play(*this, "fight_idle");
        case attacking: return play_then("fight_attack", looming);
        case dying: return play_then("fight_dying_idle", collapsing);
        case collapsing: return play_then("fight_death", fading);
        case fading:
            scr_skeleton_stop(*this);
            if (!scr_image_alpha_out(*this, 0.01)) return;
            // Must come before destroy, as the worm has no later step in which to give the GUI
            // back.
            scr_enable_gui(game());
            return destroy();
    }
}

// Once the camera has left her, she is moved out over the drop.
void obj_15_6_worm::play_intro() {
    if (!scr_wait(25, "wait_with_intro")) return;
    // Repeated throughout the rise, which pins her to this x however long the intro takes.
    scr_player_set_x(game(), clear_of_the_ledge);
    scr_player_look_left(game());
    scr_skeleton_play(*this, "fight_intro");
    if (!scr_skeleton_end_event(*this, "fight_intro")) return;
    // Guarded because rise can be called again by a development key, which would otherwise throw
    // her back into the leap.
    if (scr_trigger_once("camera_on_player")) {
        game().first<obj_player_normal>()->umbrella_state = umbrella_step::jumping_off;
        scr_camera_move_force(game(), her_body);
    }
    scr_skeleton_state_set(looming);
}

}  // namespace ambrelo
