// Today the giraffe stands outside her picture. If Aveth fed her when she was small, she follows her to the painter.
#include "levels/level_13/room_13_3.h"
#include "levels/level_13/rooms.h"
#include "levels/level_13/time_state.h"
#include "play/walking.h"

namespace ambrelo {
namespace {

constexpr std::string_view hoofbeats = "snd_level_13_giraffe_walking";
constexpr double walking_speed = 6, acceleration = 2;
constexpr double following_distance = 250;
constexpr double shy_of_the_bridge_x = 2397.67;  ///< she waits here until Aveth is across
constexpr double aveth_is_across_x = 3322.8;
// She stops at the first x that is not below this. The `home` state then puts her on the exact
// spot, about two pixels further on.
constexpr double arrival_x = 3940.5;
constexpr Vec2 beside_the_painter{3942.63, 754.73};

/// She has floors of her own, so that Aveth's barriers do not stop her.
struct obj_13_3_wall_giraffe : Object {};

void scr_obj_13_4_giraffe_walking_click(Game& game) {
    switch (scr_selected_item(game)) {
        case Item::none: return scr_player_speak(game, "l_13_aveth_checks_large_giraffe_painting_moving_outside");
        case Item::green_apple: return waste_apple(game);
        default: return scr_get_use_sth_on_item_random(game);
    }
}

// Her state is worked out again from the save on every step, so a change of time or a reloaded
// game needs no special handling. The first two states hide her.
struct obj_13_3_giraffe_walking : FromSave<Hotspot> {
    enum State { unpainted, in_the_past, stranger, following, going_to_the_painter, home };

    static constexpr double grav = 5, fastest_fall = 34;
    static constexpr int buffer = 40;  ///< frames that she lets Aveth go ahead

    int timer = buffer;

    void create() override {
        FromSave::create();
        for (const std::string_view idle : {"idle", "idle_happy"}) {
            set_mix(idle, "walk", 0.4);
            set_mix("walk", idle, 0.4);
        }
        set_mix("idle", "idle_happy", 0.4);
    }

    void step() override {
        Hotspot::step();
        // Must come before the rest of the step, which shows, moves and animates her by the state
        // set here.
        scr_13_3_check_for_giraffe_riddle_state();
        const bool here = state != unpainted && state != in_the_past;
        set_shown(*this, here);
        active = here && state != going_to_the_painter;

        switch (state) {
            case following: scr_13_3_obj_13_4_giraffe_walking_follow_aveth(); break;
            case going_to_the_painter: walk_home(); break;
            case home:
                move_to(beside_the_painter);
                scr_move_look_left(*this);
                [[fallthrough]];
            default: scr_instance_stop(*this);
        }
        scr_13_3_giraffe_skeleton_mechanics();
        // `walk_home` may have just changed the state to `home`, and then gravity and walls are
        // skipped on this very frame.
        if (state == following || state == going_to_the_painter) scr_obj_13_3_giraffe_collision();
    }
    void click() override { scr_obj_13_4_giraffe_walking_click(game()); }

    // The order of the tests matters: another time outranks everything, and later events in the
    // story outrank earlier ones. When a befriended giraffe's Aveth reaches 3322.8, the key is set
    // and the same call already sends the giraffe to the painter. Without a player, x counts as 0,
    // which is short of that mark.
    void scr_13_3_check_for_giraffe_riddle_state() {
        if (time_state(game()) != TimeState::clock) return scr_skeleton_state_set(in_the_past);
        const bool friends = saves().is_set("giraffe_apple_given");
        if (friends && at_least(scr_player_get_x(game()).value_or(0), aveth_is_across_x)) {
            saves().scr_savefile_set("giraffe_riddle_resolved", true);
        }

        if (saves().is_set("giraffe_cutscene_played")) return scr_skeleton_state_set(home);
        if (saves().is_set("giraffe_riddle_resolved")) return scr_skeleton_state_set(going_to_the_painter);
        if (!saves().is_set("painting_painted")) return scr_skeleton_state_set(unpainted);
        scr_skeleton_state_set(friends ? following : stranger);
    }

    void scr_13_3_obj_13_4_giraffe_walking_follow_aveth() {
        const auto* body = aveth(game());
        // Being close enough, or at the bridge, refills the timer. Each new start therefore takes
        // 40 frames in a row with Aveth more than 250 away: the first brings the timer to 39, and
        // the fortieth to 0, when she sets off.
        if (!body || !above(distance_to(*body), following_distance) || at_least(x, shy_of_the_bridge_x)) {
            timer = buffer;
            return scr_move_hspeed_acc(*this, 0, acceleration);
        }
        timer = std::max(0, timer - 1);
        if (timer == 0) walk_toward(body->x);
    }

    void walk_toward(double goal_x) {
        const bool right = goal_x > x;
        right ? scr_move_look_right(*this) : scr_move_look_left(*this);
        scr_move_hspeed_acc(*this, right ? walking_speed : -walking_speed, acceleration);
    }

    // Holds control and the camera on every frame of the walk. On arrival the saved key makes
    // later steps choose `home`, so the scene does not play again, and the camera goes back to the
    // player.
    void walk_home() {
        if (below(x, arrival_x)) {
            take_control(game());
            scr_camera_follow(game(), *this);
            return walk_toward(arrival_x);
        }
        scr_instance_stop(*this);
        saves().scr_savefile_set("giraffe_cutscene_played", true);
        scr_enable_gui(game());
        scr_camera_follow(game(), any<obj_player_parent>);
        scr_skeleton_state_set(home);
    }

    void scr_obj_13_3_giraffe_collision() {
        // The test comes before the addition, so a long fall goes from 30 to 35 and stays there.
        // Landing sets the speed back to 0, or it would build up while she stands.
        if (below(vspeed, fastest_fall)) vspeed += grav;
        if (drop_onto(*this, vspeed, any<obj_13_3_wall_giraffe>)) vspeed = 0;
        if (runs_into(*this, hspeed, any<obj_13_3_wall_giraffe>)) hspeed = 0;
    }

    void scr_13_3_giraffe_skeleton_mechanics() {
        // Goes by speed and not by state, because she also stands still while `following`.
        const bool walking = !same(hspeed, 0);
        walking ? scr_sound_play(game(), hoofbeats) : scr_sound_stop(game(), hoofbeats);
        scr_skeleton_play(*this, walking ? "walk" : giraffe_idle(game()));
    }
};

}  // namespace

void add_walking_giraffe(Catalog& catalog) { catalog.add<obj_13_3_wall_giraffe, obj_13_3_giraffe_walking>(); }

}  // namespace ambrelo
