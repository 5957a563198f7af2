// The player's own files. Paths are relative to the game's working directory and use '/'.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ambrelo {

/// What reading a file came to. Only a file that was read whole, or is too long to be what it should, tells of its
/// contents: one that could not be read may be perfectly sound.
struct FileRead {
    enum class Outcome { read, missing, too_long, unreadable };

    Outcome outcome = Outcome::missing;
    std::string bytes;   ///< all of them, when read
    std::string reason;  ///< what the system said, when unreadable
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    /// Nothing when the system cannot tell.
    virtual std::optional<bool> exists(const std::string& path) const = 0;
    virtual FileRead read(const std::string& path, std::size_t limit) const = 0;
    /// When the file was last written, in a measure that only grows; nothing when that cannot be told.
    virtual std::optional<std::int64_t> modified(const std::string& path) const = 0;
    /// Makes the folders on the way, and replaces what was there.
    virtual bool write(const std::string& path, std::string_view bytes) = 0;
    /// Returns once the file's contents would survive a power cut.
    virtual bool sync(const std::string& path) = 0;
    /// Replaces `to` in one step.
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    /// True when the file is gone, also when it was never there.
    virtual bool remove(const std::string& path) = 0;
    /// For handing a file to somebody else.
    virtual std::string full_path(const std::string& path) const = 0;
};

}  // namespace ambrelo
