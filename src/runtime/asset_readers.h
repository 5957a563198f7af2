// The file formats behind `Assets`. Readers throw whatever describes the fault; `Assets` adds the file's name.
#pragma once

#include <nlohmann/json.hpp>

#include "runtime/assets.h"

namespace ambrelo {

using Json = nlohmann::ordered_json;

inline Vec2 read_point(const Json& json) { return {json.at(0).get<double>(), json.at(1).get<double>()}; }
/// From [left, top, width, height].
inline Box read_box(const Json& json) {
    return Box::at(read_point(json), {json.at(2).get<double>(), json.at(3).get<double>()});
}
/// The member of that name, or an empty value.
inline const Json& member(const Json& json, const char* name) {
    static const Json absent;
    const auto found = json.find(name);
    return found == json.end() ? absent : *found;
}

Sprite read_skeleton(const Json& json, Assets& assets);
RoomPlan read_room(const Json& json);

}  // namespace ambrelo
