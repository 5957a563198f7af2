/*
 * Runs Aveth's two bodies, on foot and in the wheelchair, over a shared base that handles size,
 * facing, presses and logging. A step picks one movement function by her current state, then
 * updates the shadow from the result. A derived `create` sets its own timings before calling the
 * base, and its sprite, shape and blends after.
 */
#include "play/player.h"

#include "core/animation.h"
#include "core/instances.h"
#include "play/player_control.h"
#include "play/player_states.h"
#include "play/walking.h"

namespace ambrelo {
namespace {

constexpr int report_interval = 240;
constexpr int presses_to_toggle_gui = 4;

// Both come to about 60 by 200 at the scales they are mostly seen at, and reach a hair below the feet. They do not
// follow the animation, so that turning round or crouching never pushes her into a wall.
constexpr Box dream_body{-40, -266, 40, 1};
constexpr Box wheelchair_body{-46, -298, 46, 1};

}  // namespace

// Reads `scale`, so a derived class that wants its own must set it before calling this. The sign
// of `xscale` is kept: a room's -1 becomes -0.75 on foot.
void obj_player_parent::create() {
    // A room's file turns her to the left with a negative `xscale`.
    xscale = std::copysign(scale, xscale);
    yscale = scale;
    next_report.set(1);
}

void obj_player_parent::left_pressed() {
    // The count rises in development mode only: three presses return here, and the fourth flips
    // the GUI and starts the count again.
    if (!flags().g_development_mode || ++clicked_count < presses_to_toggle_gui) return;
    flags().g_gui_enabled = !flags().g_gui_enabled;
    clicked_count = 0;
}

void obj_player_parent::face(double toward_x) {
    // A point exactly at her x gives 0 and leaves her facing as she was.
    if (const int way = sign(toward_x - x)) xscale = way * scale;
}

void obj_player_parent::roll_wheels() {
    // Gains 1 per call until it reaches `player_speed`. The four bones take one shared angle, so
    // the wheels turn together.
    player_current_speed = std::min(player_current_speed + 1, player_speed);
    wheel_settings.angle -= player_current_speed / 2;
    for (const char* wheel : {"wheelchair2", "wheelchair3", "wheelchair4", "wheelchair5"}) {
        set_bone_angle(wheel, wheel_settings.angle);
    }
}

void obj_player_parent::report() {
    game().log("obj_player_parent.x = {}", x);
    game().log("obj_player_parent.y = {}", y);
    next_report.set(report_interval);
}

void obj_player_normal::create() {
    // At this scale the 80 by 267 of `dream_body` comes to 60 by about 200.
    scale = 0.75;
    spine_transition_speed = 0.13;
    obj_player_parent::create();
    set_sprite("spr_aveth_dream_state");
    set_shape(Shape(dream_body));

    constexpr double quick = 0.05;
    set_mix("move", "idle", quick);
    set_mix("idle", "move", quick);
    // Crouching is given a blend on the way in but not on the way out; the umbrella stance has one
    // both ways.
    for (const char* upright : {"idle", "move"}) {
        set_mix(upright, "crouch", quick);
        set_mix(upright, "umbrella_stance_reflected", quick);
        set_mix("umbrella_stance_reflected", upright, quick);
    }
}

void obj_player_normal::step() {
    // The state goes first, since it may move her, and the shadow test needs the place she ends up
    // in.
    run_state();
    scr_player_normal_shadow_controller();
}

void obj_player_normal::run_state() {
    using namespace player_state;
    switch (state) {
        case walk: return scr_player_normal_spine(*this);
        case scaled_up_walk: return scr_player_normal_scaled_spine(*this);
        case falling: return scr_player_falling_spine(*this);
        case landing: return scr_player_falling_end_spine(*this);
        case landing_drop: return scr_player_landing_spine(*this);
        case kite_flight: return scr_player_flying_2_0(*this);
        case kite_flight_end: return scr_player_flying_end(*this);
        case globe_walk: return scr_player_globe_movement_spine(*this);
        case weightless_idle: return scr_no_gravity_spine(*this);
        case weightless_running: return scr_no_gravity_running(*this);
        case static_run: return scr_player_static_run(*this);
        case crouch: return scr_player_crouch(*this);
        case crawl_start: return scr_player_crawl_start(*this);
        case crawl: return scr_player_crawl(*this);
        case crouched_still: return scr_player_crawl_static(*this);
        case umbrella:
        case awake_on_wheelchair:
        case umbrella_attack:
            // These three states share one callback, `scene`; while it is unset they do nothing.
            if (scene) scene(*this);
    }
}

void obj_player_normal::key_pressed(Key key) {
    if (!flags().g_development_mode) return;
    if (key == Key{'P'}) visible = !visible;
    if (key == Key{'V'}) scr_player_crawling_start_state_set(game());
    if (key == Key{'B'}) scr_player_normal_walk_state_set(game());
}

void obj_player_normal::scr_player_normal_shadow_controller() {
    // Leaves the three attachments as they are in this mode. Otherwise they go on and off
    // together, and touching a shadow mask hides them even when `shown` is asked for.
    if (shadow_state_current == Shadow::while_standing) return;
    const bool shown =
        shadow_state_current == Shadow::shown && !scr_instance_meeting_obj(*this, any<obj_disable_player_shadow_mask>);
    for (const char* slot : {"images/blob_shadow", "images/aveth_feet_ao", "images/aveth_feet_ao2"}) {
        scr_skeleton_attachment_toggle(*this, shown, slot);
    }
}

void obj_player_normal::report() {
    obj_player_parent::report();
    game().log("obj_player_parent.xscale = {}", xscale);
    game().log("obj_player_parent.yscale = {}", yscale);
    game().log("Player state = {}", state);
}

void obj_player_wheelchair::create() {
    spine_transition_speed = 0.3;
    obj_player_parent::create();
    set_sprite("spr_aveth_wheelchair");
    set_shape(Shape(wheelchair_body));
    set_mix("idle_eyes_closed", "idle", 0.5);
    set_mix("move", "idle", spine_transition_speed);
    set_mix("idle", "move", spine_transition_speed);
    // The first wheel takes the map at once; the drive turns all four.
    set_bone_angle("wheelchair2", wheel_settings.angle);
}

void obj_player_wheelchair::step() {
    // The chair has no falling of its own: it drops, and drives on where it lands.
    if (state == player_state::falling) state = player_state::walk;
    // A state with no case here runs no movement, yet the shadow below is still updated.
    switch (scr_skeleton_state_get()) {
        case player_state::walk: scr_player_wheelchair_spine(*this); break;
        case player_state::eyes_closed: scr_player_wheelchair_idle_sleeping_spine(*this); break;
        case player_state::weightless_idle: scr_no_gravity_spine(*this); break;
    }
    scr_player_wheelchair_shadow_controller();
}

void obj_player_wheelchair::scr_player_wheelchair_shadow_controller() {
    // Unlike on foot, `while_standing` is settled here: visible at `hspd` 0, gone as soon as she
    // rolls. Shadow masks play no part.
    const bool shown =
        shadow_state_current == Shadow::while_standing ? hspd == 0 : shadow_state_current == Shadow::shown;
    scr_skeleton_attachment_toggle(*this, shown, "images/shadow");
}

}  // namespace ambrelo
