/*
 * Finds and reads the game's data by name. mount() reads the pictures of a folder at once, but
 * just lists its skeletons, rooms, languages and sounds; sprite(), room() and sound_seconds() read
 * a listed file at the first request and answer later ones from a cache. A file that cannot be
 * read or parsed ends in a Fatal that names it, except in text_file(), which gives an empty
 * optional.
 */
#include "runtime/assets.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

#include "runtime/asset_readers.h"
#include "runtime/error.h"

namespace ambrelo {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t largest_file = 32 << 20;
constexpr double picture_rate = 30;

std::optional<std::string> read_file(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > largest_file) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

template <class Reader>
auto parse_file(const std::string& path, Reader reader) {
    const auto bytes = read_file(path);
    if (!bytes) throw Fatal(fmt::format("{}: cannot be read", path));
    try {
        return reader(*bytes);
    } catch (const std::exception& fault) {
        throw Fatal(fmt::format("{}: {}", path, fault.what()));
    }
}

void list_files(const fs::path& folder, std::string_view extension, Assets::ByName<std::string>& files) {
    // With an error code, a folder that does not exist lists nothing instead of throwing, so a
    // mounted folder may lack skeletons, rooms or sound. A name found again replaces the earlier
    // path, so the folder mounted last wins.
    std::error_code absent;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, absent)) {
        const fs::path& path = entry.path();
        if (path.extension() == extension) files[path.stem().string()] = path.string();
    }
}

const std::string& file_of(const Assets::ByName<std::string>& files, std::string_view name, std::string_view pattern) {
    const auto found = files.find(name);
    // The pattern arrives at run time, hence fmt::runtime: "hall" and "rooms/{}.tmj" give
    // "rooms/hall.tmj: no such file".
    if (found == files.end()) throw Fatal(fmt::format(fmt::runtime(pattern), name) + ": no such file");
    return found->second;
}

Shape read_mask(const Json& json) {
    std::vector<Polygon> polygons;
    // A missing mask arrives as a null value, which has nothing to loop over, and gives a shape
    // without polygons.
    for (const Json& points : json) {
        Polygon& polygon = polygons.emplace_back();
        for (const Json& point : points) polygon.push_back(read_point(point));
    }
    return Shape(std::move(polygons));
}

Sprite read_picture(const std::string& name, const Json& json, const std::string& folder) {
    // The speed is relative to 30 pictures a second: an fps of 15 gives 0.5, and no fps gives 1. A
    // missing area or box throws, a missing mask does not.
    Sprite sprite{name, json.at("area"), read_box(json.at("box")), json.value("fps", picture_rate) / picture_rate,
                  read_mask(member(json, "mask"))};
    for (const Json& entry : json.at("frames")) {
        Frame frame{entry.value("name", ""), {}, read_mask(member(entry, "mask"))};
        for (const Json& tile : entry.at("tiles")) {
            frame.tiles.push_back({folder + tile.at("file").get<std::string>(), read_box(tile.at("box"))});
        }
        sprite.frames.push_back(std::move(frame));
    }
    if (sprite.frames.empty()) throw Fatal(name + " has no frames");
    return sprite;
}

// The first page of an Ogg Vorbis file gives the rate, and the last one counts the samples.
double ogg_seconds(const std::string& bytes) {
    // Reads a little-endian number from its highest byte down: the hex bytes 44 AC 00 00 give 172
    // * 256 + 68 = 44100.
    const auto number = [&](std::size_t at, int length) {
        double value = 0;
        while (length-- > 0) value = value * 256 + static_cast<unsigned char>(bytes.at(at + length));
        return value;
    };
    const std::size_t header = bytes.find("\x01vorbis");
    // The length of 5 is given because the text ends in a zero byte, at which a plain literal
    // would be cut off.
    const std::size_t last_page = bytes.rfind(std::string_view("OggS\0", 5));
    // The rate takes 4 bytes from header + 12 and the count 8 bytes from last_page + 6, hence the
    // limits of 16 and 14. At a rate of 44100, a count of 88200 makes 2 seconds.
    if (!bytes.starts_with("OggS") || header == std::string::npos || last_page == std::string::npos ||
        last_page + 14 > bytes.size() || header + 16 > bytes.size()) {
        throw Fatal("not an Ogg Vorbis file");
    }
    const double rate = number(header + 12, 4), samples = number(last_page + 6, 8);
    if (rate <= 0) throw Fatal("not an Ogg Vorbis file");
    return samples / rate;
}

}  // namespace

