/*
 * Compares, converts and stores values; setting a key to an undefined value erases it, so it then
 * reads like one that was never set.
 */
#include "save/store.h"

#include <fmt/core.h>

#include "runtime/geometry.h"

namespace ambrelo {

// Clamped first, so that the result fits an int: 5e12 gives 1000000000. Halves round away from
// zero, 2.5 to 3, and what is not a number gives 0.
int Value::integer() const { return static_cast<int>(std::lround(std::clamp(number(), -1e9, 1e9))); }

std::string Value::describe() const {
    if (is_number()) return fmt::format("{}", number());
    return is_text() ? text() : list() ? "list" : "undefined";
}

bool Value::operator==(const Value& other) const {
    return is_number() && other.is_number() ? same(number(), other.number()) : held_ == other.held_;
}

Store::Store(std::span<const savefile_defaults::Entry> defaults) {
    for (const auto& [key, value] : defaults) entries_.emplace(key, value);
}

const Value& Store::get(std::string_view key) const {
    static const Value undefined;
    const auto found = entries_.find(key);
    return found == entries_.end() ? undefined : found->second;
}

void Store::set(std::string_view key, Value value) {
    if (value.is_defined()) {
        entries_.insert_or_assign(std::string(key), std::move(value));
    } else {
        entries_.erase(std::string(key));
    }
}

}  // namespace ambrelo
