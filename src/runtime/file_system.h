// The player's own files. Paths are relative to the game's working directory and use '/'.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ambrelo {

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool exists(const std::string& path) const = 0;
    /// Nothing when the file is missing, unreadable or longer than `limit` bytes.
    virtual std::optional<std::string> read(const std::string& path, std::size_t limit) const = 0;
    /// Makes the folders on the way, and replaces what was there.
    virtual bool write(const std::string& path, std::string_view bytes) = 0;
    /// Returns once the file's contents would survive a power cut.
    virtual bool sync(const std::string& path) = 0;
    /// Replaces `to` in one step.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    virtual bool remove(const std::string& path) = 0;
    /// For handing a file to somebody else.
    virtual std::string full_path(const std::string& path) const = 0;
};

}  // namespace ambrelo
