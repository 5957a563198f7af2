#pragma once

#include <vector>

namespace ambrelo {

enum class Easing { smooth, linear, step, in, out, ease };

/// A value over time, given by keys.
class Curve {
public:
    struct Point {
        double frame = 0;
        double value = 0;
        Easing easing = Easing::smooth;  ///< of the stretch after this key
        double slope = 0;
    };

    Curve() = default;
    /// `points` rise in time. A `cyclic` curve keeps its speed from its last key on into its first.
    Curve(std::vector<Point> points, bool cyclic);

    /// `rest` is the value of a curve without keys.
    double at(double frame, double rest) const;

private:
    std::vector<Point> points_;
};

}  // namespace ambrelo
