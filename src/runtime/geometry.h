// Points, boxes and affine transforms. The y axis points down; angles are degrees, counterclockwise on screen.
#pragma once

#include <algorithm>
#include <cmath>

namespace ambrelo {

// Sums of small steps must land where a person would say they do: 98 times 0.01 is not above 0.98.
inline constexpr double tolerance = 1e-5;
// Differences within the tolerance count as equal, so for 1 and 1.000005 neither `above` nor
// `below` holds, while `at_least` and `at_most` both do.
constexpr bool above(double a, double b) { return a - b > tolerance; }
constexpr bool below(double a, double b) { return above(b, a); }
constexpr bool at_least(double a, double b) { return !below(a, b); }
constexpr bool at_most(double a, double b) { return !above(a, b); }
// Does not chain: 0 is the same as 0.000008, and that the same as 0.000016, but 0 is not the same
// as 0.000016.
constexpr bool same(double a, double b) { return at_least(a, b) && at_most(a, b); }
constexpr int sign(double value) { return above(value, 0) ? 1 : below(value, 0) ? -1 : 0; }

inline constexpr double pi = 3.14159265358979323846;
constexpr double radians(double angle) { return angle * pi / 180; }

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    // Compares exactly, without the tolerance that `same` allows.
    constexpr bool operator==(const Vec2&) const = default;

    double length() const { return std::hypot(x, y); }
    /// From 0 up to 360.
    double direction() const { return std::fmod(std::atan2(-y, x) * 180 / pi + 360, 360); }
    // The sine is negated because y points down: length 2 at 90 degrees is about (0, -2), which is
    // up. `direction` negates y again to get the angle back.
    static Vec2 polar(double length, double angle) {
        return {length * std::cos(radians(angle)), -length * std::sin(radians(angle))};
    }
};

struct Size {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const Size&) const = default;
    // The cast keeps the fraction: 3 by 2 gives 1.5, not 1. The height must not be 0.
    constexpr double aspect() const { return static_cast<double>(width) / height; }
    constexpr Vec2 extent() const { return {static_cast<double>(width), static_cast<double>(height)}; }
};

// Kept as edges, not as corner and size. Nothing here sorts them, so a negative size puts `right`
// before `left`.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    constexpr bool operator==(const Box&) const = default;

    static constexpr Box at(Vec2 corner, Vec2 size) {
        return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    }
    // Around (10, 10) with size (4, 2) gives edges 8, 9, 12 and 11.
    static constexpr Box around(Vec2 centre, Vec2 size) { return at(centre - size / 2, size); }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Vec2 corner() const { return {left, top}; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 centre() const { return corner() + size() / 2; }
    constexpr Box moved(Vec2 by) const { return at(corner() + by, size()); }
    // A default box is a point at the origin and not "nothing": joining with it stretches the
    // result to include (0, 0).
    constexpr Box joined(const Box& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    /// Edges count as inside.
    constexpr bool contains(Vec2 p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    /// Boxes that only share an edge do not overlap.
    constexpr bool overlaps(const Box& other) const {
        // The comparisons are tolerant, so boxes that overlap by less than the tolerance count as
        // merely sharing an edge.
        return below(left, other.right) && above(right, other.left) && below(top, other.bottom) &&
               above(bottom, other.top);
    }
    /// The shortest way from edge to edge; 0 when they overlap.
    double gap_to(const Box& other) const {
        // On each axis at most one difference is positive for boxes with ordered edges, and 0
        // stands in when they overlap there. Gaps of 3 across and 4 down give 5.
        return std::hypot(std::max({0.0, other.left - right, left - other.right}),
                          std::max({0.0, other.top - bottom, top - other.bottom}));
    }
};

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    // The defaults leave every point where it is.
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr bool operator==(const Transform&) const = default;

    static constexpr Transform move(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    /// Scales, then turns, then moves.
    static Transform place(Vec2 at, Vec2 scale, double angle = 0) {
        // Without a turn `b` and `c` are exactly 0. An angle of 360 takes the longer way and
        // leaves tiny remainders, so `is_upright` is false for it.
        if (angle == 0) return {scale.x, 0, 0, scale.y, at.x, at.y};
        // `axis` is where the x axis points after the turn; the y axis is the same vector turned
        // by a quarter, (-axis.y, axis.x). Each is then stretched by its own scale.
        const Vec2 axis = Vec2::polar(1, angle);
        return {axis.x * scale.x, axis.y * scale.x, -axis.y * scale.y, axis.x * scale.y, at.x, at.y};
    }

    constexpr Vec2 operator*(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// `inner` acts first.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner move goes through the whole outer transform: an outer scale of 2 and move of 5
        // take an inner move of 10 to 25.
        const Vec2 origin = *this * Vec2{inner.tx, inner.ty};
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    // The upright box around the transformed one. The centre is mapped directly, and each side
    // adds up the absolute shares of width and height: 4 by 2 after a quarter turn is 2 by 4.
    constexpr Box bounds_of(const Box& box) const {
        const Vec2 centre = *this * box.centre();
        const auto size = [&](double u, double v) {
            return std::max(u, -u) * box.width() + std::max(v, -v) * box.height();
        };
        return Box::around(centre, {size(a, c), size(b, d)});
    }
    // Negative when the transform mirrors, and 0 when it flattens everything to a line or a point.
    constexpr double determinant() const { return a * d - b * c; }
    constexpr bool is_upright() const { return b == 0 && c == 0; }
    // The determinant must not be 0. Scale 2 and move 6 along x become scale 0.5 and move -3, so 5
    // goes to 16 and back to 5.
    constexpr Transform inverse() const {
        const double k = 1 / determinant();
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }
};

}  // namespace ambrelo
