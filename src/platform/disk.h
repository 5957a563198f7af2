#pragma once

#include <filesystem>
#include <fstream>

#include "runtime/file_system.h"
#include "runtime/log.h"

namespace ambrelo {

/// The folder "data" beside the program, or "share/ambrelo" for one that is installed in "bin".
std::string data_folder();
/// Where this user's saves, settings and log belong. An empty or relative XDG_DATA_HOME counts as unset.
std::string user_folder(const std::string& game);

class DiskFiles final : public FileSystem {
public:
    explicit DiskFiles(const std::filesystem::path& root) : root_(std::filesystem::absolute(root)) {}

    std::optional<bool> exists(const std::string& path) const override;
    FileRead read(const std::string& path, std::size_t limit) const override;
    std::optional<std::int64_t> modified(const std::string& path) const override;
    bool write(const std::string& path, std::string_view bytes) override;
    bool sync(const std::string& path) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& path) override;
    std::string full_path(const std::string& path) const override { return root_ / path; }

private:
    std::filesystem::path root_;
};

}  // namespace ambrelo
