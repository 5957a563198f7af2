#include "runtime/asset_readers.h"

namespace ambrelo {
namespace {

Properties read_properties(const Json& owner) {
    Properties properties;
    for (const Json& property : member(owner, "properties")) {
        const std::string name = property.at("name");
        const Json& value = property.at("value");
        if (value.is_string()) {
            properties.texts[name] = value;
        } else {
            properties.numbers[name] = value.is_boolean() ? value.get<bool>() : value.get<double>();
        }
    }
    return properties;
}

Color read_color(const std::string& hex) {
    const unsigned long rgb = std::stoul(hex.substr(1), nullptr, 16);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

Shape read_shape(const Json& object) {
    Polygon polygon;
    for (const Json& point : member(object, "polygon")) polygon.push_back({point.at("x"), point.at("y")});
    if (!polygon.empty()) return Shape(std::vector<Polygon>{polygon});
    const Vec2 size{object.value("width", 0.0), object.value("height", 0.0)};
    return size.x > 0 && size.y > 0 ? Shape(Box::at({}, size)) : Shape();
}

}  // namespace

RoomPlan read_room(const Json& json) {
    RoomPlan room{{json.at("width").get<int>() * json.value("tilewidth", 1),
                   json.at("height").get<int>() * json.value("tileheight", 1)},
                  read_color(json.value("backgroundcolor", "#000000")),
                  read_properties(json)};
    for (const Json& layer : json.at("layers")) {
        if (layer.at("type") != "objectgroup") continue;
        const std::string name = layer.at("name");
        room.layers.push_back({name,
                               read_properties(layer).number("depth"),
                               layer.value("visible", true),
                               {layer.value("parallaxx", 1.0), layer.value("parallaxy", 1.0)}});
        for (const Json& object : member(layer, "objects")) {
            room.placements.push_back({object.at("id"),
                                       object.value("type", ""),
                                       object.value("name", ""),
                                       name,
                                       {object.at("x"), object.at("y")},
                                       object.value("visible", true),
                                       read_shape(object),
                                       read_properties(object)});
        }
    }
    std::ranges::stable_sort(room.placements, {}, &Placement::order);
    return room;
}

}  // namespace ambrelo
