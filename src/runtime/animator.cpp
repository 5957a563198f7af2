/*
 * Computes the pose of one skeleton instance and draws it. For a given frame, local_pose() reads
 * the animation's tracks, blends in the rest of a running mix and applies the overrides; pose()
 * chains the results from parent to child; draw() picks a piece for a slot and places it by its
 * bone. bind() must come first, as posing, lookup and drawing read the skeleton it sets.
 */
#include "runtime/animator.h"

#include "runtime/canvas.h"

namespace ambrelo {
namespace {
constexpr double animation_rate = 30;
}

void Animator::bind(const Skeleton& skeleton) {
    skeleton_ = &skeleton;
    // The old animation, skin and mix belong to the previous skeleton. The animation is looked up
    // by name in the new one, with its first as the fallback, so a skeleton needs at least one.
    // The mix ends because its saved poses are indexed by the old bones.
    const Skeleton::Animation* namesake = animation_ ? find(animation_->name) : nullptr;
    animation_ = namesake ? namesake : &skeleton.animations.front();
    skin_ = nullptr;
    bone_overrides_.assign(skeleton.bones.size(), {});
    slot_overrides_.assign(skeleton.slots.size(), {});
    mix_left_ = 0;
}

const Skeleton::Animation* Animator::find(std::string_view animation) const {
    const auto index = index_of(skeleton_->animations, animation);
    return index ? &skeleton_->animations[*index] : nullptr;
}

void Animator::play(const Skeleton::Animation& animation, double frame) {
    // Taken before animation_ changes and kept apart until complete, because local_pose() still
    // reads mixed_from_ during a running mix. A change in mid-mix therefore starts from the
    // blended pose.
    std::vector<BonePose> now;
    for (std::size_t bone = 0; bone < skeleton_->bones.size(); ++bone) now.push_back(local_pose(bone, frame));
    mixed_from_ = std::move(now);
    const auto mix = std::ranges::find_if(
        mixes_, [&](const Mix& m) { return m.from == animation_->name && m.to == animation.name; });
    mix_frames_ = mix_left_ = mix == mixes_.end() ? 0 : mix->frames;
    animation_ = &animation;
}

void Animator::set_mix(std::string_view from, std::string_view to, double seconds) {
    std::erase_if(mixes_, [&](const Mix& mix) { return mix.from == from && mix.to == to; });
    // At 30 frames a second, 0.05 seconds make 1.5 frames. local_pose() then gives the old pose a
    // share of 1.5 / 2.5 = 0.6, after one advance() 0.5 / 2.5 = 0.2, and after the next none.
    mixes_.push_back({std::string(from), std::string(to), seconds * animation_rate});
}

bool Animator::set_skin(std::string_view skin) {
    const auto found = skeleton_->skins.find(skin);
    if (found != skeleton_->skins.end()) skin_ = &found->second;
    return found != skeleton_->skins.end();
}

void Animator::set_attachment(std::string_view slot, std::string_view attachment) {
    if (const auto index = index_of(skeleton_->slots, slot)) slot_overrides_[*index] = attachment;
}

bool Animator::set_bone_angle(std::string_view bone, double angle) {
    const auto index = index_of(skeleton_->bones, bone);
    if (index) bone_overrides_[*index].angle = angle;
    return index.has_value();
}

bool Animator::set_bone_x(std::string_view bone, double x) {
    const auto index = index_of(skeleton_->bones, bone);
    if (index) bone_overrides_[*index].x = x;
    return index.has_value();
}

std::optional<Vec2> Animator::bone_rest(std::string_view bone) const {
    const auto index = index_of(skeleton_->bones, bone);
    return index ? std::optional(rest(*index)) : std::nullopt;
}

Vec2 Animator::rest(std::size_t bone) const {
    const auto& bones = skeleton_->bones;
    return bones[bone].joint - bones[bones[bone].parent].joint;
}

Animator::BonePose Animator::local_pose(std::size_t bone, double frame) const {
    const Skeleton::BoneTrack& track = animation_->bones[bone];
    BonePose pose{track.rotate.at(frame, 0),
                  {track.move_x.at(frame, 0), track.move_y.at(frame, 0)},
                  {track.scale_x.at(frame, 1), track.scale_y.at(frame, 1)}};
    if (mix_left_ > 0) {
        const BonePose& old = mixed_from_[bone];
        const double share = mix_left_ / (mix_frames_ + 1);
        // remainder() takes the shorter way round: from 10 to 350 degrees the difference is -20,
        // not 340.
        pose.angle += std::remainder(old.angle - pose.angle, 360) * share;
        pose.move = pose.move + (old.move - pose.move) * share;
        pose.scale = pose.scale + (old.scale - pose.scale) * share;
    }
    // Applied after the mix, so an override is not blended. A forced x counts from the parent's
    // joint, while move counts from the bone's rest: with a rest of 12, an x of 15 becomes a move
    // of 3.
    const BoneOverride& forced = bone_overrides_[bone];
    if (forced.angle) pose.angle = *forced.angle;
    if (forced.x) pose.move.x = *forced.x - rest(bone).x;
    return pose;
}

std::vector<Transform> Animator::pose(double frame) const {
    std::vector<Transform> result(skeleton_->bones.size());
    for (std::size_t i = 0; i < result.size(); ++i) {
        const Skeleton::Bone& bone = skeleton_->bones[i];
        const BonePose local = local_pose(i, frame);
        // Reads the parent's finished transform, so parents have to stand before their children in
        // the list.
        result[i] = result[bone.parent] * Transform::place(bone.joint + local.move, local.scale, local.angle) *
                    Transform::move(bone.joint * -1);
    }
    return result;
}

const Skeleton::Attachment* Animator::attachment_in(std::size_t slot, double frame) const {
    // Later sources win: the slot's default, the last key reached (keys in ascending frame order),
    // the override. The skin then swaps whatever name results, an override's included.
    std::string_view name = skeleton_->slots[slot].attachment;
    for (const auto& [from_frame, keyed] : animation_->slots[slot].attachments) {
        if (at_least(frame, from_frame)) name = keyed;
    }
    if (slot_overrides_[slot]) name = *slot_overrides_[slot];
    if (skin_) {
        if (const auto swapped = skin_->find(name); swapped != skin_->end()) name = swapped->second;
    }
    const auto found = skeleton_->attachments.find(name);
    return found == skeleton_->attachments.end() ? nullptr : &found->second;
}

void Animator::draw(Canvas& canvas, double frame, const Transform& place, const Paint& paint) const {
    const std::vector<Transform> bones = pose(frame);
    for (std::size_t i = 0; i < skeleton_->slots.size(); ++i) {
        const Skeleton::Slot& slot = skeleton_->slots[i];
        const Skeleton::Attachment* attachment = attachment_in(i, frame);
        if (!attachment) continue;
        const double alpha = std::min(paint.alpha, 1.0) * animation_->slots[i].alpha.at(frame, slot.alpha);
        canvas.piece(*attachment->piece, place * bones[slot.bone] * attachment->place,
                     {paint.color, alpha, slot.blend == Blend::normal ? paint.blend : slot.blend});
    }
}

}  // namespace ambrelo
