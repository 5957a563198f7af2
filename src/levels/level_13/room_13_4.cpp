// The climb to her mother's memory. When she comes back out of it, the islands break up under her and the level ends.
#include "levels/level_13/rooms.h"
#include "levels/level_13/toy.h"
#include "levels/level_13/white_burst.h"
#include "play/walk_controllers.h"
#include "runtime/particles.h"

namespace ambrelo {
namespace {

// The fork. From the middle platform, one way leads up and one down, and where the player taps decides.

struct obj_13_4_is_on_middle_plaftorm_mask : Object {
    // Renewed each frame, so it turns false as soon as she steps off.
    bool is_on_middle_platform = false;

    void step() override { is_on_middle_platform = scr_instance_meeting_player(*this); }
};

// Holds the choice made at the fork. It changes just while she stands on the middle platform and
// is kept after she leaves it, so the path does not vanish under her halfway up. The platform's
// mask must be in the room, as its pointer is used at once.
struct obj_13_4_walk_up_decision_mask : Object {
    bool go_up = false;

    void step() override {
        if (!game().first<obj_13_4_is_on_middle_plaftorm_mask>()->is_on_middle_platform) return;
        const auto* marker = game().first<obj_mouse_click>();
        // With no click marker in the room this is false, so the way down is the default.
        go_up = marker && covers(marker->position());
    }
};

struct obj_13_4_upper_walking_path : obj_wall_parent {};

// Called every frame from the controller. The upper path exists exactly as long as go_up holds,
// and the creating call has to leave a single one, however often it is made.
void scr_13_4_walk_up_decision_controller(Game& game) {
    if (!game.first<obj_13_4_walk_up_decision_mask>()->go_up) return game.destroy(any<obj_13_4_upper_walking_path>);
    scr_instance_create_layer_single<obj_13_4_upper_walking_path>(game, {59.64, 861.94}, "Walking_masks");
}

struct obj_13_4_bubble_camera_target : Object {};

void watch_the_bubble(Game& game) {
    scr_camera_follow(game, any<obj_13_4_bubble_camera_target>);
    scr_set_camera_zoom_speed(game, 0.05);
    scr_set_camera_move_speed(game, 0.025);
}

constexpr int ground_holds_for = 170;  ///< frames of the final cutscene

struct obj_level_13_4_controller : obj_room_controller_parent {
    static constexpr double shake_inc = 0.06;

    double shake_level = 2;
    bool final_conversation_played = false;
    // Stays true once set. The other objects learn of the collapse by reading it through
    // is_falling_apart.
    bool play_final_cutscene = false;
    Handle<> ground;                        ///< what grows on the islands, which falls with them
    double ground_then = 0, feet_then = 0;  ///< heights when the floor went
    double her_own_fall = 0;                ///< how far her falling would have taken her by now

    void create() override {
        scr_13_time_travel_toy_init(game());
        // Read now and captured by value, so the start is settled by what the save held on entry.
        const bool been_here = saves().is_set("player_next_to_memory_buble");
        after(1, [this, been_here] { been_here ? start_at_the_bubble() : scr_player_look_left(game()); });
    }

    void step() override {
        scr_13_4_walk_up_decision_controller(game());
        scr_player_shadow_set_disabled(game());
        // Stands before the block that starts the monologue, so the end of the talk is first
        // looked for a frame after it began. The other way round, it would be tested in the very
        // frame of its start.
        if (final_conversation_played && !scr_conversation_check(game())) play_final_cutscene = true;
        if (saves().is_set("accident_memory_touched") && !final_conversation_played) {
            monologue(game(), "l_13_aveth_to_herself_on_bubble_falling_down", Avatar::aveth);
            final_conversation_played = true;
        }
        if (play_final_cutscene) fall_apart();
    }

    void start_at_the_bubble() {
        place_aveth(game(), {1549.93, 871.88});
        scr_camera_move_force(game(), any<obj_13_4_bubble_camera_target>);
        scr_player_look_right(game());
        // She starts above the fork without having passed it, so the choice is made for her.
        // Otherwise the next step would remove the upper path she stands on.
        game().first<obj_13_4_walk_up_decision_mask>()->go_up = true;
    }

