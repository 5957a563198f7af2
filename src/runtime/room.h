// A room as its file describes it; see docs/assets.md.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/shape.h"
#include "runtime/video.h"

namespace ambrelo {

struct Properties {
    std::map<std::string, double, std::less<>> numbers;
    std::map<std::string, std::string, std::less<>> texts;

    // A missing name gives nullopt rather than 0, so the caller can tell an absent property from
    // one set to zero and choose its own default.
    std::optional<double> number(std::string_view name) const {
        const auto found = numbers.find(name);
        return found == numbers.end() ? std::nullopt : std::optional(found->second);
    }
    // The view points into the map's own string, so it must not outlive that entry. A missing name
    // and an empty text both give an empty view.
    std::string_view text(std::string_view name) const {
        const auto found = texts.find(name);
        return found == texts.end() ? std::string_view() : found->second;
    }
};

struct LayerPlan {
    std::string name;
    std::optional<int> depth;
    bool visible = true;
    Vec2 parallax{1, 1};
};

// An empty shape is valid here: placed in the room, it touches nothing.
struct Placement {
    int order = 0;
    std::string object;  ///< empty for scenery
    std::string sprite;
    std::string layer;
    Vec2 position;
    bool visible = true;
    Shape shape;
    Properties properties;
};

struct RoomPlan {
    Size size;
    Color background = black;
    Properties properties;
    std::vector<LayerPlan> layers;
    std::vector<Placement> placements;  ///< in the order of creation
};

}  // namespace ambrelo
