// The icons of the desktop interface, which pop up where Aveth touches a hotspot.
#pragma once

#include <optional>

#include "play/globe.h"

namespace ambrelo {

struct obj_small_icons_master_parent : Object {
    void create() override;
    void step() override;
    void left_pressed() override;

protected:
    const Sprite* original_sprite = nullptr;

private:
    enum State { swelling, settling };
};

/// Shows that an item would be used while one is in hand.
struct obj_interact_icons_parent : obj_small_icons_master_parent {
    void step() override;
};

struct obj_globe_interact_icons_parent : obj_interact_icons_parent, GlobeSeat {
    void step() override;
};

struct obj_backpack_icon : Object {
    static constexpr double offset_max_width = 70, offset_from_top = 77;

    bool enabled = true;

    void create() override { set_sprite("spr_backpack"); }
    void step() override;
    void left_pressed() override;
    void draw(Canvas&) override {}
    void draw_gui(Canvas& canvas) override { draw_self(canvas, gui_position(), {}); }

private:
    Vec2 gui_position() const { return {game().screen.gui_size.width - offset_max_width, offset_from_top}; }
};

/// Where a hotspot's desktop icon shows.
struct IconSpot {
    double show_interact_at_x = 0, show_interact_at_y = 0;
    std::optional<double> x_parallax_pos;  ///< takes the place of x while the room scrolls in parallax
};

/// Keeps one `icon` while the hotspot touches Aveth; gives it on the call that makes it.
Instance* scr_show_interaction_icon(Hotspot& self, const IconSpot& spot, std::string_view icon, std::string_view layer);
Instance* scr_spiral_show_interaction_icon(Hotspot& self, const IconSpot& spot, std::string_view icon,
                                           std::string_view layer);
bool scr_stop_interaction_condition(const Object& self);

}  // namespace ambrelo
