#include "hints/hints.h"

namespace ambrelo {

void add_hints(Catalog&) {}

}  // namespace ambrelo
