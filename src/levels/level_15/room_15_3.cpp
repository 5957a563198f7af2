// The hall of eyes, where she finds the eye lens and later Dad's umbrella; and the shaft down which the umbrella falls.
#include "levels/level_15/decor.h"
#include "levels/level_15/eye_halls.h"
#include "levels/level_15/sky_map.h"
#include "levels/patterns.h"

namespace ambrelo {
namespace {

// Runs two rooms that are linked by the saved flag father_cutscene_played. In the shaft the
// umbrella falls on a fixed curve while a timer spends the sky map under that flag, and the
// controller then leaves for level_15_5. In the hall the same flag decides whether the umbrella
// lies on the floor to be picked up. The hall's controller also holds the camera zoom and places
// her when she comes back from level_15_4.
constexpr double hall_zoom = 1.3;

struct obj_level_15_3_controller : obj_room_controller_parent {
    void create() override {
        if (came_from(game(), "level_15_4")) {
            place_aveth(game(), {438.78, 619.12});
            after(1, [this] { scr_player_look_right(game()); });
        }
        scr_camera_zoom_force(game(), hall_zoom);
        scr_instance_create_controller<obj_15_sky_map_controller>(game());
    }
    void step() override {
        hold_zoom(game(), hall_zoom);
        feed_fog(game(), "obj_15_3_fg_1", -1.5);
    }
};

struct obj_15_3_umbrella_light : Object {};

/// Its click, scr_obj_15_3_umbrella_floor_click, is the pick-up's.
struct obj_15_3_umbrella_floor : PickUp {
    obj_15_3_umbrella_floor() : PickUp(Item::umbrella, "father_umbrella_taken") {}

    void create() override {
        PickUp::create();
        // Before the fall has been seen there is nothing to pick up, and destroying the umbrella
        // takes its light away too.
        if (!saves().is_set("father_cutscene_played")) destroy();
    }
    void destroyed() override { game().destroy(any<obj_15_3_umbrella_light>); }
};

/// Swings on its way down, less and less, and comes to rest on its crook.
struct obj_15_3_1_umbrella : Object {
    static constexpr double fall_frames = 220, fall_height = 920;
    static constexpr double swing_frames = 74, swing_angle = 24, swing_width = 110;

    // Each position is worked out from this point and the age, not from the last position, so no
    // error builds up during the fall.
    Vec2 start;
    int age = 0;

    void create() override { start = position(); }
    void step() override {
        // Capped at 1, so the umbrella stays at rest however long the room runs on.
        const double done = std::min(++age / fall_frames, 1.0);
        // The swing fades with the square of the progress: halfway down it still has three
        // quarters of its reach, at most 18 of angle and 82.5 sideways, and at the end it has
        // none.
        const double swing = std::sin(2 * pi * age / swing_frames) * (1 - done * done);
        angle = swing * swing_angle;
        // The cosine makes the fall start and end gently. A quarter of the way through the time it
        // has dropped about 135 of the 920, and at half time 460.
        move_to(start + Vec2{swing * swing_width, fall_height * (1 - std::cos(pi * done)) / 2});
    }
};

struct obj_15_3_umbrella_shadow : Object {
    void step() override {
        if (const auto* umbrella = game().first<obj_15_3_1_umbrella>()) {
            // The width depends on the tilt and not its side: 0.8375 when the umbrella hangs
            // straight, and about 1.08 at an angle of 24 either way.
            xscale = 0.4 * (std::abs(umbrella->angle) + 83.75) / 40;
        }
    }
};

struct obj_level_15_3_1_controller : obj_room_controller_parent {
    void create() override {
        // The view follows the umbrella down, but not from side to side.
        scr_camera_go_to_x(game(), camera(game()).xTo);
        scr_set_camera_y_speed(game(), 0.2);
        after(40, [this] { scr_sound_play_once(game(), "snd_level_15_umbrella_falling"); });
        // This is due before the fall's 220 frames are over, so the change of room begins while
        // the umbrella is still moving.
        after(180, [this] { spend_item(game(), Item::sky_map, "father_cutscene_played"); });
    }
    void step() override {
        take_control(game());
        if (saves().is_set("father_cutscene_played")) {
            scr_go_to_room_with_slow_fade_in(game(), "level_15_3_1", "level_15_5");
        }
    }
};

}  // namespace

void add_room_15_3(Catalog& catalog) {
    catalog.add<obj_level_15_3_controller, obj_15_3_umbrella_floor, obj_15_3_umbrella_light>();
    // Its click, scr_obj_15_3_eye_lens_click, is the pick-up's.
    catalog.add_as<PickUp>("obj_15_3_eye_lens", Item::eye_lens, LevelKey("eye_lens_taken"));
    catalog.add_as<OpenWay>("obj_go_to_15_2_v_2_mask", "level_15_2");
    catalog.add_as<OpenWay>("obj_go_to_15_4_mask", "level_15_4");
    catalog.add_as<FogStrip>("obj_15_3_fg_1", 0.5);
    add_moving_eye(catalog, "obj_15_3_eye_bottom",
                   {{2164.79, 910.22},
                    {2164.08, 903.83},
                    {2166.92, 896.02},
                    {2172.6, 888.92},
                    {2183.96, 889.63},
                    {2190.35, 892.47}},
                   0.4, 90);
    // Both points have the same y, so this eye's path runs only sideways.
    add_moving_eye(catalog, "obj_15_3_eye_main", {{1354.68, 773.9}, {1402.25, 773.9}}, 0.4, 120);
    add_moving_eye(catalog, "obj_15_3_eye_small", {{648.23, 738.4}, {634.03, 729.17}}, 0.5, 85);
    add_rotating_eye(catalog, "obj_15_3_eye_over_entrence", {-8, -17}, 1, 60);

    catalog.add<obj_level_15_3_1_controller, obj_15_3_1_umbrella, obj_15_3_umbrella_shadow>();
}

}  // namespace ambrelo
