/*
 * Shows the close-up panel on which the gun is set and fired. The table of columns drives it:
 * add_gun_panel registers a bar and two buttons for each row, and build places them by the same
 * names. The buttons write a saved setting and the bars read it back on every step, so they need
 * not know each other. Firing sets the gun to aiming, and as it is then no longer idle the
 * controller takes the panel down.
 */
#include "levels/level_15/gun_panel.h"

#include "levels/level_15/gun.h"
#include "levels/patterns.h"

namespace ambrelo {
namespace {

/// One setting: a bar that shows it, a button that lowers it and one that raises it. Places are from the panel's
/// middle.
struct Column {
    LevelKey key;
    // Values run from 0 to this, so it has to be one less than the length of the gun's table for
    // the same key: 8 for nine heights, 4 for five depths, 6 for seven powers.
    int highest;
    // Kept apart because the bars and buttons of the last two columns don't line up.
    double bar_x, button_x;
    std::string_view bar, upper_button, lower_button;
    // Picks the left and right pictures for the buttons instead of up and down.
    bool sideways = false;
};

constexpr Column columns[] = {
    {"gun_up_down_configuration", 8, -117.6, -117.6,  //
     "obj_15_4_up_down_progress", "obj_15_4_set_up_button", "obj_15_4_set_down_button"},
    {"gun_depth_configuration", 4, -56.4, -56.4,  //
     "obj_15_4_depth_progress", "obj_15_4_depth_up_button", "obj_15_4_depth_down_button"},
    {"gun_orientation_configuration", 1, 7.2, 7.2,  //
     "obj_15_4_orientation_progress", "obj_15_4_left_button", "obj_15_4_right_button", true},
    {"gun_power_configuration", 6, 70.8, 67.2,  //
     "obj_15_4_power_progress", "obj_15_4_power_up_button", "obj_15_4_power_down_button"},
    {"gun_armed_configuration", 6, 130.8, 122.4,  //
     "obj_15_4_armed_progress", "obj_15_4_armed_up_button", "obj_15_4_armed_down_button"},
};

constexpr double bar_y = -150, upper_button_y = 9.6, lower_button_y = 90;
constexpr Vec2 fire_button_place{7.2, 139.2};
constexpr Vec2 below_camera_point{0, 180};

// The setting is used as the image index, so the bar's sprite needs one image for each value from
// 0 to `highest`.
struct SettingBar : Object {
    explicit SettingBar(LevelKey key) : key(key) {}

    LevelKey key;

    void create() override { scr_event_run_step(*this); }
    void step() override { scr_image_index_set_still(*this, saves().integer(key)); }
};

/// It works only while the gun is idle.
struct PanelButton : Hotspot {
    void create() override {
        Hotspot::create();
        scr_item_cursor_to_use_set(CursorKind::press);
        scr_image_index_set_still(*this, 0);
    }
    void step() override {
        Hotspot::step();
        // With no collision the button can't be hit, so the settings hold still while the gun
        // travels toward them.
        set_collision(*this, gun_is_idle(game()));
        scr_image_index_set_still(*this, looks_pressed());
    }
    virtual bool looks_pressed() const = 0;
};

struct obj_15_4_panel_button_parent : PanelButton {
    obj_15_4_panel_button_parent(const Column& column, int change, std::string_view picture)
        : column(column), change(change), picture(picture) {}

    Column column;
    int change;
    std::string_view picture;

    void create() override {
        // The picture comes first, because the base create then holds it on image 0.
        set_sprite(picture);
        PanelButton::create();
    }
    bool looks_pressed() const override { return scr_instance_meeting_mouse(*this) && scr_mouse_left_check(game()); }
    /// The click of every setting's button: scr_obj_15_4_up_button_click, scr_obj_15_4_down_button_click,
    /// scr_obj_15_4_depth_up_button_click, scr_obj_15_4_depth_down_button_click, scr_obj_15_4_left_button_click,
    /// scr_obj_15_4_right_button_click, scr_obj_15_4_power_up_button_click, scr_obj_15_4_power_down_button_click,
    /// scr_obj_15_4_armed_up_button_click and scr_obj_15_4_armed_down_button_click.
    void click() override {
        if (!bare_handed(game())) return;
        // At either end a further press changes nothing: 0 - 1 stays 0, and 8 + 1 stays 8 in the
        // height column.
        saves().scr_savefile_set(column.key, std::clamp(saves().integer(column.key) + change, 0, column.highest));
    }
};

void scr_obj_15_4_middle_button_click(Game& game) {
    if (bare_handed(game)) game.first<obj_15_4_gun>()->scr_skeleton_state_set(obj_15_4_gun::aiming);
}

struct obj_15_4_middle_button : PanelButton {
    // Stays down for the whole shot, unlike the setting buttons, which follow the mouse.
    bool looks_pressed() const override { return !gun_is_idle(game()); }
    void click() override { scr_obj_15_4_middle_button_click(game()); }
};

/// Keeps to the view's corner, since the camera is still on its way when the panel opens.
struct obj_15_4_fpp_panel_exit : CloseUpExit {
    void end_step() override {
        // A negative extra counts as 0, so the exit can move right from its corner but not left.
        const Vec2 extra{std::max(0.0, scr_get_screen_extra(game())), 0};
        move_to(camera_corner(game()) + CloseUp::exit_corner + extra);
    }
};

void scr_obj_15_4_panel_click(Game& game) {
    if (bare_handed(game)) open_close_up<obj_15_4_fpp_panel_controller>(game);
}

struct obj_15_4_panel : Scripted {
    obj_15_4_panel() : Scripted(CursorKind::zoom, scr_obj_15_4_panel_click) {}

