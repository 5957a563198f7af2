/*
 * Passes one empty catalog to the core, the play, the hints, the four levels and the front end in
 * turn, then returns it with all their entries.
 */
#include "app/catalog.h"

#include "core/assembly.h"
#include "front_end/front_end.h"
#include "hints/hints.h"
#include "levels/level_13/level_13.h"
#include "levels/level_14/level_14.h"
#include "levels/level_15/level_15.h"
#include "levels/level_16/level_16.h"
#include "play/play.h"

namespace ambrelo {

Catalog make_catalog() {
    Catalog catalog;
    add_core(catalog);
    add_play(catalog);
    add_hints(catalog);
    add_level_13(catalog);
    add_level_14(catalog);
    add_level_15(catalog);
    add_level_16(catalog);
    add_front_end(catalog);
    return catalog;
}

}  // namespace ambrelo
