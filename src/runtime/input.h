#pragma once

#include <bitset>
#include <cstdint>

#include "runtime/geometry.h"

namespace ambrelo {

/// Letters are their upper-case character codes: `Key{'G'}`.
enum class Key : std::uint8_t { back = 8, escape = 27, space = 32, right = 39 };

/// What the player did during one frame. A press that was released within the frame is pressed but not held.
struct Input {
    Vec2 pointer;  ///< across the shown picture, from (0, 0) at its top left to (1, 1); at a press, where it went down
    bool left_pressed = false;
    bool left_held = false;
    bool right_pressed = false;
    std::bitset<128> keys_pressed;
    std::bitset<128> keys_held;
    bool close_requested = false;

    bool pressed(Key key) const { return keys_pressed[static_cast<std::size_t>(key)]; }
    bool held(Key key) const { return keys_held[static_cast<std::size_t>(key)]; }
};

}  // namespace ambrelo
