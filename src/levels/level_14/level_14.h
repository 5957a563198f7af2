#pragma once

#include "runtime/catalog.h"

namespace ambrelo {

/// Her own house, too tall and slightly wrong.
void add_level_14(Catalog& catalog);

}  // namespace ambrelo