    // Runs on each frame of the cutscene, so everything in it must bear repeating. The sound has a
    // guard of its own, while the shaking is meant to grow: from 2 by 0.06 a frame, it stands at 8
    // after 100 frames.
    void fall_apart() {
        take_control(game());
        if (scr_trigger_once("play_this_once")) scr_sound_play_once(game(), "snd_level_13_screen_shake");
        scr_set_screen_shake_effect(game(), shake_level, 3);
        shake_level += shake_inc;
        // Until the wait is over, the camera stays with the bubble and the floor holds. The wait
        // is one frame longer than that of Ground, whose islands drop after ground_holds_for.
        if (!scr_wait(ground_holds_for + 1)) return watch_the_bubble(game());

        // Repeated each frame for a reason: while go_up is true, the fork's controller makes the
        // upper path again at the top of step. That path is a wall too, and is removed here in the
        // same frame, before it can hold her.
        game().destroy(any<obj_wall_parent>);
        scr_player_set_gravity(game(), 0.39);
        scr_player_falling_state_set(game());
        scr_camera_go_to_y(game(), 1775);
        scr_set_camera_move_speed(game(), 0.01);
        // An empty handle means that the heights have not been taken yet. They must be taken once,
        // at the start, or the fall would be measured from a moving place.
        if (!ground) stand_on_the_ground();
    }

    void stand_on_the_ground() {
        ground = game().first("obj_13_4_platform_fg_top");
        const auto* aveth = game().first<obj_player_parent>();
        if (!ground || !aveth) return;
        ground_then = ground->y;
        feet_then = aveth->y;
    }

    // She falls at a pace of her own, while the island under her starts slowly: she goes down with it, standing on
    // it, until it is faster than her fall.
    void end_step() override {
        auto* aveth = game().first<obj_player_parent>();
        // Does nothing until the floor has gone, since ground is empty before that.
        if (!ground || !aveth) return;
        her_own_fall += aveth->vspeed;
        // The lesser fall wins, y growing downwards. If her own sum is 12 and the island has sunk
        // 5, she stands 5 lower, on it; at 60 against 80 she is 60 lower and has left the ground.
        // It is set in end_step, after the steps have moved both, so it replaces the height they
        // gave her.
        aveth->y = feet_then + std::min(her_own_fall, ground->y - ground_then);
    }
};

// False as well when the room has no such controller, so callers need no test of their own.
bool is_falling_apart(Game& game) {
    const auto* room = game.first<obj_level_13_4_controller>();
    return room && room->play_final_cutscene;
}

// The bubble.

struct obj_13_4_camera_mode_trigger : Object {
    void step() override {
        // Leaves the camera alone in the cutscene. Its own settings would otherwise compete each
        // frame with those of fall_apart.
        if (is_falling_apart(game())) return;
        if (!scr_instance_meeting_player(*this)) {
            scr_set_camera_zoom_speed(game());
            return scr_set_camera_move_speed(game(), 0.15);
        }
        if (!saves().is_set("player_next_to_memory_buble")) {
            scr_player_stop(game());
            monologue(game(), "l_13_aveth_to_herself_on_memory_bubble_1", Avatar::aveth);
            // Makes the remark a single one, and also lets the controller start her at the bubble
            // when she enters the room again.
            saves().scr_savefile_set("player_next_to_memory_buble", true);
        }
        watch_the_bubble(game());
    }
};

void scr_obj_13_4_mother_memory_click(Game& game) {
    // The toy is what opens the memory. The key passed along is the one that
    // obj_13_4_white_ball_explosion waits for.
    if (bare_handed(game)) spend_item(game, Item::time_travel_toy, "mother_memory_touched");
}

struct obj_13_4_mother_memory : FromSave<Hotspot> {
    void create() override {
        FromSave::create();
        scr_item_cursor_to_use_set(CursorKind::press);
    }
    void step() override {
        Hotspot::step();
        active = !saves().is_set("accident_memory_touched");
        set_collision(*this, active);
        scr_image_index_set_still(*this, active ? 1 : 0);
    }
    void click() override { scr_obj_13_4_mother_memory_click(game()); }
};

struct obj_13_4_white_ball_explosion : Object {
    void step() override {
        // True just between the touch and the return: mother_memory_touched starts the burst, and
        // accident_memory_touched keeps it from starting again when she is back.
        if (saves().is_set("mother_memory_touched") && !saves().is_set("accident_memory_touched")) {
            burst_into(*this, "level_13_5");
        }
    }
};

ParticleType scr_13_4_white_smoke_particle_init() {
    return {.sprite = "spr_13_4_smoke",
            .animated = true,
            .size = {0.6, 1, 0.004},
            .speed = {1.5, 3, -0.01},
            .direction = {0, 359, 0.02},
            .orientation = {0, 359, 0.1},
            .orientation_follows_motion = true,
            .shortest_life = 250,
            .longest_life = 370,
            .alpha = {0, 0.8, 0}};
}

struct obj_13_4_particle_controller : Object {
    static constexpr int emmision_rate = -10;

