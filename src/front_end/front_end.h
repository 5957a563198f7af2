#pragma once

#include "runtime/catalog.h"

namespace ambrelo {

/// The menus, the screens over a paused room, and the outside services.
void add_front_end(Catalog& catalog);

}  // namespace ambrelo
