#pragma once

#include <memory>

#include "runtime/audio.h"
#include "runtime/log.h"

namespace ambrelo {

/// The machine's sound device; silence, and a line in the log, when it has none.
std::unique_ptr<Audio> open_audio(Log& log);

}  // namespace ambrelo
