#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ambrelo::bake {

using Path = std::filesystem::path;

std::string read_file(const Path& path);
/// Every file with this extension in a folder and below it, sorted. A folder that does not exist is empty.
std::vector<Path> files_in(const Path& folder, std::string_view extension);

/// The data folder being built. What has not been written or kept by the time of `sweep` is stale.
class Output {
public:
    explicit Output(Path root);

    const Path& root() const { return root_; }
    /// Leaves the file untouched when it already holds these bytes.
    void write(const Path& name, std::string_view bytes);
    /// False when the copy was up to date.
    bool copy(const Path& source, const Path& name);
    void keep(const Path& name) { wanted_.insert(root_ / name); }
    void sweep() const;

private:
    Path prepare(const Path& name);

    Path root_;
    std::set<Path> wanted_;
};

}  // namespace ambrelo::bake
