#include "levels/level_13/level_13.h"

namespace ambrelo {

void add_level_13(Catalog&) {}

}  // namespace ambrelo
