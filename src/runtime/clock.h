#pragma once

#include <ctime>

namespace ambrelo {

class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since 1970.
    virtual double now() const = 0;
    /// A moment in the player's time zone.
    virtual std::tm calendar(double moment) const = 0;
};

}  // namespace ambrelo
