#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/skeleton.h"

namespace ambrelo {

class Canvas;

/// One instance's skeleton in motion. The instance keeps the time, as its frame index.
class Animator {
public:
    /// Goes on with the animation of the same name, if there is one. Mixes stay; skin and overrides do not.
    void bind(const Skeleton& skeleton);

    const Skeleton::Animation& animation() const { return *animation_; }
    const Skeleton::Animation* find(std::string_view animation) const;
    /// Changes animation; `frame` is where the old one stands, to be mixed out of.
    void play(const Skeleton::Animation& animation, double frame);
    void set_mix(std::string_view from, std::string_view to, double seconds);
    /// Lets one frame of a running mix pass.
    void advance() { mix_left_ = std::max(0.0, mix_left_ - 1); }

    bool set_skin(std::string_view skin);
    /// An empty `attachment` empties the slot. A slot that this skeleton lacks is passed over.
    void set_attachment(std::string_view slot, std::string_view attachment);

    /// Overrides stand in for the animation's own values. False for a bone that does not exist.
    bool set_bone_angle(std::string_view bone, double angle);
    bool set_bone_x(std::string_view bone, double x);
    /// Where a bone rests, relative to its parent.
    std::optional<Vec2> bone_rest(std::string_view bone) const;

    /// For each bone, the way from the sheet to where its pieces are now.
    std::vector<Transform> pose(double frame) const;
    void draw(Canvas& canvas, double frame, const Transform& place, const Paint& paint) const;

private:
    struct BonePose {
        double angle = 0;
        Vec2 move;
        Vec2 scale{1, 1};
    };
    struct BoneOverride {
        std::optional<double> angle, x;
    };
    struct Mix {
        std::string from, to;
        double frames = 0;
    };

    BonePose local_pose(std::size_t bone, double frame) const;
    Vec2 rest(std::size_t bone) const;
    const Skeleton::Attachment* attachment_in(std::size_t slot, double frame) const;

    const Skeleton* skeleton_ = nullptr;
    const Skeleton::Animation* animation_ = nullptr;
    const Skeleton::ByName<std::string>* skin_ = nullptr;
    std::vector<BoneOverride> bone_overrides_;
    std::vector<std::optional<std::string>> slot_overrides_;
    std::vector<Mix> mixes_;
    std::vector<BonePose> mixed_from_;
    double mix_frames_ = 0;
    double mix_left_ = 0;
};

}  // namespace ambrelo
