// The sky map's close-up. A room in which she may unfold it creates the controller.
#pragma once

#include "play/close_up.h"

namespace ambrelo {

struct obj_15_sky_map_controller : CloseUp {
    void create() override;
    void build() override;
};

struct obj_15_sky_map_icon : ActionIcon<obj_15_sky_map_controller> {};

}  // namespace ambrelo
