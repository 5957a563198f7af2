// From the hall of eyes to the sky: rooms 15_3 to 15_5_1.
#pragma once

#include "levels/patterns.h"

namespace ambrelo {

/// A way that she takes whatever she holds.
struct OpenWay : GoToMask {
    using GoToMask::GoToMask;

    void click() override { leave_for(game(), room); }
};

void add_room_15_3(Catalog& catalog);
void add_room_15_4(Catalog& catalog);
void add_room_15_5(Catalog& catalog);
void add_room_15_5_1(Catalog& catalog);

}  // namespace ambrelo
