// A surface is a list of drawing commands. It becomes pixels only when somebody looks at it, so a game without a
// window costs next to nothing, and a surface whose texture the system has lost simply paints itself again.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "runtime/sprite.h"
#include "runtime/video.h"

namespace ambrelo {

struct Surface;
using SurfaceRef = std::shared_ptr<const Surface>;

/// A picture vanishing along the dark-to-light pattern of `noise`, behind an edge of two colours.
struct Dissolve {
    const Frame* noise = nullptr;
    double amount = 0;  ///< 0 whole, 1 gone
    double edge = 0;
    Color outer, inner;

    bool operator==(const Dissolve&) const = default;
};

namespace mark {
struct Picture {
    const Frame* frame;
    bool silhouette = false;

    bool operator==(const Picture&) const = default;
};
struct Dissolving {
    const Frame* frame;
    Dissolve dissolve;

    bool operator==(const Dissolving&) const = default;
};
struct Text {
    Font font;
    std::string line;

    bool operator==(const Text&) const = default;
};
struct Fill {
    Vec2 size;
    Vec2 corner_radii;

    bool operator==(const Fill&) const = default;
};
}  // namespace mark

struct DrawCommand {
    std::variant<mark::Picture, mark::Dissolving, mark::Text, mark::Fill, SurfaceRef, std::shared_ptr<const Image>>
        what;
    Transform place;
    Paint paint;
    Vec2 parallax{1, 1};
    bool snap = true;  ///< to whole pixels, where it is neither scaled nor turned
};

struct Surface {
    Box view;  ///< the part of the commands' plane that it shows, one unit to the pixel
    Color background = black;
    Vec2 parallax_origin;
    std::vector<DrawCommand> commands;

    mutable std::shared_ptr<Texture> texture;
    mutable int texture_generation = 0;

    Size size() const {
        return {std::max(1, static_cast<int>(std::lround(view.width()))),
                std::max(1, static_cast<int>(std::lround(view.height())))};
    }
};

}  // namespace ambrelo
