/*
 * Builds a sprite that is moved by bones, from a JSON description and the sheet that holds its
 * pieces. `SkeletonReader` does the reading in its constructor, in an order where each part finds
 * the names it refers to already known: bones, attachments with skins, slots, then animations.
 * Names of bones and slots become indices on the way, and an unknown one throws `Fatal`.
 * `read_skeleton` then takes the resting box and the finished skeleton out of the reader.
 */
#include <fmt/core.h>

#include "runtime/asset_readers.h"
#include "runtime/error.h"
#include "runtime/skeleton.h"

namespace ambrelo {
namespace {

template <class Named>
std::size_t require(const std::vector<Named>& list, const std::string& name, std::string_view kind) {
    const auto index = index_of(list, name);
    if (!index) throw Fatal(fmt::format("there is no {} \"{}\"", kind, name));
    return *index;
}

// The easing is an optional last entry of a key: [10, 45, "linear"] is linear and [10, 45] is
// smooth. An unknown name throws instead of falling back.
Easing read_easing(const Json& key) {
    if (!key.back().is_string()) return Easing::smooth;
    constexpr std::pair<std::string_view, Easing> easings[] = {
        {"smooth", Easing::smooth}, {"linear", Easing::linear}, {"step", Easing::step},
        {"in", Easing::in},         {"out", Easing::out},       {"ease", Easing::ease},
    };
    for (const auto& [name, easing] : easings) {
        if (key.back().get<std::string>() == name) return easing;
    }
    throw Fatal("there is no easing " + key.back().dump());
}

// `column` picks the value out of each key, so one list of [frame, x, y] keys can give two curves.
Curve read_curve(const Json& keys, std::size_t column, const Skeleton::Animation& animation) {
    std::vector<Curve::Point> points;
    for (const Json& key : keys) {
        // Frames must rise strictly, so two keys on the same frame are refused as well.
        if (!points.empty() && key.at(0) <= points.back().frame) throw Fatal("key out of order: " + key.dump());
        points.push_back({key.at(0), key.at(column), read_easing(key)});
    }
    // Worked out before `points` is moved away. In a loop of 60 frames, keys at 0, 30 and 60 fill
    // it, while keys at 0 and 30 do not.
    const bool fills_loop = !points.empty() && points.front().frame == 0 && points.back().frame == animation.frames;
    return {std::move(points), animation.loops && fills_loop};
}

class SkeletonReader {
public:
    SkeletonReader(const Json& json, const Sprite& sheet) {
        read_bones(json);
        read_attachments(json, sheet);
        read_slots(json);
        for (const auto& [name, entry] : json.at("animations").items()) read_animation(name, entry);
        if (skeleton.animations.empty()) throw Fatal("there is no animation");
        if (const Json& bone = member(member(json, "mask"), "bone"); bone.is_string()) {
            skeleton.mask_bone = require(skeleton.bones, bone, "bone");
        }
    }

    Box box_at_rest() const {
        std::optional<Box> all;
        for (const Skeleton::Slot& slot : skeleton.slots) {
            const auto found = skeleton.attachments.find(slot.attachment);
            // Slots that start empty have no entry here, and neither do names that only a skin
            // knows.
            if (found == skeleton.attachments.end()) continue;
            for (const Tile& tile : found->second.piece->tiles) {
                const Box box = found->second.place.bounds_of(tile.box);
                // The first box is taken as it is; joining it to a default box would pull the
                // origin into the result.
                all = all ? all->joined(box) : box;
            }
        }
        return all.value_or(Box{});
    }

    Skeleton skeleton;

private:
    void read_bones(const Json& json) {
        // The root is always bone 0, and an entry of that name in the file is passed over.
        skeleton.bones.push_back({"root"});
        for (const Json& bone : member(json, "bones")) {
            if (bone.at("name") == "root") continue;
            // Looks only among the bones read so far, so a parent always has a lower index than
            // its child, and no cycle can arise.
            const std::size_t parent = require(skeleton.bones, bone.value("parent", "root"), "earlier bone");
            skeleton.bones.push_back({bone.at("name"), parent, read_point(bone.at("at"))});
        }
    }

