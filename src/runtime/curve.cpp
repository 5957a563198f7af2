/*
 * Turns keys into a value for any frame. The constructor works out the slopes once; `at` finds the
 * stretch a frame lies in and blends its two keys by the easing of the earlier one.
 */
#include "runtime/curve.h"

#include "runtime/geometry.h"

namespace ambrelo {
namespace {

// The harmonic mean is zero at a turning point and never steep enough to overshoot a neighbour.
double slope_between(double before, double after) {
    // Rises of 1 and 3 give 1.5; 2 and -1 give 0. The test also keeps the divisor from being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::vector<Point> points, bool cyclic) : points_(std::move(points)) {
    if (points_.size() < 3) return;
    const auto rise = [&](std::size_t i) {
        return (points_[i + 1].value - points_[i].value) / (points_[i + 1].frame - points_[i].frame);
    };
    const std::size_t last = points_.size() - 1;
    for (std::size_t i = 1; i < last; ++i) points_[i].slope = slope_between(rise(i - 1), rise(i));
    // The first and last keys are one moment of the cycle, so they share a slope made from the
    // last stretch and the first.
    if (cyclic && same(points_[0].value, points_[last].value)) {
        points_[0].slope = points_[last].slope = slope_between(rise(last - 1), rise(0));
    }
}

double Curve::at(double frame, double rest) const {
    if (points_.empty()) return rest;
    // The first key strictly later than `frame`, so a frame exactly on a key starts that key's
    // stretch. Outside the keys the nearest value holds.
    const auto next = std::ranges::upper_bound(points_, frame, {}, &Point::frame);
    if (next == points_.begin()) return next->value;
    const Point& from = *(next - 1);
    if (next == points_.end()) return from.value;

    const double span = next->frame - from.frame;
    const double t = (frame - from.frame) / span;
    const double eased = t * t * (3 - 2 * t);
    const auto part = [&](double share) { return std::lerp(from.value, next->value, share); };
    switch (from.easing) {
        case Easing::linear: return part(t);
        case Easing::step: return from.value;
        case Easing::in: return part(t * t);
        case Easing::out: return part(t * (2 - t));
        case Easing::ease: return part(eased);
        case Easing::smooth: break;
    }
    // Slopes are per frame, hence the factor `span`. The added term is 0 at both keys, so the
    // curve still passes through them.
    return part(eased) + span * t * (1 - t) * (from.slope * (1 - t) - next->slope * t);
}

}  // namespace ambrelo
