#include "platform/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <utility>

#include "platform/sdl.h"

namespace ambrelo {
namespace {

namespace fs = std::filesystem;

fs::path take_path(char* from_sdl, const std::string& failure) {
    return sdl::Owned<char, SDL_free>(sdl::need(from_sdl, failure)).get();
}

bool flush_to_disk(const fs::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    const bool flushed = fsync(file) == 0;
    return close(file) == 0 && flushed;
}

}  // namespace

std::string data_folder() {
    const fs::path program_folder = take_path(SDL_GetBasePath(), "Cannot find the game's folder");
    const fs::path built = program_folder / "data", installed = program_folder / ".." / "share" / "ambrelo";
    std::error_code ignored;
    return fs::is_directory(installed, ignored) && !fs::is_directory(built, ignored) ? installed : built;
}

std::string user_folder(const std::string& game) {
    // SDL gives up when more than the last few folders of the way are missing.
    std::error_code ignored;
    if (const char* data_home = SDL_getenv("XDG_DATA_HOME")) fs::create_directories(data_home, ignored);
    return take_path(SDL_GetPrefPath("", game.c_str()), "Cannot make a folder for the saves");
}

bool DiskFiles::exists(const std::string& path) const {
    std::error_code error;
    return fs::exists(root_ / path, error);
}

std::optional<std::string> DiskFiles::read(const std::string& path, std::size_t limit) const {
    std::error_code error;
    const auto length = fs::file_size(root_ / path, error);
    if (error || length > limit) return std::nullopt;
    std::string bytes(length, '\0');
    if (!std::ifstream(root_ / path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool DiskFiles::write(const std::string& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories((root_ / path).parent_path(), error);
    std::ofstream file(root_ / path, std::ios::binary);
    file << bytes;
    file.close();
    return file.good();
}

bool DiskFiles::sync(const std::string& path) { return flush_to_disk(root_ / path); }

bool DiskFiles::rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(root_ / from, root_ / to, error);
    if (error) return false;
    // The new name is the folder's business. It holds even on file systems that cannot flush a folder.
    flush_to_disk((root_ / to).parent_path());
    return true;
}

bool DiskFiles::remove(const std::string& path) {
    std::error_code error;
    return fs::remove(root_ / path, error);
}

}  // namespace ambrelo
