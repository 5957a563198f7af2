#include "levels/level_14/level_14.h"

namespace ambrelo {

void add_level_14(Catalog&) {}

}  // namespace ambrelo
