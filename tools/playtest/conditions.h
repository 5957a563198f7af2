#pragma once

#include <functional>
#include <string>

#include "core/game.h"
#include "playtest/script.h"

namespace ambrelo::playtest {

struct Finding {
    bool holds = false;
    std::string instead;  ///< how things stand, for when the script is disappointed
};
using Condition = std::function<Finding(Game&)>;

/// With or without "no" before it.
Condition read_condition(Words& words);

/// "level|global|setting KEY VALUE"
struct StoredValue {
    enum class Kind { level, global, setting };

    /// Fails on a key that no such store has.
    static StoredValue read(const std::string& kind, Words& words);
    Store& store(Saves& saves) const;

    Kind kind;
    std::string key;
    Value value;
};

Item read_item(Words& words);

}  // namespace ambrelo::playtest
