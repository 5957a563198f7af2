#pragma once

#include <stdexcept>

namespace ambrelo {

/// Something the game cannot go on from, such as a missing or malformed asset. The message is meant for a person.
struct Fatal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace ambrelo
