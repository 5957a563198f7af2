// Driving a picture from a step handler. Everything here may be called on every frame: what already plays goes on.
#pragma once

#include "core/object.h"

namespace ambrelo {

// Frame animation.
/// Another sprite starts from its first frame; the one that is shown is left as it is.
void scr_sprite_play(Instance& self, std::string_view sprite);
/// From its last frame on.
bool scr_sprite_end_event(const Instance& self, std::string_view sprite);
inline bool scr_sprite_frame_event(const Instance& self, double frame) { return at_least(self.image_index, frame); }
void scr_image_index_set_still(Instance& self, double frame);

// Skeletons.
void scr_skeleton_play(Instance& self, std::string_view animation);
inline void scr_skeleton_stop(Instance& self) { self.image_speed = 0; }
inline void scr_skeleton_change(Instance& self, std::string_view sprite) { self.set_sprite(sprite); }
/// From the second-to-last frame on, so an animation that advances two frames a step is still caught.
bool scr_skeleton_end_event(const Instance& self, std::string_view animation);
/// Goes by the frame alone, whichever animation plays.
void scr_skeleton_end_set_state(Object& self, std::string_view animation, int state);
inline bool scr_skeleton_frame_event(const Instance& self, double frame) { return scr_sprite_frame_event(self, frame); }
void scr_skeleton_frame_set_last_still(Instance& self, std::string_view animation);
inline void scr_skeleton_frame_set_first_still(Instance& self) { scr_image_index_set_still(self, 0); }
inline void scr_skeleton_frame_set_current_still(Instance& self) { scr_skeleton_stop(self); }

inline void scr_skeleton_attachment_set(Instance& self, std::string_view slot, std::string_view attachment) {
    self.set_attachment(slot, attachment);
}
inline void scr_skeleton_attachment_enable(Instance& self, std::string_view slot) { self.set_attachment(slot, slot); }
inline void scr_skeleton_attachment_disable(Instance& self, std::string_view slot) { self.set_attachment(slot, {}); }
/// 1 shows the slot's attachment and 0 hides it; any other flag leaves it as it is.
void scr_skeleton_attachment_toggle(Instance& self, int flag, std::string_view slot);
inline void scr_skeleton_bone_set_x(Instance& self, double x, std::string_view bone) { self.set_bone_x(bone, x); }
/// At rest, not as it stands now.
inline double scr_skeleton_bone_get_x(const Instance& self, std::string_view bone) { return self.bone_rest(bone).x; }

// Image effects.
/// Grows by `factor` a call until the scale has reached `target`; once in an instance's life.
void scr_image_explode(Object& self, double target, double factor);
bool scr_image_explode_done_check(Object& self);
/// True on a call that finds it already faded out.
bool scr_image_alpha_out(Instance& self, double step);
void scr_image_alpha_in(Instance& self, double step);
inline void scr_image_angle_set(Instance& self, double angle) { self.angle = angle; }

// The same for all instances of a target.
void scr_image_index_set_still(Game& game, const Target& target, double frame);
/// False when the target has no instance.
bool scr_image_alpha_out(Game& game, const Target& target, double step);
void scr_image_alpha_in(Game& game, const Target& target, double step);

}  // namespace ambrelo
