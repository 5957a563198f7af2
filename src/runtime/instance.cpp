/*
 * Carries out an instance's life, picture, collision mask and timers. `set_sprite` binds an
 * animator when the sprite has a skeleton, and the skeleton methods reach it through `animator()`,
 * which is null for any other sprite. `advance_animation` moves `image_index`, which drawing and
 * `mask` both read, so picture and collision follow the same frame. Looking up sprites by name and
 * reporting what is missing go through `world_`, which must be set by then.
 */
#include "runtime/instance.h"

#include <limits>

#include "runtime/animator.h"
#include "runtime/assets.h"
#include "runtime/world.h"

namespace ambrelo {

// The owner keeps a bare pointer that is not taken back here, so an alarm must live as long as its
// owner, as a member does.
Alarm::Alarm(Instance& owner, std::function<void()> handler) : handler_(std::move(handler)) {
    owner.alarms_.push_back(this);
}

// Defined here because the header only declares `Animator`, and the `unique_ptr` needs the whole
// type to delete it.
Instance::Instance() = default;
Instance::~Instance() = default;

void Instance::destroy() {
    if (!alive_) return;
    // Cleared before the handler runs, so a `destroy` from within `destroyed` returns at once and
    // the handler runs only once.
    alive_ = false;
    destroyed();
}

void Instance::set_motion(double new_speed, double new_direction) {
    // Kept apart because a speed of 0 has no direction: after `set_motion(0, 90)`, `direction`
    // still says 90.
    heading_ = new_direction;
    const Vec2 motion = Vec2::polar(new_speed, new_direction);
    // Straight up is straight up, not a hair to the side.
    hspeed = same(motion.x, 0) ? 0 : motion.x;
    vspeed = same(motion.y, 0) ? 0 : motion.y;
}

void Instance::set_sprite(std::string_view sprite_name) {
    if (!shows(sprite_name)) set_sprite(&world_->assets.sprite(sprite_name));
}

void Instance::set_sprite(const Sprite* new_sprite) {
    // Setting the sprite already shown does not bind again, so its animation goes on undisturbed.
    if (sprite_ == new_sprite) return;
    sprite_ = new_sprite;
    if (!sprite_ || !sprite_->skeleton) return;
    // Made with the first skeleton and then kept; later skeletons are bound to the same animator.
    if (!animator_) animator_ = std::make_unique<Animator>();
    animator_->bind(*sprite_->skeleton);
}

int Instance::image_count() const {
    if (animator()) return animator()->animation().frames;
    return sprite_ ? static_cast<int>(sprite_->frames.size()) : 0;
}

Vec2 Instance::sprite_size() const {
    const Box& box = sprite_ ? sprite_->box : shape_.bounds();
    return {box.width() * xscale, box.height() * yscale};
}

void Instance::draw_self(Canvas& canvas, Vec2 at, const Look& as) const {
    if (!sprite_ || !above(as.alpha, 0)) return;
    // A skeleton is drawn with the instance's own animator, since `Canvas::sprite` would show its
    // first animation.
    if (!animator()) return canvas.sprite(*sprite_, image_index, at, as);
    animator()->draw(canvas, image_index, Transform::place(at, as.scale, as.angle), {as.color, as.alpha, as.blend});
}

Animator* Instance::animator() const { return sprite_ && sprite_->skeleton ? animator_.get() : nullptr; }

void Instance::report_missing(std::string_view kind, std::string_view what) const {
    world_->log.missing(kind, fmt::format("{} of {}", what, sprite_ ? sprite_->name : name_));
}

std::string_view Instance::animation() const {
    return animator() ? std::string_view(animator()->animation().name) : std::string_view();
}

void Instance::set_animation(std::string_view animation_name) {
    const Skeleton::Animation* next = animator() ? animator()->find(animation_name) : nullptr;
    if (!next) return report_missing("animation", animation_name);
    // `play` is given the frame the old animation had reached, so it must come before the reset to
    // 0.
    animator()->play(*next, image_index);
    image_index = 0;
}

int Instance::animation_length(std::string_view animation_name) const {
    const Skeleton::Animation* found = animator() ? animator()->find(animation_name) : nullptr;
    if (!found) report_missing("animation", animation_name);
    return found ? found->frames : 0;
}

void Instance::set_mix(std::string_view from, std::string_view to, double seconds) {
    if (animator_) animator_->set_mix(from, to, seconds);
}

void Instance::set_skin(std::string_view skin) {
    // One report covers both a sprite without a skeleton and a skeleton without that skin.
    if (!animator() || !animator()->set_skin(skin)) report_missing("skin", skin);
}

void Instance::set_attachment(std::string_view slot, std::string_view attachment) {
    if (animator()) animator()->set_attachment(slot, attachment);
}

void Instance::set_bone_angle(std::string_view bone, double bone_angle) {
    if (!animator() || !animator()->set_bone_angle(bone, bone_angle)) report_missing("bone", bone);
}

void Instance::set_bone_x(std::string_view bone, double bone_x) {
    if (!animator() || !animator()->set_bone_x(bone, bone_x)) report_missing("bone", bone);
}

Vec2 Instance::bone_rest(std::string_view bone) const {
    const auto rest = animator() ? animator()->bone_rest(bone) : std::nullopt;
    if (!rest) report_missing("bone", bone);
    // A missing bone is reported and counts as resting at (0, 0).
    return rest.value_or(Vec2{});
}

void Instance::set_mask(std::string_view sprite_name) { mask_ = &world_->assets.sprite(sprite_name).mask; }

PlacedShape Instance::mask() const {
    const Transform place = Transform::place(position(), {xscale, yscale}, angle);
    // The first that applies wins: the mask borrowed by `set_mask`, the instance's own shape, the
    // skeleton's mask, then the current frame's outline or, if that is empty, the whole sprite's
    // mask.
    if (mask_) return {mask_, place};
    if (!shape_.empty() || !sprite_) return {&shape_, place};
    if (animator()) {
        // With a mask bone, the mask first follows the bone's pose in the current frame and then
        // the instance's place, scale and angle.
        const auto bone = sprite_->skeleton->mask_bone;
        return {&sprite_->mask, bone ? place * animator()->pose(image_index)[*bone] : place};
    }
    const Shape& outline = sprite_->frame(image_index).mask;
    return {outline.empty() ? &sprite_->mask : &outline, place};
}

double Instance::distance_to(const Instance& other) const {
    const PlacedShape mine = mask(), theirs = other.mask();
    // Infinity lies beyond any finite reach, so callers comparing distances need no special case.
    if (mine.empty() || theirs.empty()) return std::numeric_limits<double>::infinity();
    return mine.bounds().gap_to(theirs.bounds());
}

// What the entry does not mention stays as the constructor left it.
void Instance::apply(const Placement& entry) {
    const Properties& given = entry.properties;
    placement_ = &entry;
    // An entry can hide an instance but cannot show one that its constructor hid.
    visible = visible && entry.visible;
    if (!entry.shape.empty()) shape_ = entry.shape;
    // The order matters: the animation is looked up in the new sprite's skeleton, and choosing it
    // sets `image_index` to 0, so the entry's frame must come later.
    if (!entry.sprite.empty()) set_sprite(entry.sprite);
    if (!given.text("animation").empty()) set_animation(given.text("animation"));
    if (given.text("blend") == "add") blend = Blend::add;
    image_index = given.number("frame").value_or(image_index);
    // A frame given without a speed holds still: "frame" 3 alone gives speed 0.
    image_speed = given.number("speed").value_or(given.number("frame") ? 0 : image_speed);
    xscale = given.number("xscale").value_or(xscale);
    yscale = given.number("yscale").value_or(yscale);
    angle = given.number("angle").value_or(angle);
    alpha = given.number("alpha").value_or(alpha);
}

void Instance::run_alarms() {
    // All count first, so that an alarm set by a handler waits its full time.
    std::vector<std::function<void()>> due;
    for (Alarm* alarm : alarms_) {
        // `set(3)` goes off in the third run from then. An alarm at 0 is not pending and is not
        // counted down.
        if (alarm->pending() && --alarm->frames_left_ == 0) due.push_back(alarm->handler_);
    }
    for (Errand& errand : errands_) {
        // Unlike an alarm set to 0, an errand of 0 frames is due in the next run.
        if (--errand.frames_left <= 0) due.push_back(std::move(errand.action));
    }
    // Finished errands go before any handler runs, so one that a handler adds with `after` stays
    // for a later run.
    std::erase_if(errands_, [](const Errand& errand) { return errand.frames_left <= 0; });
    for (const auto& handler : due) {
        // Once a handler destroys the instance, the rest of those due are dropped.
        if (alive_) handler();
    }
}

void Instance::advance_animation() {
    if (!sprite_) return;
    // Comes before the speed test, so the animator advances even while `image_speed` is 0.
    if (animator()) animator()->advance();
    if (image_speed == 0) return;
    const double count = image_count();
    image_index += image_speed * sprite_->frames_per_step;
    if (animator() && !animator()->animation().loops) {
        // An animation that does not loop stops at `count` itself, one past its last whole frame.
        image_index = std::clamp(image_index, 0.0, count);
    } else if (at_least(image_index, count) || image_index < 0) {
        // With 10 frames, 10.5 wraps to 0.5 and -0.5 to 9.5. The tolerance makes 9.999995 wrap as
        // well, and `max` lifts the tiny negative result to 0.
        image_index = std::max(0.0, image_index - count * std::floor((image_index + tolerance) / count));
    }
}

}  // namespace ambrelo
