// From the hall of eyes to the sky: rooms 15_3 to 15_5_1.
#pragma once

#include "runtime/catalog.h"

namespace ambrelo {

void add_room_15_3(Catalog& catalog);
void add_room_15_4(Catalog& catalog);
void add_room_15_5(Catalog& catalog);
void add_room_15_5_1(Catalog& catalog);

}  // namespace ambrelo
