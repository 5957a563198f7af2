/*
 * Registers the level in one call: its music controller, then the objects of its rooms.
 */
#include "levels/level_16/level_16.h"

#include "levels/level_16/music.h"
#include "levels/level_16/rooms.h"

namespace ambrelo {

void add_level_16(Catalog& catalog) {
    catalog.add<obj_level_16_music_controller>();
    add_cloud_rooms(catalog);
    add_room_16_10(catalog);
    add_room_16_11(catalog);
}

}  // namespace ambrelo
