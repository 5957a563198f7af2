#pragma once

#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "runtime/log.h"

namespace ambrelo {

/// Begins its file anew. Errors go to the terminal too. Other lines wait for company, but not for long.
/// However long the game runs, the file keeps its first lines and its latest ones, and what lay between goes.
class FileLog final : public Log {
public:
    struct Limits {
        std::size_t beginning = 1 << 20;  ///< bytes of the first lines, which are kept for good
        std::size_t latest = 1 << 20;     ///< at least as many bytes of the latest lines, and at most twice
    };

    explicit FileLog(std::filesystem::path path) : FileLog(std::move(path), Limits{}) {}
    FileLog(std::filesystem::path path, Limits limits);

    void write(std::string_view line) override;

private:
    /// Cuts the file back to its beginning, and writes the latest lines after it.
    void drop_the_middle();

    std::filesystem::path path_;
    Limits limits_;
    std::ofstream file_;
    std::size_t size_ = 0;
    std::optional<std::size_t> beginning_end_;
    std::deque<std::string> latest_;
    std::size_t latest_size_ = 0;
    std::size_t left_out_ = 0;
    std::time_t flushed_at_ = 0;
};

}  // namespace ambrelo
