#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/room.h"
#include "runtime/sprite.h"

namespace ambrelo {

/// The game's data folder. Files are read when first asked for and never change, so games may share one `Assets`.
/// Whatever is missing or malformed throws `Fatal`, naming the file.
class Assets {
public:
    explicit Assets(std::string folder);
    /// Adds the pictures, skeletons, rooms, sounds and languages of a further data folder.
    void mount(const std::string& folder);

    const std::string& folder() const { return folder_; }

    bool has_sprite(std::string_view name) const;
    /// A picture or a skeleton.
    const Sprite& sprite(std::string_view name);
    std::vector<const Sprite*> pictures_in(std::string_view area) const;

    bool has_room(std::string_view name) const { return room_files_.contains(name); }
    const RoomPlan& room(std::string_view name);

    bool has_sound(std::string_view name) const { return sound_files_.contains(name); }
    const std::string& sound_file(std::string_view name) const;
    double sound_seconds(std::string_view name);

    /// The contents of a file of the data folder, or nothing when it is missing or absurdly large.
    std::optional<std::string> text_file(std::string_view name) const;
    /// Where that file is, or would be.
    std::string text_path(std::string_view name) const;
    /// A text of config.json, by a path such as "/store/episode_1".
    std::string config(const std::string& path) const;

    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;
    const ByName<std::string>& room_files() const { return room_files_; }
    const ByName<std::string>& skeleton_files() const { return skeleton_files_; }

private:
    std::string folder_;
    ByName<std::string> skeleton_files_, room_files_, sound_files_, language_files_;
    ByName<Sprite> sprites_;
    ByName<RoomPlan> rooms_;
    ByName<double> sound_seconds_;
};

}  // namespace ambrelo
