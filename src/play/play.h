#pragma once

#include "runtime/catalog.h"

namespace ambrelo {

/// The object types of Aveth, her controllers and her interface.
void add_play(Catalog& catalog);

}  // namespace ambrelo
