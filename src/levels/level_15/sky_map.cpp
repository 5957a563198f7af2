#include "levels/level_15/sky_map.h"

namespace ambrelo {

struct obj_15_sky_map_exit : CloseUpExit {};

void obj_15_sky_map_controller::create() {
    CloseUp::create();
    offer_close_up<obj_15_sky_map_icon>(*this, Item::sky_map);
}

void obj_15_sky_map_controller::build() {
    stay_open_on(add_picture("spr_15_sky_map", centred(middle), in_front(50)));
    add_exit<obj_15_sky_map_exit>(Closing::after_three_frames);
    // Under the map, which leaves a band free below it.
    move_exit_on_narrow_view(1200, {52, 720});
}

}  // namespace ambrelo
