/*
 * Turns a room's JSON into a `RoomPlan`: its size and colour, its object layers, and one list of
 * placements gathered from all of them. Numbers pass through `bounded` before they are converted
 * or stored, so that the casts to int stay in range. What is malformed throws, and no half-read
 * room is returned.
 */
#include <fmt/core.h>

#include <cmath>

#include "runtime/asset_readers.h"

namespace ambrelo {
namespace {

/// Far beyond any room, yet small enough that sums and products of these stay exact in whole numbers.
constexpr double farthest = 1'000'000;
/// A side of a room, in pixels: the frame of a room without a view is made as large as the room.
constexpr int longest_side = 16384;

double bounded(const Json& json, std::string_view what) {
    const auto value = json.get<double>();
    // Written as a negated `<=` so that a NaN, which fails every comparison, is refused too.
    if (!(std::abs(value) <= farthest)) throw std::runtime_error(fmt::format("{} {} is out of bounds", what, value));
    return value;
}

double bounded(const Json& owner, const char* name, double otherwise) {
    const Json& value = member(owner, name);
    // A null counts as absent and gives the default, without a bounds check.
    return value.is_null() ? otherwise : bounded(value, name);
}

int side(const Json& json, const char* name, const char* tile) {
    // A side counted in tiles: 40 of 16 pixels make 640. Without a tile size the factor is 1, and
    // the length is already in pixels. Only the product has to be whole.
    const double length = bounded(json.at(name), name) * bounded(json, tile, 1.0);
    if (length < 1 || length > longest_side || length != std::floor(length)) {
        throw std::runtime_error(
            fmt::format("{} {} is not a whole number of pixels from 1 to {}", name, length, longest_side));
    }
    return static_cast<int>(length);
}

Properties read_properties(const Json& owner) {
    Properties properties;
    for (const Json& property : member(owner, "properties")) {
        const std::string name = property.at("name");
        const Json& value = property.at("value");
        if (value.is_string()) {
            properties.texts[name] = value;
        } else {
            // Booleans are kept as the numbers 1 and 0, so they share `numbers` with the rest.
            properties.numbers[name] = value.is_boolean() ? value.get<bool>() : bounded(value, name);
        }
    }
    return properties;
}

// "#rrggbb", or "#aarrggbb" as the editor writes a colour that is not opaque; the alpha is of no use to a room.
Color read_color(const std::string& hex) {
    const bool well_formed = (hex.size() == 7 || hex.size() == 9) && hex[0] == '#' &&
                             hex.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!well_formed) throw std::runtime_error(fmt::format("backgroundcolor {} is not a colour #rrggbb", hex));
    // The last six digits are the colour in both forms: "#80ff8000" gives ff8000, which the casts
    // cut into 255, 128 and 0.
    const unsigned long rgb = std::stoul(hex.substr(hex.size() - 6), nullptr, 16);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

Vec2 read_place(const Json& json) { return {bounded(json.at("x"), "x"), bounded(json.at("y"), "y")}; }

// A polygon goes before width and height. The box starts at zero, not at the object's place, which
// the placement holds apart. An object without a polygon and with a side of zero, such as a point,
// gets an empty shape.
Shape read_shape(const Json& object) {
    Polygon polygon;
    for (const Json& point : member(object, "polygon")) polygon.push_back(read_place(point));
    if (!polygon.empty()) return Shape(std::vector<Polygon>{polygon});
    const Vec2 size{bounded(object, "width", 0.0), bounded(object, "height", 0.0)};
    return size.x > 0 && size.y > 0 ? Shape(Box::at({}, size)) : Shape();
}

}  // namespace

RoomPlan read_room(const Json& json) {
    RoomPlan room{{side(json, "width", "tilewidth"), side(json, "height", "tileheight")},
                  read_color(json.value("backgroundcolor", "#000000")),
                  read_properties(json)};
    for (const Json& layer : json.at("layers")) {
        if (layer.at("type") != "objectgroup") continue;
        const std::string name = layer.at("name");
        // A layer without the property keeps no depth at all, which stays distinct from a depth of
        // 0.
        const auto depth = read_properties(layer).number("depth");
        room.layers.push_back({name,
                               depth ? std::optional(static_cast<int>(*depth)) : std::nullopt,
                               layer.value("visible", true),
                               {bounded(layer, "parallaxx", 1.0), bounded(layer, "parallaxy", 1.0)}});
        for (const Json& object : member(layer, "objects")) {
            room.placements.push_back({static_cast<int>(bounded(object.at("id"), "id")), object.value("type", ""),
                                       object.value("name", ""), name, read_place(object),
                                       object.value("visible", true), read_shape(object), read_properties(object)});
        }
    }
    // Sorts across all layers at once; being stable, it leaves placements of equal order as the
    // file lists them.
    std::ranges::stable_sort(room.placements, {}, &Placement::order);
    return room;
}

}  // namespace ambrelo