    void read_attachments(const Json& json, const Sprite& sheet) {
        // Each piece of the sheet is an attachment under its own name until an entry below
        // replaces it. The skeleton keeps pointers into the sheet's frames, so these must outlive
        // it and stay where they are.
        for (const Frame& piece : sheet.frames) skeleton.attachments[piece.name] = {&piece};
        for (const auto& [name, entry] : member(json, "attachments").items()) {
            skeleton.attachments[name] = {
                &sheet.frames[require(sheet.frames, entry.at("piece"), "piece")],
                Transform::place(read_point(entry.value("move", Json{0, 0})),
                                 read_point(entry.value("scale", Json{1, 1})), entry.value("rotate", 0.0))};
        }
        for (const auto& [name, swaps] : member(json, "skins").items()) {
            auto& skin = skeleton.skins[name];
            // The name swapped from need not be an attachment: being in a skin is enough for
            // `attachment_name` to accept it later. The name swapped to is checked.
            for (const auto& [from, to] : swaps.items()) skin[from] = attachment_name(to);
        }
    }

    void read_slots(const Json& json) {
        for (const Json& slot : json.at("slots")) {
            // A slot without an attachment entry shows the one that bears its own name, while an
            // explicit null leaves it empty.
            skeleton.slots.push_back({slot.at("name"), require(skeleton.bones, slot.value("bone", "root"), "bone"),
                                      attachment_name(slot.value("attachment", slot.at("name"))),
                                      slot.value("alpha", 1.0),
                                      slot.value("blend", "") == "add" ? Blend::add : Blend::normal});
        }
    }

    void read_animation(const std::string& name, const Json& json) {
        Skeleton::Animation animation{name, json.at("frames"), json.value("loop", true)};
        if (animation.frames < 1) throw Fatal(name + " has no frames");
        // One track for each bone and slot, at the same index as in the skeleton; those that the
        // animation does not mention keep empty tracks.
        animation.bones.resize(skeleton.bones.size());
        animation.slots.resize(skeleton.slots.size());
        for (const auto& [bone, keys] : member(json, "bones").items()) {
            // `keys` is captured by an initialiser because it is a structured binding, which a
            // plain reference capture did not cover before C++20.
            const auto curve = [&, &keys = keys](const char* channel, std::size_t column) {
                return read_curve(member(keys, channel), column, animation);
            };
            animation.bones[require(skeleton.bones, bone, "bone")] = {
                curve("rotate", 1), curve("move", 1), curve("move", 2), curve("scale", 1), curve("scale", 2)};
        }
        for (const auto& [slot, keys] : member(json, "slots").items()) {
            Skeleton::SlotTrack& track = animation.slots[require(skeleton.slots, slot, "slot")];
            track.alpha = read_curve(member(keys, "alpha"), 1, animation);
            for (const Json& key : member(keys, "attachment")) {
                // A null in place of the name is stored as an empty one, so a key can clear the
                // slot from that frame on.
                track.attachments.emplace_back(key.at(0), attachment_name(key.at(1)));
            }
        }
        skeleton.animations.push_back(std::move(animation));
    }

    std::string attachment_name(const Json& json) const {
        if (json.is_null()) return {};
        const std::string name = json;
        const bool skinned =
            std::ranges::any_of(skeleton.skins, [&](auto& skin) { return skin.second.contains(name); });
        if (!skinned && !skeleton.attachments.contains(name)) throw Fatal("there is no attachment " + json.dump());
        return name;
    }
};

}  // namespace

Sprite read_skeleton(const Json& json, Assets& assets) {
    const std::string sheet_name = json.at("sheet");
    // Checked before the sheet is asked for, so that a skeleton can neither build on another one
    // nor load itself without end.
    if (assets.skeleton_files().contains(sheet_name)) throw Fatal("the sheet " + sheet_name + " is a skeleton");
    const Sprite& sheet = assets.sprite(sheet_name);
    SkeletonReader reader(json, sheet);

    // The box has to be taken before the skeleton is moved out of the reader below, as it is
    // computed from the slots and attachments.
    Sprite sprite{.area = sheet.area, .box = reader.box_at_rest()};
    // A mask entry must bring its own box; without an entry, the resting box serves.
    sprite.mask = Shape(json.contains("mask") ? read_box(json["mask"].at("box")) : sprite.box);
    sprite.skeleton = std::make_shared<Skeleton>(std::move(reader.skeleton));
    return sprite;
}

}  // namespace ambrelo
