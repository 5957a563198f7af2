#pragma once

#include "runtime/catalog.h"

namespace ambrelo {

/// The diary and its hints.
void add_hints(Catalog& catalog);

}  // namespace ambrelo
