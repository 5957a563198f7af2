#pragma once

#include "runtime/catalog.h"

namespace ambrelo {

/// The floating islands of clocks, and the toy that turns time.
void add_level_13(Catalog& catalog);

}  // namespace ambrelo
