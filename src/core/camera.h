#pragma once

#include "core/object.h"

namespace ambrelo {

/// Mixed into whatever keeps running while the room is frozen.
struct parent_dont_pause {};

/// Owns the view. Its position is the view's centre, which eases toward a fixed target or else the thing it follows.
struct obj_camera : Object, parent_dont_pause {
    static constexpr double usual_x_speed = 0.15;
    static constexpr double usual_y_speed = 0.01;
    static constexpr double usual_zoom_speed = 0.005;

    Target follow;
    double xTo = 0, yTo = 0;
    double xToGo = 0, yToGo = 0;  ///< fixed targets; 0 is none
    double camera_x_speed = usual_x_speed, camera_y_speed = 0.05, camera_zoom_speed = usual_zoom_speed;
    double wTo = 1;  ///< the zoom that it eases toward; above 1 shows more of the room
    double original_camera_view_width = 0, original_camera_view_height = 0;
    double camera_view_width = 0, camera_view_height = 0;
    bool stop = false;
    double shake_effect = 0;
    int gui_w_holder = 0, gui_h_holder = 0;  ///< the GUI's size, while a pause has changed it
    Alarm end_shake{*this, [this] { shake_effect = 0; }};

    void create() override;
    void step() override;

    Size base_size() const;
    /// Takes effect at once, also while stopped.
    void resize_view(Vec2 size);
    /// Back to the base size at once, for screens that are laid out in room pixels. `wTo` stays.
    void unzoom() { resize_view(base_size().extent()); }

private:
    void ease_position();
    void ease_zoom();
    void choose_targets();
    void keep_inside_room();
    void show_view();
    void report();

    bool start_up_done = false;
    int start_up_count = 0;
    Alarm next_report{*this, [this] { report(); }};
};

/// The room must have one.
obj_camera& camera(Game& game);
void scr_camera_init(Game& game);
inline bool scr_camera_initialised(Game& game) { return game.exists<obj_camera>(); }

/// Changes nothing, fixed targets included, when it follows that target already.
void scr_camera_follow(Game& game, const Target& target);
/// Jumps to the target and stays there.
void scr_camera_move_force(Game& game, const Target& target);
inline void scr_camera_go_to_x(Game& game, double x) { camera(game).xToGo = x; }
inline void scr_camera_go_to_y(Game& game, double y) { camera(game).yToGo = y; }
void scr_camera_go_to_x_force(Game& game, double x);
void scr_camera_go_to_y_force(Game& game, double y);
inline void scr_camera_set_start_y(Game& game, double y) { scr_camera_go_to_y_force(game, y); }

inline void scr_camera_zoom(Game& game, double factor) { camera(game).wTo = factor; }
void scr_camera_zoom_force(Game& game, double factor);
/// For rooms that force their zoom on every step: it rests while a close-up or the diary has the view.
void hold_zoom(Game& game, double factor);

// Without a factor, these go back to the usual speeds.
void scr_set_camera_x_speed(Game& game, double factor = obj_camera::usual_x_speed);
void scr_set_camera_y_speed(Game& game, double factor = obj_camera::usual_y_speed);
void scr_set_camera_move_speed(Game& game, std::optional<double> factor = {});
void scr_set_camera_zoom_speed(Game& game, double factor = obj_camera::usual_zoom_speed);

/// Changes nothing while a shake runs.
void scr_set_screen_shake_effect(Game& game, double amplitude, int frames);
void scr_camera_stop(Game& game);
void scr_camera_start(Game& game);
inline bool scr_is_camera_stopped(Game& game) { return camera(game).stop; }

/// The view's top-left corner.
Vec2 camera_corner(Game& game);
inline double scr_get_camera_x(Game& game) { return camera_corner(game).x; }
inline double scr_get_camera_y(Game& game) { return camera_corner(game).y; }
inline double scr_get_camera_origin_x(Game& game) { return camera(game).x; }
inline double scr_get_camera_w(Game& game) { return camera(game).camera_view_width; }
inline double scr_get_camera_h(Game& game) { return camera(game).camera_view_height; }
inline double scr_get_camera_org_w(Game& game) { return camera(game).original_camera_view_width; }
inline double scr_get_camera_y_speed(Game& game) { return camera(game).camera_y_speed; }
/// The view's width against its base width.
inline double camera_zoom(Game& game) { return scr_get_camera_w(game) / scr_get_camera_org_w(game); }

}  // namespace ambrelo
