#pragma once

#include <fmt/core.h>

#include <string_view>

namespace ambrelo {

/// The debug log: free text, one line per event. Lines about faults begin "ERROR: " or "WARNING - ".
class Log {
public:
    virtual ~Log() = default;
    virtual void write(std::string_view line) = 0;

    template <class... Args>
    void operator()(fmt::format_string<Args...> format, Args&&... args) {
        write(fmt::format(format, std::forward<Args>(args)...));
    }

    /// The game asked for a text, animation, layer or the like that does not exist, and goes on without it.
    /// Tests listen here.
    virtual void missing(std::string_view /*kind*/, std::string_view /*name*/) {}
};

}  // namespace ambrelo
