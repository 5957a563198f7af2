#pragma once

#include "runtime/catalog.h"

namespace ambrelo {

/// The worm: its tunnels, its eyes and its heart.
void add_level_15(Catalog& catalog);

}  // namespace ambrelo
