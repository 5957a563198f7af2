#pragma once

#include "levels/patterns.h"

namespace ambrelo {

/// Call every frame: a white light swells over the whole room. True once it has.
inline bool burst_open(Object& light) {
    scr_instance_show(light);
    light.depth = light.game().layer_depth(layers::lights);
    scr_image_explode(light, 200, 1.05);
    return scr_image_explode_done_check(light);
}

/// The same as a way to another room.
inline void burst_into(Object& light, std::string_view room) {
    take_control(light.game());
    if (burst_open(light)) leave_for(light.game(), room);
}

}  // namespace ambrelo