    void create() override {
        Scripted::create();
        scr_mobile_icon_offset_x_set(-15);
        scr_mobile_icon_offset_y_set(20);
    }
    void step() override {
        Scripted::step();
        // Gives way while the close-up is open, so that a click on the panel's pieces doesn't open
        // it again.
        set_collision(*this, !gun_panel_is_open(game()));
    }
};

}  // namespace

void obj_15_4_panel_camera_target::create() { scr_follow_object_location(*this, any<obj_level_15_4_camera_point>); }

void obj_15_4_fpp_panel_controller::step() {
    // The pause menu, the diary and the sky map all clear the flag as they close, and the buttons need it.
    if (show) flags().g_first_person_view = true;
    // The fire button leaves the gun in aiming, so the next step comes here and takes the panel
    // apart. CloseUp::step runs only while the gun is idle.
    if (gun_is_idle(game())) {
        CloseUp::step();
    } else {
        dismantle();
    }
}

void obj_15_4_fpp_panel_controller::build() {
    // The middle is 180 below the camera point, so the bars at -150 end up 30 below that point and
    // the upper buttons 189.6 below it.
    const Vec2 centre = game().first<obj_level_15_4_camera_point>()->position() + below_camera_point;
    stay_open_on(add_picture("spr_15_4_panel_body", centre, in_front(5)));
    for (const Column& column : columns) {
        // Pieces are created by name, so each name in the table must have been registered by
        // add_gun_panel. They take 6 where the body takes 5, to be told apart from it in depth.
        add_piece(column.bar, centre + Vec2{column.bar_x, bar_y}, in_front(6));
        add_piece(column.upper_button, centre + Vec2{column.button_x, upper_button_y}, in_front(6));
        add_piece(column.lower_button, centre + Vec2{column.button_x, lower_button_y}, in_front(6));
    }
    add_piece<obj_15_4_middle_button>(centre + fire_button_place, in_front(6));
    add_exit<obj_15_4_fpp_panel_exit>(Closing::next_frame);
}

// Whatever is changed here has to be put back in release_room: the walking and what the camera
// follows.
void obj_15_4_fpp_panel_controller::hold_room() {
    set_walk_input(game(), false);
    scr_camera_follow(game(), any<obj_15_4_panel_camera_target>);
}

void obj_15_4_fpp_panel_controller::release_room() {
    scr_camera_follow(game(), any<obj_player_normal>);
    set_walk_input(game(), true);
}

bool gun_panel_is_open(Game& game) {
    const auto* view = game.first<obj_15_4_fpp_panel_controller>();
    // The controller can exist without being shown, so both are tested. With no controller the
    // answer is false.
    return view && view->show;
}

void add_gun_panel(Catalog& catalog) {
    using Button = obj_15_4_panel_button_parent;
    catalog.add<obj_15_4_panel, obj_level_15_4_camera_point>();
    for (const Column& column : columns) {
        catalog.add_as<SettingBar>(column.bar, column.key);
        // The upper button lowers the value. For the height that moves the gun up, since level 0
        // is the top; for the power it makes the shot faster; for the sideways column it means
        // left, which is 0.
        catalog.add_as<Button>(column.upper_button, column, -1,
                               column.sideways ? "spr_15_4_button_left" : "spr_15_4_button_up");
        catalog.add_as<Button>(column.lower_button, column, +1,
                               column.sideways ? "spr_15_4_button_right" : "spr_15_4_button_down");
    }
}

}  // namespace ambrelo
