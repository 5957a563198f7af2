#include "front_end/front_end.h"

namespace ambrelo {

void add_front_end(Catalog&) {}

}  // namespace ambrelo
