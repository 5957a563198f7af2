// Everything that the player can act on. In a walking room a hotspot acts only through its tap icon, which shows while
// Aveth is within reach; in the first person it acts on a press of its own.
#pragma once

#include <optional>

#include "core/display.h"
#include "core/object.h"

namespace ambrelo {

/// What a hotspot offers to do, which chooses its tap icon.
enum class CursorKind {
    arrow = 1,
    take = 3,
    press = 5,
    up = 7,
    down = 8,
    zoom = 10,
    look = 11,
    go_to = 12,
    talk = 13,
    right = 14,
    left = 15,
    up_right = 16,
    up_left = 17,
    down_left = 18,
    down_right = 19,
};

/// A riddle box of high priority is safe from normal ones for its first two frames.
enum class Priority { normal, high };

/// On the easy difficulty it pulses green while Space is held.
struct obj_highlight_obj_parent : Object {
    bool highlight_enabled = true;
    bool highlight_black_mode = false;

    void step() override;
    void draw(Canvas& canvas) override;

private:
    static constexpr double start_red = 120, end_red = 255;

    bool space_is_pressed = false;
    double target_red = start_red, current_red = end_red;
};

/// A child calls the inherited `create` and `step` first, and overrides `click`.
struct obj_parent_item : obj_highlight_obj_parent {
    Priority priority = Priority::normal;
    double interact_distance = 175;
    bool player_can_reach = false;
    bool active = true;
    CursorPicture cursor_to_use = CursorPicture::look;

    bool mobile_disable = false;
    int mobile_icon_depth = 0;
    /// From its origin. A room's file may give them as the properties `icon_x` and `icon_y`; a hotspot that is a bare
    /// shape there has its icon at the shape's centre.
    double mobile_icon_x_offset = 0, mobile_icon_y_offset = 0;
    /// An icon that somebody else destroyed is not replaced until the hotspot has been out of reach.
    std::optional<Handle<>> interact_icon_inst, interact_icon_inst2;

    // Where its icons ride in the globe room.
    double pos_globe_x_icon = 0, pos_globe_y_icon = 0, pos_on_globe_icon = 0, image_angle_align_icon = 0;

    void create() override;
    void step() override;
    void left_pressed() override;

    /// Its click script. The held item is still in Aveth's hand.
    virtual void click() {}

    bool scr_can_player_interact() const;
    /// What a tap icon does: the press, with the gate held open.
    void press_through(Instance& icon);

    void scr_item_cursor_to_use_set(CursorKind kind);
    void scr_item_set_active() { active = true; }
    void scr_item_set_inactive() { active = false; }
    void scr_item_set_interact_distance(double distance) { interact_distance = distance; }
    /// Mask and tap icon together.
    void set_usable(bool usable);
    /// The tap icon alone; one that is shown goes at once.
    void allow_icon(bool allowed);

    void scr_mobile_enable_item() { mobile_disable = false; }
    /// An icon that is already shown stays.
    void scr_mobile_disable_item() { mobile_disable = true; }
    void scr_mobile_destroy_item_icon();
    void scr_mobile_icon_offset_x_set(double offset) { mobile_icon_x_offset = offset; }
    void scr_mobile_icon_offset_y_set(double offset) { mobile_icon_y_offset = offset; }
    void scr_mobile_pos_globe_x_icon_set(double radius) { pos_globe_x_icon = radius; }
    void scr_mobile_pos_globe_y_icon_set(double radius) { pos_globe_y_icon = radius; }
    void scr_mobile_pos_on_globe_icon_set(double degrees) { pos_on_globe_icon = degrees; }
    void scr_mobile_image_angle_align_icon_set(double degrees) { image_angle_align_icon = degrees; }
    void scr_disable_if_onboarding_in_progress();

    /// In reach, active, and with the player in control.
    bool wants_icon() const;

protected:
    /// Clicks, stops Aveth, turns her to the icon and empties her hand.
    void acknowledge_press();

private:
    bool override_interact = false;
    Handle<> current_interact_icon;
};

using Hotspot = obj_parent_item;

}  // namespace ambrelo
