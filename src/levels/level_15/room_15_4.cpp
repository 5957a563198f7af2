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

/// Slides along one axis; a coordinate that is left out stays its own.
struct Door : Object {
    struct Track {
        std::optional<double> orginal_x_pos = {}, go_to_x_pos = {};  ///< open and closed
        std::optional<double> orginal_y_pos = {}, go_to_y_pos = {};
    };

    Door(Track track, double speed) : track(track), speed_var(speed) {}

    Track track;
    double speed_var;

    void step() override {
        scr_15_4_doors_logic({track.orginal_x_pos.value_or(x), track.orginal_y_pos.value_or(y)},
                             {track.go_to_x_pos.value_or(x), track.go_to_y_pos.value_or(y)});
    }
    void scr_15_4_doors_logic(Vec2 open, Vec2 closed) {
        const bool shut = !both_eyes_covered(game()) && scr_15_4_close_doors_check(game());
        scr_move_go_to_cords(*this, shut ? closed : open, speed_var);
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

/// Its click, scr_obj_go_to_15_6_mask_click, is the mask's.
struct obj_go_to_15_6_mask : GoToMask {
    obj_go_to_15_6_mask() : GoToMask("level_15_6", Trip::through_loader) {}

    void create() override {
        GoToMask::create();
        scr_mobile_pos_globe_x_icon_set(50);
        scr_mobile_pos_globe_y_icon_set(50);
    }
    void step() override {
        GoToMask::step();
        set_usable(!gun_panel_is_open(game()));
    }
};

/// Its click, scr_obj_go_to_15_5_mask_click, is the mask's.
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

/// The worm has come through while she was at the telescope. Its click is scr_obj_15_4_destroyed_passage_click.
struct obj_15_4_destroyed_passage : GoToMask {
    obj_15_4_destroyed_passage() : GoToMask("level_15_6") {}

    void create() override {
        if (!saves().is_set("father_cutscene_played")) return destroy();
        // The way through skips the loader, whose configuration has the far side read while she is still here.
        GoToMask::create();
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
    catalog.add_as<Door>("obj_15_4_door_top", Door::Track{.orginal_y_pos = -120.7, .go_to_y_pos = 151.94}, 12);
    catalog.add_as<Door>("obj_15_4_door_left", Door::Track{.orginal_x_pos = 380.56, .go_to_x_pos = 483.51}, 6);
    catalog.add_as<Door>("obj_15_4_door_right", Door::Track{.orginal_x_pos = 845.61, .go_to_x_pos = 738.4}, 6);
    catalog.add_as<EyeLight>("obj_15_4_led_left", LevelKey("left_eye_is_covered"));
    catalog.add_as<EyeLight>("obj_15_4_led_right", LevelKey("right_eye_is_covered"));
    add_gun(catalog);
    add_gun_panel(catalog);
}

}  // namespace ambrelo
