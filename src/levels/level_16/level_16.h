#pragma once

#include "runtime/catalog.h"

namespace ambrelo {

/// The stair of clouds, and the morning.
void add_level_16(Catalog& catalog);

}  // namespace ambrelo
