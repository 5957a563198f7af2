/*
 * Steers an instance's picture through its frame index, speed, scale and alpha, for handlers that
 * run again on every frame. The play functions switch only when something else is shown, and the
 * end checks merely compare the frame index with the length. The explode effect alone remembers
 * anything, in the object's memo and its once-only trigger. The overloads that take a Game apply
 * the single-instance versions to all instances of a target.
 */
#include "core/animation.h"

namespace ambrelo {
namespace {

// For an animation of 20 frames this holds from index 18 on. It does not ask which animation is
// playing.
bool near_end_of(const Instance& self, std::string_view animation) {
    return at_least(self.image_index, self.animation_length(animation) - 2);
}

double& explode_is_done(Object& self) { return self.memo("scr_image_explode_is_done"); }

}  // namespace

void scr_sprite_play(Instance& self, std::string_view sprite) {
    if (self.shows(sprite)) return;
    self.set_sprite(sprite);
    self.image_index = 0;
    self.image_speed = 1;
}

bool scr_sprite_end_event(const Instance& self, std::string_view sprite) {
    return self.shows(sprite) && at_least(self.image_index, self.image_count() - 1);
}

void scr_image_index_set_still(Instance& self, double frame) {
    self.image_speed = 0;
    self.image_index = frame;
}

// The speed is set on every call, so this also resumes a stopped animation; scr_sprite_play leaves
// a sprite that is already shown stopped.
void scr_skeleton_play(Instance& self, std::string_view animation) {
    if (self.animation() != animation) self.set_animation(animation);
    self.image_speed = 1;
}

bool scr_skeleton_end_event(const Instance& self, std::string_view animation) {
    return self.animation() == animation && near_end_of(self, animation);
}

void scr_skeleton_end_set_state(Object& self, std::string_view animation, int state) {
    if (near_end_of(self, animation)) self.scr_skeleton_state_set(state);
}

void scr_skeleton_frame_set_last_still(Instance& self, std::string_view animation) {
    scr_image_index_set_still(self, self.animation_length(animation) - 1);
}

void scr_skeleton_attachment_toggle(Instance& self, int flag, std::string_view slot) {
    if (flag == 1) scr_skeleton_attachment_enable(self, slot);
    if (flag == 0) scr_skeleton_attachment_disable(self, slot);
}

void scr_image_explode(Object& self, double target, double factor) {
    // Growth is by multiplication, which could never leave a scale of 0, so the first call lifts
    // such a scale to 1. With target 2 and factor 1.5 it then goes 1.5, 2.25, and the next call
    // marks it done.
    if (self.scr_trigger_once("scr_image_explode_started") && (self.xscale <= 0 || self.yscale <= 0)) self.set_scale(1);
    if (scr_image_explode_done_check(self)) return;
    if (below(self.xscale, target)) {
        self.set_scale(self.xscale * factor);
    } else {
        explode_is_done(self) = 1;
    }
}

bool scr_image_explode_done_check(Object& self) { return explode_is_done(self) != 0; }

bool scr_image_alpha_out(Instance& self, double step) {
    if (at_most(self.alpha, 0)) return true;
    self.alpha -= step;
    return false;
}

void scr_image_alpha_in(Instance& self, double step) {
    if (below(self.alpha, 1)) self.alpha += step;
}

void scr_image_index_set_still(Game& game, const Target& target, double frame) {
    for (Instance* instance : game.all(target)) scr_image_index_set_still(*instance, frame);
}

bool scr_image_alpha_out(Game& game, const Target& target, double step) {
    bool gone = game.exists(target);
    // `&=` does not short-circuit, so the remaining instances still fade after one has returned
    // false.
    for (Instance* instance : game.all(target)) gone &= scr_image_alpha_out(*instance, step);
    return gone;
}

void scr_image_alpha_in(Game& game, const Target& target, double step) {
    for (Instance* instance : game.all(target)) scr_image_alpha_in(*instance, step);
}

}  // namespace ambrelo
