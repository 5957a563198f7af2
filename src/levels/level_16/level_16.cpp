#include "levels/level_16/level_16.h"

namespace ambrelo {

void add_level_16(Catalog&) {}

}  // namespace ambrelo
