#pragma once

#include <string_view>
#include <vector>

#include "runtime/surface.h"
#include "runtime/typesetter.h"

namespace ambrelo {

class Assets;

/// How a sprite is drawn: `canvas.sprite("spr_lamp", 0, at, {.alpha = 0.5})`.
struct Look {
    Vec2 scale{1, 1};
    double angle = 0;
    Color color = white;
    double alpha = 1;
    Blend blend = Blend::normal;
    bool silhouette = false;  ///< flat, in `color`
};

/// What draw handlers draw on: the room, the GUI, or a surface of their own.
class Canvas {
public:
    Canvas(Assets& assets, Typesetter& typesetter) : assets_(assets), typesetter_(typesetter) {}

    /// Directs drawing to a new surface that shows `view`, until the matching `end_surface`.
    void begin_surface(const Box& view, Color background, Vec2 parallax_origin = {});
    SurfaceRef end_surface();
    /// What the surface being drawn on shows.
    const Box& view() const { return open_.back().view; }

    /// A skeleton is drawn in its first animation.
    void sprite(const Sprite& sprite, double frame, Vec2 at, const Look& look = {});
    void sprite(std::string_view name, double frame, Vec2 at, const Look& look = {});
    /// One piece of something that moves by fractions of a pixel.
    void piece(const Frame& frame, const Transform& place, const Paint& paint);
    void dissolving(const Frame& frame, Vec2 at, const Dissolve& dissolve);
    void text(std::string_view text, Vec2 at, const TextStyle& style);
    void rectangle(const Box& box, const Paint& paint) { rounded_rectangle(box, {}, paint); }
    void rounded_rectangle(const Box& box, Vec2 corner_radii, const Paint& paint);
    /// Stretches a surface over `box`.
    void surface(const SurfaceRef& surface, const Box& box, const Paint& paint = {});
    void image(std::shared_ptr<const Image> image, Vec2 at);

    /// Applies to everything that does not ask for a blend of its own.
    Blend blend = Blend::normal;
    /// Those of the layer being drawn.
    Vec2 offset;
    Vec2 parallax{1, 1};

private:
    void add(DrawCommand command);

    Assets& assets_;
    Typesetter& typesetter_;
    std::vector<Surface> open_;
    std::size_t most_commands_ = 0;
};

}  // namespace ambrelo
