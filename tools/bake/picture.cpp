/*
 * Turns one SVG into PNG tiles and an index entry. `parse_source` splits the file into drawings,
 * each is rendered and cut into tiles, and the entry lists the frames in order, each with a copy
 * of what its drawing produced. The fingerprint stands in the entry as "source" and also names the
 * record in the cache folder, where the second `bake_picture` looks before it falls back on the
 * first.
 */
#include "bake/picture.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>

#include "bake/raster.h"
#include "bake/source.h"

namespace ambrelo::bake {
namespace {

using nlohmann::json;

/// Raise this with every change to what the bake makes of a picture.
constexpr int recipe_version = 1;

json box_json(const Box& box) { return {box.left, box.top, box.width(), box.height()}; }

json mask_json(const std::vector<Polygon>& polygons) {
    json mask = json::array();
    for (const Polygon& polygon : polygons) {
        json& points = mask.emplace_back();
        for (const Vec2 point : polygon) points.push_back(json::array({point.x, point.y}));
    }
    return mask;
}

class FileLock {
public:
    explicit FileLock(const Path& path) : file_(open(path.c_str(), O_RDWR | O_CREAT, 0644)) {
        held_ = file_ >= 0 && flock(file_, LOCK_EX) == 0;
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() {
        if (file_ >= 0) close(file_);
    }

    bool is_held() const { return held_; }

private:
    int file_;
    bool held_ = false;
};

}  // namespace

std::string PictureFile::fingerprint() const {
    // Area and name count as well as the drawing, since the tile file names are made from them.
    const auto all = fmt::format("{} {} {}/{} {}", recipe_version, LIBRSVG_VERSION, area, name, svg);
    const std::unique_ptr<gchar, decltype(&g_free)> sum(
        g_compute_checksum_for_string(G_CHECKSUM_MD5, all.data(), std::ssize(all)), g_free);
    return sum.get();
}

BakedPicture bake_picture(const PictureFile& file) {
    const Source source = parse_source(file.svg);
    // Goes from pixels back to the units of the viewBox: at a detail of 0.5, a tile 40 pixels wide
    // gets a box 80 wide.
    const auto placed = [&](const Area& area) {
        return Transform::place(source.box.corner(), Vec2{1, 1} / source.detail).bounds_of(area.box());
    };
    const json empty_frame = {{"name", ""}, {"tiles", json::array()}};

    BakedPicture baked;
    std::optional<Box> solid;
    std::vector<json> drawings;
    for (const auto& [name, svg] : source.drawings) {
        const Image image = render(svg, source.box.size() * source.detail);
        json frame = empty_frame;
        frame["name"] = name;
        // `drawings` does not hold the current one yet, so its size is this drawing's number: the
        // second tile of the third drawing of cellar/door is cellar/door.2.1.png.
        for (const Area& tile : tiles(image)) {
            const auto path =
                fmt::format("{}/{}.{}.{}.png", file.area, file.name, drawings.size(), frame["tiles"].size());
            baked.tiles[path] = encode_png(image, tile);
            frame["tiles"].push_back({{"file", path}, {"box", box_json(placed(tile))}});
        }
        if (source.mask == Source::Mask::pixel) {
            std::vector<Polygon> runs;
            for (const Area& run : outline(image)) runs.push_back(corners(placed(run)));
            frame["mask"] = mask_json(runs);
        }
        if (const auto area = solid_bounds(image)) solid = placed(*area).joined(solid.value_or(placed(*area)));
        drawings.push_back(std::move(frame));
    }

    std::vector<Polygon> mask = source.mask_shapes;
    // One box round the solid parts of all drawings, unless the mask is given by shapes; those may
    // be an empty list, which leaves no mask.
    if (source.mask != Source::Mask::shapes && solid) mask = {corners(*solid)};
    baked.entry = {{"area", file.area},
                   {"box", box_json(source.box)},
                   {"fps", source.fps},
                   {"mask", mask_json(mask)},
                   {"source", file.fingerprint()}};
    for (const auto drawing : source.frames)
        baked.entry["frames"].push_back(drawing ? drawings[*drawing] : empty_frame);
    return baked;
}

BakedPicture bake_picture(const PictureFile& file, const Path& cache) {
    const Path path = cache / file.fingerprint();
    // Creates the record empty if there is none. Another build that wants the same picture waits
    // here until the first is done, then finds the record filled.
    const FileLock lock(path);
    if (!lock.is_held()) return bake_picture(file);

    // A record that is new, or was cut short, does not parse.
    if (const json record = json::from_cbor(read_file(path), true, false); record.is_object()) {
        return {record.at("entry"), record.at("tiles")};
    }
    BakedPicture baked = bake_picture(file);
    // Declared after `lock`, so it is flushed and closed before the lock is released.
    std::ofstream record(path, std::ios::binary);
    json::to_cbor({{"entry", baked.entry}, {"tiles", baked.tiles}}, record);
    return baked;
}

}  // namespace ambrelo::bake
