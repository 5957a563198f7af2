#include "levels/level_15/level_15.h"

namespace ambrelo {

void add_level_15(Catalog&) {}

}  // namespace ambrelo
