// A cut-out character as its file describes it; see docs/assets.md.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/curve.h"
#include "runtime/sprite.h"
#include "runtime/video.h"

namespace ambrelo {

struct Skeleton {
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct Bone {
        std::string name;
        std::size_t parent = 0;  ///< the root is its own
        Vec2 joint;              ///< in the sheet
    };
    struct Slot {
        std::string name;
        std::size_t bone = 0;
        std::string attachment;  ///< empty for none
        double alpha = 1;
        Blend blend = Blend::normal;
    };
    struct Attachment {
        const Frame* piece = nullptr;
        Transform place;
    };
    struct BoneTrack {
        Curve rotate, move_x, move_y, scale_x, scale_y;
    };
    struct SlotTrack {
        Curve alpha;
        std::vector<std::pair<double, std::string>> attachments;
    };
    struct Animation {
        std::string name;
        int frames = 1;
        bool loops = true;
        std::vector<BoneTrack> bones;  ///< one for each bone
        std::vector<SlotTrack> slots;  ///< one for each slot
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    ByName<Attachment> attachments;
    ByName<ByName<std::string>> skins;
    std::vector<Animation> animations;
    std::optional<std::size_t> mask_bone;
};

/// The place of the bone, slot or animation of that name.
template <class Named>
std::optional<std::size_t> index_of(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

}  // namespace ambrelo
