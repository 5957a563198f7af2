// God has no miracle for her, only a hand to cross on and the morning. The scene goes on in last_ride.cpp.
#include <utility>

#include "core/effects.h"
#include "levels/level_16/music.h"
#include "levels/level_16/rooms.h"

namespace ambrelo {
namespace {

constexpr double wheelchair_x = 5483;

constexpr conversation_entry first_talk[] = {
    {"l_16_god_to_aveth_conversation_1", Avatar::god}, {"l_16_aveth_to_god_conversation_2", Avatar::aveth},
    {"l_16_god_to_aveth_conversation_3", Avatar::god}, {"l_16_aveth_to_god_conversation_4", Avatar::aveth},
    {"l_16_god_to_aveth_conversation_5", Avatar::god}, {"l_16_aveth_to_god_conversation_6", Avatar::aveth},
    {"l_16_god_to_aveth_conversation_7", Avatar::god}, {"l_16_aveth_to_god_conversation_8", Avatar::aveth},
    {"l_16_god_to_aveth_conversation_9", Avatar::god},
};

bool arm_is_down(const Saves& saves) { return saves.is_set("armed_moved_to_second_position"); }
bool goes_to_wheelchair(const Saves& saves) { return saves.is_set("aveth_goes_on_wheelchair"); }

/// The empty chair; she brings her own picture of it once she sits down.
struct obj_16_10_wheelchair : Object {};

struct obj_level_16_10_controller : obj_room_controller_parent {
    // Every entry plays the scene from its start.
    void create() override {
        saves().scr_savefile_set("aveth_goes_on_wheelchair", false);
        saves().scr_savefile_set("armed_moved_to_second_position", false);
        saves().scr_savefile_set("boss_spoken_to", false);
    }

    void step() override {
        obj_player_parent& body = *aveth(game());
        if (!scr_wait(3, "setup_start")) {
            scr_player_normal_scaled_up(game());
            scr_player_set_speed(game(), 21);
            scr_player_set_scale(game(), 1);
        }
        lift_camera(body.x);
        frame_god(body.x);
        if (body.state == player_state::awake_on_wheelchair) {
            scr_player_set_speed(game(), 11);
            game().destroy(any<obj_16_10_wheelchair>);
        } else if (goes_to_wheelchair(saves()) && scr_player_go_to_x_wide(game(), wheelchair_x)) {
            start_player_scene(game(), player_state::awake_on_wheelchair, scr_player_awake_on_wheelchair);
            body.x = wheelchair_x;
        }
    }

    void lift_camera(double aveth_x) {
        if (aveth_x > beyond_god) {
            scr_set_camera_zoom_speed(game(), 0.025);
            scr_camera_go_to_y(game(), 523);
        } else if (aveth_x > before_god) {
            scr_camera_go_to_y(game(), 745.5);
        }
    }

    // God is as large as the design's view. A narrower one keeps that view's right edge while she is before him, so
    // that he stays whole and she stays in view.
    void frame_god(double aveth_x) {
        const double shortfall = -std::min(0.0, scr_get_screen_extra(game()));
        const bool before_him = shortfall > 0 && aveth_x > before_god && aveth_x <= beyond_god;
        if (before_him) {
            scr_camera_go_to_x(game(), aveth_x + shortfall);
        } else if (std::exchange(framing_god_, false)) {
            scr_camera_go_to_x(game(), 0);
        }
        framing_god_ = framing_god_ || before_him;
    }

private:
    static constexpr double before_god = 2485, beyond_god = 4437.5;
    bool framing_god_ = false;
};

struct obj_16_10_start_talk_mask : Object {
    void step() override {
        if (!scr_instance_meeting_player(*this)) return;
        scr_player_stop(game());
        cue_music(game(), obj_level_16_music_controller::clouds_to_god);
        scr_conversation(game(), first_talk);
        saves().scr_savefile_set("boss_spoken_to", true);
        destroy();
    }
};

struct obj_16_10_boss_arm : Object {
    static constexpr Vec2 second_position{3662, 801};
    /// Where a game continued after the touch finds it, before the scene is played again.
    static constexpr Vec2 rested_position{3683.48, 868.33};

    void create() override {
        if (arm_is_down(saves())) move_to(rested_position);
    }

    void step() override {
        if (!saves().is_set("boss_spoken_to") || scr_conversation_check(game()) || arm_is_down(saves())) return;
        if (!scr_move_go_to_cords(*this, second_position, 4)) return;
        scr_sound_play_once(game(), "snd_level_16_arm_touch");
        scr_set_screen_shake_effect(game(), 3, 7);
        saves().scr_savefile_set("armed_moved_to_second_position", true);
    }
};

struct obj_16_10_stop_aveth_mask : obj_wall_parent {
    void step() override {
        if (arm_is_down(saves())) destroy();
    }
};

struct obj_16_10_stop_aveth_mask_2 : obj_wall_parent {
    void step() override { set_collision(*this, goes_to_wheelchair(saves())); }
};

struct obj_16_10_start_wheel_chair_mask : Object {
    void step() override {
        if (!scr_instance_meeting_player(*this)) return;
        take_control(game());
        saves().scr_savefile_set("aveth_goes_on_wheelchair", true);
        destroy();
    }
};

/// She stands with her back to the room, and turns at the sound of the wheels.
struct obj_16_10_mother : Object {
    static constexpr double within_earshot = 560;

    bool bent_down = false;

    void step() override {
        if (x - aveth(game())->x > within_earshot) return;
        xscale = -1;
        scr_skeleton_play(*this, bent_down ? "caress" : "greeting");
        if (scr_skeleton_end_event(*this, "greeting")) bent_down = true;
    }
};

[[maybe_unused]] void scr_obj_16_10_wheelchair_click(Game& game) { bare_handed(game); }

Dissolve heavens_dissolve(Game& game) {
    return scr_shader_dissolve_settings(game, "spr_16_10_noise", 0, black, white, 0.2);
}

/// The kitchen's far end, which only a view wider than heaven's picture takes in: it stands where heaven's far side
/// does, so it comes as heaven goes, in the same dissolve.
struct obj_16_10_kitchen_side : Object {
    void create() override { settings_ = heavens_dissolve(game()); }

    void draw(Canvas& canvas) override {
        const auto* heaven = game().first<obj_16_10_room_bg>();
        const double gone = heaven ? heaven->DissolveAmount : 1;
        if (above(gone, 0)) scr_shader_dissolve_play(canvas, settings_, *sprite(), image_index, position(), 1 - gone);
    }

private:
    Dissolve settings_;
};

}  // namespace

void obj_16_10_room_bg::create() { settings_ = heavens_dissolve(game()); }

void obj_16_10_room_bg::draw(Canvas& canvas) {
    scr_shader_dissolve_play(canvas, settings_, *sprite(), image_index, position(), DissolveAmount);
    if (play && below(DissolveAmount, 1)) DissolveAmount += 0.02;
}

void add_room_16_10(Catalog& catalog) {
    catalog.add<obj_level_16_10_controller, obj_16_10_room_bg, obj_16_10_room_camera_point, obj_16_10_wheelchair,
                obj_16_10_start_talk_mask, obj_16_10_boss_arm, obj_16_10_stop_aveth_mask, obj_16_10_stop_aveth_mask_2,
                obj_16_10_start_wheel_chair_mask, obj_16_10_mother, obj_16_10_kitchen_side>();
}

}  // namespace ambrelo
