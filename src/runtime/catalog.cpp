/*
 * Registers object types by name; a name used twice throws `Fatal`, keeping the first.
 */
#include "runtime/catalog.h"

#include "runtime/error.h"

namespace ambrelo {

void Catalog::insert(std::string_view name, ObjectType type) {
    if (!object_types_.emplace(name, std::move(type)).second) {
        throw Fatal("two object types are called " + std::string(name));
    }
}

}  // namespace ambrelo
