/*
 * Fills the level's catalog in one pass: the shared soundtrack and the two eye parents go in
 * first, then the same catalog is handed to one add function per room, from tunnels through eyes
 * to heart.
 */
#include "levels/level_15/level_15.h"

#include "levels/level_15/decor.h"
#include "levels/level_15/eye_halls.h"
#include "levels/level_15/heart.h"
#include "levels/level_15/tunnels.h"
#include "levels/patterns.h"

namespace ambrelo {

void add_level_15(Catalog& catalog) {
    catalog.add_as<Soundtrack>("obj_level_15_music_controller", "snd_level_15_soundtrack");
    catalog.add<obj_15_moving_eye_parent, obj_15_rotating_eye_parent>();

    // The tunnels.
    add_room_15_0(catalog);
    add_room_15_1(catalog);
    add_room_15_2(catalog);

    // The eyes.
    add_room_15_3(catalog);
    add_room_15_4(catalog);
    add_room_15_5(catalog);
    add_room_15_5_1(catalog);

    // The heart.
    add_room_15_6(catalog);
    add_room_15_7(catalog);
    add_room_15_7_1(catalog);
}

}  // namespace ambrelo
