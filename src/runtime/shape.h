// Collision shapes. Boxes, polygons and traced outlines are all lists of polygons.
#pragma once

#include <vector>

#include "runtime/geometry.h"

namespace ambrelo {

using Polygon = std::vector<Vec2>;

class Shape {
public:
    Shape() = default;
    explicit Shape(const Box& box);
    explicit Shape(std::vector<Polygon> polygons);

    bool empty() const { return polygons_.empty(); }
    const Box& bounds() const { return bounds_; }
    const std::vector<Polygon>& polygons() const { return polygons_; }
    bool is_box() const { return is_box_; }

private:
    std::vector<Polygon> polygons_;
    Box bounds_;
    bool is_box_ = false;
};

/// A shape somewhere in the room. One that is empty, or scaled to nothing, touches nothing.
struct PlacedShape {
    const Shape* shape = nullptr;
    Transform place;

    bool empty() const { return !shape || shape->empty() || place.determinant() == 0; }
    Box bounds() const { return place.bounds_of(shape ? shape->bounds() : Box{}); }
    PlacedShape moved(Vec2 by) const { return {shape, Transform::move(by) * place}; }
    bool contains(Vec2 point) const;
    /// Sharing an edge is not enough.
    bool overlaps(const PlacedShape& other) const;
};

}  // namespace ambrelo
