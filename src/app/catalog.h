#pragma once

#include "runtime/catalog.h"

namespace ambrelo {

/// Every object type and room of the game.
Catalog make_catalog();

}  // namespace ambrelo
