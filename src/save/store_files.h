// A store on disk: one line with the format's version and a checksum, then the store as JSON.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "save/store.h"

namespace ambrelo {

class FileSystem;
class Log;

/// Each kind of store has shapes of its own that the game relies on.
enum class StoreKind { settings, global, level };

std::string encode_store(const Store& store);
/// Nothing when the bytes are cut short, changed, or of the wrong shapes.
std::optional<Store> decode_store(std::string_view bytes, StoreKind kind);

class StoreFiles {
public:
    StoreFiles(FileSystem& files, Log& log) : files_(files), log_(log) {}

    /// Whatever happens on the way, the file is afterwards the old store or the new one. A failure is logged.
    bool map_save_encrypted(const Store& map, const std::string& path);
    /// Nothing when the file is missing. A damaged one is logged, put aside under another name, and counts as missing.
    /// One that cannot be read throws `Fatal`, which names it.
    std::optional<Store> map_load_encrypted(const std::string& path, StoreKind kind);
    void remove(const std::string& path);
    /// When the file was written, in a measure that only grows.
    std::optional<std::int64_t> modified(const std::string& path) const;
    /// True once, after the first write that failed.
    bool first_failure_untold();

private:
    enum class Failures { none, untold, told };

    bool put_aside(const std::string& path);

    FileSystem& files_;
    Log& log_;
    std::set<std::string> damaged_in_place_;
    Failures failed_writes_ = Failures::none;
};

}  // namespace ambrelo
