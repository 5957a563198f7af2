/*
 * Registers the level's soundtrack and six rooms in the catalog; the lamp and oven are registered
 * by rooms 14_2 and 14_3.
 */
#include "levels/level_14/level_14.h"

#include "levels/level_14/house.h"

namespace ambrelo {

void add_level_14(Catalog& catalog) {
    catalog.add_as<Soundtrack>("obj_level_14_music_controller", "snd_level_14_soundtrack");
    add_room_14_0(catalog);
    add_room_14_1(catalog);
    add_room_14_2(catalog);
    add_room_14_3(catalog);
    add_room_14_4(catalog);
    add_room_14_5(catalog);
}

}  // namespace ambrelo