    // The system is an object of its own, so the controller ends it, with the room or with the
    // game. In development mode the G key may have ended it already, so destroy must put up with
    // being called again.
    Handle<ParticleSystem> part_system;

    void create() override {
        const Emitter emitter{.region = Box::around(position(), {100, 100}), .rate = emmision_rate};
        part_system = game().create<ParticleSystem>(position(), depth, scr_13_4_white_smoke_particle_init(), emitter);
    }
    void key_pressed(Key key) override {
        if (flags().g_development_mode && key == Key{'G'}) part_system.destroy();
    }
    void room_end() override { part_system.destroy(); }
    void game_end() override { part_system.destroy(); }
};

// What falls.

/// Call every frame: true once the caller is falling, `wait_frames` into the final cutscene.
bool scr_13_4_fall_cutscene_logic(Object& self, double wait_frames, double gravity) {
    // The order of the two tests matters: the wait is not asked, and so does not count, until the
    // collapse begins. Asked first, it would run out while she is still climbing.
    if (!is_falling_apart(self.game()) || !self.scr_wait(wait_frames)) return false;
    scr_move_fall_down(self, gravity, 48);
    return true;
}

/// The islands and what stands on them, which hold until she falls, and then drop together.
template <class Base>
struct Ground : Base {
    static constexpr double gravity = 0.4;

    void step() override {
        // The base comes first, so the islands keep following the season while they hold and while
        // they fall.
        Base::step();
        scr_13_4_fall_cutscene_logic(*this, ground_holds_for, gravity);
    }
};

/// Each drops at a moment of its own.
struct Rock : Object {
    void step() override {
        // The wait is drawn anew on each frame, between 0 and 120, which scatters the moments at
        // which the rocks let go. Since 120 is less than ground_holds_for, they go before the
        // islands do. Before the collapse the number has no effect and the rock hovers.
        if (!scr_13_4_fall_cutscene_logic(*this, game().random.real(120), 0.2)) hover();
    }
    virtual void hover() = 0;
};

struct TurningRock : Rock {
    explicit TurningRock(double degrees) : degrees(degrees) {}

    double degrees;

    void hover() override { scr_move_rotate_counter_clockwise(*this, degrees); }
};

struct obj_13_4_fg_floating_rocks_parent : Rock {
    void hover() override { scr_move_float_up_down_rand(*this, 5, 0.5, 0.05, 3); }
};

struct obj_13_4_end_level_mask : Object {
    void step() override {
        if (scr_instance_meeting_player(*this)) scr_fade_in_start(game());
        // Tested apart from the contact, so the level still ends if she falls on through the mask
        // while the screen fades.
        if (scr_is_fade_in_done(game())) finish_level(game(), 13);
    }
};

}  // namespace

void add_room_13_4(Catalog& catalog) {
    catalog.add<obj_level_13_4_controller, obj_13_4_is_on_middle_plaftorm_mask, obj_13_4_walk_up_decision_mask,
                obj_13_4_bubble_camera_target, obj_13_4_camera_mode_trigger, obj_13_4_mother_memory,
                obj_13_4_white_ball_explosion, obj_13_4_particle_controller, obj_13_4_fg_floating_rocks_parent,
                obj_13_4_end_level_mask>();
    catalog.add_as<Ground<Object>>("obj_13_4_upper_walking_mask");
    // The controller looks up the ground by this very name and measures her fall against its
    // height, so the two must be renamed together.
    catalog.add_as<Ground<obj_13_seasonal>>("obj_13_4_platform_fg_top");
    catalog.add_as<TurningRock>("obj_13_4_fg_roaming_rocks_parent", 0.05);
    // The rocks in the background turn more slowly than those in front, 0.03 against 0.05.
    catalog.add_as<TurningRock>("obj_13_4_bg_roaming_rocks_parent", 0.03);
}

}  // namespace ambrelo
