// Each file of the level lists its own object types.
#pragma once

#include "runtime/catalog.h"

namespace ambrelo {

void add_seasons(Catalog& catalog);
void add_time_travel_toy(Catalog& catalog);
void add_room_13_0(Catalog& catalog);
void add_tree(Catalog& catalog);
void add_room_13_0_1(Catalog& catalog);
void add_room_13_1(Catalog& catalog);
void add_room_13_2(Catalog& catalog);
void add_room_13_3(Catalog& catalog);
void add_painting(Catalog& catalog);
void add_walking_giraffe(Catalog& catalog);
void add_lift(Catalog& catalog);
void add_room_13_4(Catalog& catalog);
void add_room_13_5(Catalog& catalog);

}  // namespace ambrelo
