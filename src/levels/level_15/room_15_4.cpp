// The gun room. A great face shuts its mouth, the way to the telescope, on anyone it sees coming; so she blinds it.
#include "levels/level_15/eye_halls.h"
#include "levels/level_15/gun.h"
#include "levels/level_15/gun_panel.h"
#include "levels/level_15/sky_map.h"
#include "levels/patterns.h"

namespace ambrelo {
namespace {

constexpr double floor_y = 641.84;

bool both_eyes_covered(const Game& game) {
    return game.saves.is_set("right_eye_is_covered") && game.saves.is_set("left_eye_is_covered");
}

struct obj_level_15_4_controller : obj_room_controller_parent {
    void create() override {
        if (came_from(game(), "level_15_5")) {
            place_aveth(game(), {755.44, floor_y});
            after(1, [this] { scr_player_look_right(game()); });
        } else if (came_from(game(), "level_15_6")) {
            place_aveth(game(), {235.72, floor_y});
        } else {
            after(1, [this] { scr_player_look_left(game()); });
        }
        scr_instance_create_controller<obj_15_4_fpp_panel_controller>(game());
        scr_instance_create_controller<obj_15_sky_map_controller>(game());
        scr_instance_create_controller<obj_15_4_panel_camera_target>(game());
    }
    void step() override { check_eyes(game()); }
    void key_pressed(Key key) override {
        if (key != Key{'F'} || !flags().g_development_mode) return;
        scr_pickup_item(game(), Item::umbrella);
        saves().scr_savefile_set("star_father_found", true);
    }
};

/// Where the eyes can see her.
struct obj_15_4_close_doors_mask : Object {
    bool close = false;

    void step() override {
        if (!both_eyes_covered(game())) close = scr_instance_meeting_player(*this);
    }
};

bool scr_15_4_close_doors_check(Game& game) {
    const auto* watched = game.first<obj_15_4_close_doors_mask>();
    return watched && watched->close;
}

/// Slides along one axis; the other coordinate is its own.
struct Door : Object {
    Door(double Vec2::*axis, double open_at, double closed_at, double speed)
        : axis(axis), open_at(open_at), closed_at(closed_at), speed_var(speed) {}

    double Vec2::*axis;
    double open_at, closed_at, speed_var;

    void step() override { scr_15_4_doors_logic(); }
    void scr_15_4_doors_logic() {
        Vec2 target = position();
        target.*axis = !both_eyes_covered(game()) && scr_15_4_close_doors_check(game()) ? closed_at : open_at;
        scr_move_go_to_cords(*this, target, speed_var);
    }
};

struct EyeLight : Object {
    explicit EyeLight(LevelKey covered) : covered(covered) {}

    LevelKey covered;

    void create() override { scr_event_run_step(*this); }
    void step() override { scr_image_index_set_still(*this, saves().is_set(covered)); }
};

struct obj_go_to_15_3_v_2_mask : OpenWay {
    obj_go_to_15_3_v_2_mask() : OpenWay("level_15_3") {}

    void step() override {
        OpenWay::step();
        set_usable(!gun_panel_is_open(game()));
    }
};

struct obj_go_to_15_6_mask : GoToMask {
    obj_go_to_15_6_mask() : GoToMask("level_15_6", Trip::through_loader) {}

    void step() override {
        GoToMask::step();
        set_usable(!gun_panel_is_open(game()));
    }
};

struct obj_go_to_15_5_mask : GoToMask {
    obj_go_to_15_5_mask() : GoToMask("level_15_5") {}

    void create() override {
        GoToMask::create();
        scr_mobile_disable_item();
    }
    void step() override {
        GoToMask::step();
        set_usable(both_eyes_covered(game()) && !gun_panel_is_open(game()));
    }
};

// The worm has come through while she was at the telescope.
struct obj_15_4_destroyed_passage : GoToMask {
    obj_15_4_destroyed_passage() : GoToMask("level_15_6") {}

    void create() override {
        GoToMask::create();
        if (!saves().is_set("father_cutscene_played")) return destroy();
        scr_mobile_icon_offset_x_set(60);
        scr_mobile_icon_offset_y_set(60);
    }
    /// In the middle of a shot she would arrive with the controls still taken away.
    void click() override {
        if (gun_is_idle(game())) GoToMask::click();
    }
};

struct obj_15_4_prints : Object {
    void create() override {
        if (!saves().is_set("father_cutscene_played")) destroy();
    }
};

}  // namespace

void add_room_15_4(Catalog& catalog) {
    catalog.add<obj_level_15_4_controller, obj_15_4_close_doors_mask, obj_15_4_prints>();
    catalog.add<obj_go_to_15_3_v_2_mask, obj_go_to_15_5_mask, obj_go_to_15_6_mask, obj_15_4_destroyed_passage>();
    catalog.add_as<Door>("obj_15_4_door_top", &Vec2::y, -120.7, 151.94, 12);
    catalog.add_as<Door>("obj_15_4_door_left", &Vec2::x, 380.56, 483.51, 6);
    catalog.add_as<Door>("obj_15_4_door_right", &Vec2::x, 845.61, 738.4, 6);
    catalog.add_as<EyeLight>("obj_15_4_led_left", LevelKey("left_eye_is_covered"));
    catalog.add_as<EyeLight>("obj_15_4_led_right", LevelKey("right_eye_is_covered"));
    add_gun(catalog);
    add_gun_panel(catalog);
}

}  // namespace ambrelo
