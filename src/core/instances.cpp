/*
 * Carries out the small operations that rooms apply to instances and layers, on one instance or on
 * all that a target names. Most pass straight on to the world or to the inline helpers of the
 * header. The pointer search does more: it tests the mask first and then, where the picture is its
 * own mask, the opacity of the pixel.
 */
#include "core/instances.h"

#include "core/animation.h"

namespace ambrelo {

Instance* create_single(Game& game, std::string_view object, Vec2 at, Shelf shelf) {
    return game.exists(object) ? nullptr : game.create(object, at, shelf);
}

void scr_instance_destroy_on_zero_alpha(Instance& self) {
    if (at_most(self.alpha, 0)) self.destroy();
}

void set_collision(Instance& self, bool on) {
    on ? scr_instance_enable_collision_mask(self) : scr_instance_disable_collision_mask(self);
}

void set_shown(Instance& self, bool shown) { shown ? scr_instance_show(self) : scr_instance_hide(self); }

void scr_instance_hide(Game& game, const Target& target) {
    for (Instance* instance : game.all(target)) scr_instance_hide(*instance);
}

void scr_instance_show(Game& game, const Target& target) {
    for (Instance* instance : game.all(target)) scr_instance_show(*instance);
}

void scr_instance_show_slow(Instance& self, double step) { scr_image_alpha_in(self, step); }

void scr_instance_set_x(Game& game, const Target& target, double x) {
    for (Instance* instance : game.all(target)) instance->x = x;
}

// Empty when nothing matches, so that a caller can tell an absent instance from one at 0.
std::optional<double> scr_instance_get_x(Game& game, const Target& target) {
    const Instance* instance = game.first(target);
    return instance ? std::optional(instance->x) : std::nullopt;
}

std::optional<double> scr_instance_get_y(Game& game, const Target& target) {
    const Instance* instance = game.first(target);
    return instance ? std::optional(instance->y) : std::nullopt;
}

// With `step` 0 the scale is set at once and the call returns true. Otherwise the test comes
// before the move, so the call that arrives still returns false: from 0.5 to 1 by 0.25, two calls
// move and return false, and the third returns true. `step` must not be negative, since std::clamp
// needs its lower bound not to exceed the upper.
bool scr_instance_set_scale(Instance& self, double scale, double step) {
    if (step == 0) self.set_scale(scale);
    const bool reached = same(self.xscale, scale) && same(self.yscale, scale);
    self.xscale += std::clamp(scale - self.xscale, -step, step);
    self.yscale += std::clamp(scale - self.yscale, -step, step);
    return reached;
}

// Any positive xscale becomes exactly -1, and a mirrored instance is left alone, so a second call
// does not turn it back.
void scr_instance_orientation_flip(Instance& self) {
    if (self.xscale > 0) self.xscale = -1;
}

void scr_follow_object_location(Instance& self, const Target& target) {
    if (const Instance* leader = self.world().first(target)) self.move_to(leader->position());
}

Instance* scr_instance_meeting_obj(const Instance& self, const Target& target) {
    return self.world().meeting(self, self.position(), target);
}

namespace {

constexpr double solid = 0.5;

// Within its mask, a picture that is its own mask also has to be solid at the point: its box alone would take a
// press on the clear corners around it. A skeleton, or a shape of its own, has nothing finer than its mask.
bool covers_exactly(Game& game, const Instance& instance, Vec2 point) {
    const PlacedShape mask = instance.mask();
    if (!mask.contains(point)) return false;
    const Sprite* sprite = instance.sprite();
    if (!sprite || sprite->skeleton) return true;
    const Frame& frame = sprite->frame(instance.image_index);
    // The shapes are compared by address: a mask that is neither the sprite's nor the frame's own
    // was set separately, and then its answer stands.
    if (mask.shape != &sprite->mask && mask.shape != &frame.mask) return true;
    // The inverse of the mask's placement takes the room point back into the picture, undoing the
    // instance's place. A pixel of opacity 0.3 lets the press through; one of 0.5 takes it.
    return game.screen.opacity_at(frame, mask.place.inverse() * point) >= solid;
}

}  // namespace

// An instance that is clear at the pointer does not end the search, so one behind it in the list
// can still be found.
Instance* scr_mouse_instance_meeting_get(Game& game, const Target& target) {
    const Vec2 pointer = game.pointer();
    for (Instance* instance : game.all(target)) {
        if (covers_exactly(game, *instance, pointer)) return instance;
    }
    return nullptr;
}

// Runs the handlers wherever the pointer is; no overlap is tested.
void scr_event_run_mouse_left_pressed(Game& game, const Target& target) {
    for (Instance* instance : game.all(target)) instance->left_pressed();
}

// Only the room-end handler is run; this loop does not destroy the controllers themselves.
void scr_particles_destroy(Game& game, const Target& controllers) {
    for (Instance* controller : game.all(controllers)) scr_event_run_room_end(*controller);
}

void scr_particles_destroy_worker(Game& game) { scr_particles_destroy(game, "obj_13_4_particle_controller"); }

void scr_layer_hide(Game& game, std::string_view layer) {
    if (Layer* found = game.layer(layer)) found->visible = false;
}

void scr_layer_show(Game& game, std::string_view layer) {
    if (Layer* found = game.layer(layer)) found->visible = true;
}

}  // namespace ambrelo
