// A walk controller turns a press into a marker. That a marker exists means that Aveth is on her way, and removing
// the markers is how anything stops her.
#pragma once

#include "core/switches.h"

namespace ambrelo {

struct obj_mouse_click_parent : Object {
    void create() override;
};

/// Where she walks to.
struct obj_mouse_click : obj_mouse_click_parent {
    Alarm expire{*this, [this] { destroy(); }};

    void create() override;
    void step() override;
};

/// In a first-person room nobody walks; this one only dismisses texts.
struct obj_mouse_click_riddle : obj_mouse_click_parent {
    void create() override;
};

/// While she runs on the spot, the marker comes to her.
struct obj_mouse_click_static : obj_mouse_click_parent {
    void create() override;
    void step() override;
};

/// Where riddle and spiral markers are refused.
struct obj_parent_stop_mouse : Object {};

struct WalkController : obj_mouse_controller_parent {
    void create() override { game().log("{}: initialized", name()); }

protected:
    /// A fresh press, with walk input on and no conversation running.
    bool has_press() const;
    bool cursor_walks() const;
    bool press_is_on_bar() const;
    bool press_is_on_popup() const;

    template <class Marker>
    void replace_marker() const {
        game().destroy(any<Marker>);
        game().create<Marker>(game().pointer(), layers::gui);
    }
};

struct obj_normal_movement_mouse_controller : WalkController {
    /// Also empties the hand.
    Alarm end_walk{*this, [this] { arrive(); }};

    void begin_step() override;

private:
    void arrive();
};

struct obj_riddle_mouse_controller : WalkController {
    Alarm clear_marker{*this, [this] { game().destroy(any<obj_mouse_click_riddle>); }};

    void step() override;
};

struct obj_static_run_mouse_controller : WalkController {
    void begin_step() override;
};

inline bool scr_mouse_click_check(Game& game) { return game.exists<obj_mouse_click_parent>(); }
/// The marker's x; 0 without one.
double scr_mouse_get_x(Game& game);
/// On a stop area, or on a slot of the bar.
bool marker_is_refused(const Object& marker);

}  // namespace ambrelo
