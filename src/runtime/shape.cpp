/*
 * Builds shapes from polygons and tests placed ones against points and each other. Both tests
 * reject by bounds first, settle upright boxes from those bounds alone, and only then bring the
 * point or polygons into one shape's own coordinates for edge-by-edge work.
 */
#include "runtime/shape.h"

namespace ambrelo {
namespace {

Polygon corners(const Box& box) {
    return {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
}

// Counts the edges crossed by a ray going right; an odd count is inside. In a square from 0 to 10,
// the point (5, 5) crosses only the edge at x = 10. Needs a non-empty polygon, which the
// constructor ensures.
bool inside(const Polygon& polygon, Vec2 point) {
    bool odd = false;
    Vec2 from = polygon.back();
    for (const Vec2 to : polygon) {
        const bool spans = (from.y > point.y) != (to.y > point.y);
        if (spans && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) odd = !odd;
        from = to;
    }
    return odd;
}

bool cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const auto left_of = [](Vec2 from, Vec2 to, Vec2 p) {
        return (to.x - from.x) * (p.y - from.y) > (to.y - from.y) * (p.x - from.x);
    };
    return left_of(a, b, c) != left_of(a, b, d) && left_of(c, d, a) != left_of(c, d, b);
}

bool overlap(const Polygon& one, const Polygon& other) {
    for (std::size_t i = 0; i < one.size(); ++i) {
        for (std::size_t k = 0; k < other.size(); ++k) {
            if (cross(one[i], one[(i + 1) % one.size()], other[k], other[(k + 1) % other.size()])) return true;
        }
    }
    // With no edges crossing, the polygons are either apart or nested, so one corner of each
    // decides.
    return inside(other, one.front()) || inside(one, other.front());
}

}  // namespace

Shape::Shape(const Box& box) : Shape(std::vector<Polygon>{corners(box)}) {}

Shape::Shape(std::vector<Polygon> polygons) : polygons_(std::move(polygons)) {
    std::erase_if(polygons_, [](const Polygon& polygon) { return polygon.size() < 3; });
    if (empty()) return;
    // Starts at a real point, since a default box could stretch the bounds to take in the origin.
    bounds_ = Box::at(polygons_[0][0], {});
    for (const Polygon& polygon : polygons_) {
        for (const Vec2 point : polygon) bounds_ = bounds_.joined(Box::at(point, {}));
    }
    is_box_ = polygons_.size() == 1 && std::ranges::is_permutation(polygons_[0], corners(bounds_));
}

bool PlacedShape::contains(Vec2 point) const {
    if (empty() || !bounds().contains(point)) return false;
    const Vec2 local = place.inverse() * point;
    if (shape->is_box()) return place.is_upright() || shape->bounds().contains(local);
    return std::ranges::any_of(shape->polygons(), [&](const Polygon& polygon) { return inside(polygon, local); });
}

bool PlacedShape::overlaps(const PlacedShape& other) const {
    if (empty() || other.empty() || !bounds().overlaps(other.bounds())) return false;
    if (shape->is_box() && other.shape->is_box() && place.is_upright() && other.place.is_upright()) return true;

    // Shrunk by a hair, so that resting against an edge does not count.
    constexpr double hair = 1 - 1e-6;
    const Vec2 centre = shape->bounds().centre();
    // Read from right to left: shrink about the centre, place in the room, then enter the other
    // shape's coordinates. A box 100 wide draws in by 0.00005 on each side. The inverse exists
    // because empty() has turned away zero determinants.
    const Transform to_other = other.place.inverse() * place * Transform::place(centre * (1 - hair), {hair, hair});
    for (Polygon mine : shape->polygons()) {
        for (Vec2& point : mine) point = to_other * point;
        for (const Polygon& theirs : other.shape->polygons()) {
            if (overlap(mine, theirs)) return true;
        }
    }
    return false;
}

}  // namespace ambrelo
