/*
 * Reads and lists files, and keeps the data folder in step with a bake. `write` and `copy` both go
 * through `prepare`, which enters the name in `wanted_` before anything is compared, so a file
 * that is already up to date counts as wanted too. `sweep` deletes the files outside that set and
 * therefore belongs after the last write, copy or keep.
 */
#include "bake/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "runtime/error.h"

namespace ambrelo::bake {

namespace fs = std::filesystem;

std::string read_file(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Fatal("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<Path> files_in(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(extension)) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

Output::Output(Path root) : root_(std::move(root)) {
    // Sweeping deletes whatever it does not know, so it must never be pointed at somebody's own files.
    const Path mark = ".baked";
    if (fs::exists(root_) && !fs::is_empty(root_) && !fs::exists(root_ / mark)) {
        throw Fatal(root_.string() + " is neither empty nor an earlier bake");
    }
    // Going through `write` makes the mark itself wanted; were it swept, the next bake would
    // refuse the folder.
    write(mark, "");
}

Path Output::prepare(const Path& name) {
    keep(name);
    Path path = root_ / name;
    fs::create_directories(path.parent_path());
    return path;
}

void Output::write(const Path& name, std::string_view bytes) {
    const Path path = prepare(name);
    if (fs::exists(path) && fs::file_size(path) == bytes.size() && read_file(path) == bytes) return;
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes).flush()) throw Fatal("cannot write " + path.string());
}

bool Output::copy(const Path& source, const Path& name) {
    const Path path = prepare(name);
    const auto written = fs::last_write_time(source);
    if (fs::exists(path) && fs::last_write_time(path) == written && fs::file_size(path) == fs::file_size(source)) {
        return false;
    }
    fs::copy_file(source, path, fs::copy_options::overwrite_existing);
    // Gives the copy the time of its source, which the next bake compares along with the size.
    fs::last_write_time(path, written);
    return true;
}

void Output::sweep() const {
    // Every path ends with the empty extension, so this lists all files.
    for (const Path& file : files_in(root_, "")) {
        if (!wanted_.contains(file)) fs::remove(file);
    }
}

}  // namespace ambrelo::bake