Assets::Assets(std::string folder) : folder_(std::move(folder)) { mount(folder_); }

void Assets::mount(const std::string& folder) {
    const std::string pictures = folder + "/pictures/";
    parse_file(pictures + "index.json", [&](const std::string& bytes) {
        const Json index = Json::parse(bytes);
        for (const auto& [name, json] : index.at("pictures").items()) {
            sprites_.emplace(name, read_picture(name, json, pictures));
        }
    });
    list_files(folder + "/skeletons", ".json", skeleton_files_);
    list_files(folder + "/rooms", ".tmj", room_files_);
    list_files(folder, ".lang", language_files_);
    list_files(folder + "/sound", ".ogg", sound_files_);
}

bool Assets::has_sprite(std::string_view name) const {
    return sprites_.contains(name) || skeleton_files_.contains(name);
}

const Sprite& Assets::sprite(std::string_view name) {
    if (const auto known = sprites_.find(name); known != sprites_.end()) return known->second;
    Sprite sprite = parse_file(file_of(skeleton_files_, name, "art/*/{0}.svg or skeletons/{0}.json"),
                               [&](const std::string& bytes) { return read_skeleton(Json::parse(bytes), *this); });
    sprite.name = name;
    return sprites_.emplace(name, std::move(sprite)).first->second;
}

std::vector<const Sprite*> Assets::pictures_in(std::string_view area) const {
    std::vector<const Sprite*> pictures;
    for (const auto& [name, sprite] : sprites_) {
        // Skeletons join sprites_ when first asked for; without this test the result would depend
        // on which had been read before.
        if (sprite.area == area && !sprite.skeleton) pictures.push_back(&sprite);
    }
    return pictures;
}

const RoomPlan& Assets::room(std::string_view name) {
    if (const auto known = rooms_.find(name); known != rooms_.end()) return known->second;
    RoomPlan plan = parse_file(file_of(room_files_, name, "rooms/{}.tmj"),
                               [](const std::string& bytes) { return read_room(Json::parse(bytes)); });
    return rooms_.emplace(name, std::move(plan)).first->second;
}

const std::string& Assets::sound_file(std::string_view name) const {
    return file_of(sound_files_, name, "sound/{}.ogg");
}

double Assets::sound_seconds(std::string_view name) {
    if (const auto known = sound_seconds_.find(name); known != sound_seconds_.end()) return known->second;
    return sound_seconds_.emplace(name, parse_file(sound_file(name), ogg_seconds)).first->second;
}

std::string Assets::text_path(std::string_view name) const {
    // Just the stem counts: "text/en.lang" finds a listed en.lang in whichever mounted folder it
    // lies. Without one, the path is built from the folder given at construction, whether or not a
    // file is there.
    const auto mounted = language_files_.find(fs::path(name).stem().string());
    return mounted == language_files_.end() ? fmt::format("{}/{}", folder_, name) : mounted->second;
}

std::optional<std::string> Assets::text_file(std::string_view name) const { return read_file(text_path(name)); }

std::string Assets::config(const std::string& path) const {
    return parse_file(folder_ + "/config.json", [&](const std::string& bytes) {
        // The path is a JSON pointer such as "/window/title". The file is read again at each call,
        // and a missing member becomes a Fatal.
        return Json::parse(bytes).at(Json::json_pointer(path)).get<std::string>();
    });
}

}  // namespace ambrelo
