// Small things that rooms do to instances and layers. Where a helper takes a `Target`, it writes to all of the
// target's instances, reads from the first, and does nothing when there is none.
#pragma once

#include "core/object.h"

namespace ambrelo {

// Creating. The `single` forms give null, and make nothing, while the family has a running instance.
template <class T>
T& scr_instance_create_layer(Game& game, Vec2 at, std::string_view layer) {
    return game.create<T>(at, layer);
}
template <class T>
T& scr_instance_create_depth(Game& game, Vec2 at, int depth) {
    return game.create<T>(at, depth);
}
template <class T>
T* scr_instance_create_layer_single(Game& game, Vec2 at, std::string_view layer) {
    return game.exists<T>() ? nullptr : &game.create<T>(at, layer);
}
template <class T>
T* scr_instance_create_depth_single(Game& game, Vec2 at, int depth) {
    return game.exists<T>() ? nullptr : &game.create<T>(at, depth);
}
template <class T>
void scr_instance_create_controller(Game& game) {
    scr_instance_create_layer_single<T>(game, offstage, layers::globals);
}
/// The same for an object type known by name.
Instance* create_single(Game& game, std::string_view object, Vec2 at, Shelf shelf);

// Destroying.
inline void scr_instance_destroy(Instance& self) { self.destroy(); }
inline void scr_instance_destroy(Game& game, const Target& target) { game.destroy(target); }
void scr_instance_destroy_on_zero_alpha(Instance& self);

// Masks: without one, an instance can be neither pressed, reached nor touched.
inline void scr_instance_disable_collision_mask(Instance& self) { self.set_mask("spr_no_collision_mask"); }
inline void scr_instance_enable_collision_mask(Instance& self) { self.use_own_mask(); }
void set_collision(Instance& self, bool on);

// Opacity.
inline void scr_instance_hide(Instance& self) { self.alpha = std::min(self.alpha, 0.0); }
inline void scr_instance_show(Instance& self) { self.alpha = std::max(self.alpha, 1.0); }
void set_shown(Instance& self, bool shown);
void scr_instance_hide(Game& game, const Target& target);
void scr_instance_show(Game& game, const Target& target);
void scr_instance_show_slow(Instance& self, double step);

// Place and size.
inline void scr_instance_set_x(Instance& self, double x) { self.x = x; }
inline void scr_instance_set_y(Instance& self, double y) { self.y = y; }
void scr_instance_set_x(Game& game, const Target& target, double x);
std::optional<double> scr_instance_get_x(Game& game, const Target& target);
std::optional<double> scr_instance_get_y(Game& game, const Target& target);
/// With a `step`, once a frame: true on a call that finds the scale reached.
bool scr_instance_set_scale(Instance& self, double scale, double step = 0);
void scr_instance_orientation_flip(Instance& self);
inline void scr_instance_orientation_default(Instance& self) { self.xscale = 1; }
inline void scr_instance_set_direction(Instance& self, double degrees) { self.set_motion(self.speed(), degrees); }
inline void scr_instance_stop(Instance& self) { self.set_motion(0, self.direction()); }
void scr_follow_object_location(Instance& self, const Target& target);

// Overlaps and the pointer.
Instance* scr_instance_meeting_obj(const Instance& self, const Target& target);
inline bool scr_instance_meeting_mouse(const Instance& self) { return self.covers(self.world().pointer()); }
/// The first of `target` under the pointer, to the pixel: a clear part of its picture is not it.
Instance* scr_mouse_instance_meeting_get(Game& game, const Target& target);
inline bool scr_mouse_left_check(const Game& game) { return game.input().left_held || game.input().left_pressed; }

// Running handlers out of turn.
/// At the end of a create handler, this makes the very first picture follow the save.
inline void scr_event_run_step(Instance& self) { self.step(); }
inline void scr_event_run_alarm(Alarm& alarm, int frames) { alarm.set(frames); }
inline void scr_event_run_room_end(Instance& self) { self.room_end(); }
inline void scr_event_run_create(Instance& self) { self.create(); }
void scr_event_run_mouse_left_pressed(Game& game, const Target& target);
/// Has particle controllers release their systems, as they do when the room ends.
void scr_particles_destroy(Game& game, const Target& controllers);
void scr_particles_destroy_worker(Game& game);

// Layers.
void scr_layer_hide(Game& game, std::string_view layer);
void scr_layer_show(Game& game, std::string_view layer);

}  // namespace ambrelo
