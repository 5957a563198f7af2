// Aveth's two bodies. A room holds one of them; everything else addresses it as `obj_player_parent`.
#pragma once

#include <functional>
#include <optional>

#include "core/object.h"

namespace ambrelo {

namespace player_state {
enum : int {
    walk = 0,         ///< in the wheelchair: drive
    eyes_closed = 1,  ///< wheelchair only
    falling = 3,
    landing_drop = 4,
    kite_flight = 5,
    globe_walk = 6,
    weightless_idle = 7,
    weightless_running = 8,
    kite_flight_end = 9,
    landing = 10,
    static_run = 11,
    crouch = 12,
    crawl_start = 13,
    crawl = 14,
    crouched_still = 15,
    umbrella = 16,             ///< a scene
    awake_on_wheelchair = 17,  ///< a scene
    scaled_up_walk = 18,
    umbrella_attack = 19,  ///< a scene
};
}  // namespace player_state

enum class Shadow { hidden, shown, while_standing };

/// Floors and walls.
struct obj_wall_parent : Object {};
/// Where Aveth casts no shadow.
struct obj_disable_player_shadow_mask : Object {};

struct obj_player_parent : Object {
    double scale = 1;  ///< the sign of `image_xscale` is the way she faces
    double player_speed = 9;
    double hspd = 0, vspd = 0;  ///< the speeds being worked out; they become `hspeed` and `vspeed`
    double grav = 5;
    Shadow shadow_state_current = Shadow::shown;
    double spine_transition_speed = 0;

    // The chair, in either body.
    double player_current_speed = 0;
    struct {
        double angle = 0;
    } wheel_settings;

    // Footsteps begin only once a walk has lasted a moment: the clock is player_is_now_running.
    static constexpr int player_is_now_running_run_sound_delay = 15;
    int player_is_now_running_run_sound_clock = player_is_now_running_run_sound_delay;

    void create() override;
    void left_pressed() override;

    void face(double toward_x);
    /// One step faster, up to `player_speed`, with the wheels turning to match.
    void roll_wheels();

protected:
    virtual void report();

private:
    int clicked_count = 0;
    Alarm next_report{*this, [this] { report(); }};
};

/// Aveth as she dreams herself, on foot.
struct obj_player_normal : obj_player_parent {
    /// What she does in the states that are scenes. These need a level's own objects, so the level hands them in.
    std::function<void(obj_player_normal&)> scene;
    std::optional<int> umbrella_state, weelchair_state;  ///< steps of those scenes
    double fly_hspd = 0;

    void create() override;
    void step() override;
    void key_pressed(Key key) override;

private:
    void run_state();
    void scr_player_normal_shadow_controller();
    void report() override;
};

struct obj_player_wheelchair : obj_player_parent {
    void create() override;
    void step() override;

private:
    void scr_player_wheelchair_shadow_controller();
};

}  // namespace ambrelo
