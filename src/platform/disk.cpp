#include "platform/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <thread>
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

// A new folder is the business of the one it stands in, as a new name is, if its files are to be found after a power cut.
void make_folders(const fs::path& folder) {
    std::error_code error;
    if (fs::is_directory(folder, error) || folder == folder.parent_path()) return;
    make_folders(folder.parent_path());
    if (fs::create_directory(folder, error)) flush_to_disk(folder.parent_path());
}

bool is_missing(int error) { return error == ENOENT || error == ENOTDIR; }

FileRead unreadable(int error) { return {FileRead::Outcome::unreadable, {}, std::strerror(error)}; }

FileRead read_once(const fs::path& path, std::size_t limit) {
    // Not blocking, for a pipe in a file's place would wait for a writer for ever.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) return is_missing(errno) ? FileRead{} : unreadable(errno);
    FileRead result{FileRead::Outcome::read};
    struct stat about {};
    if (fstat(file, &about) != 0) {
        result = unreadable(errno);
    } else if (!S_ISREG(about.st_mode)) {
        result = {FileRead::Outcome::unreadable, {}, "not a file"};
    } else if (static_cast<std::uintmax_t>(about.st_size) > limit) {
        result.outcome = FileRead::Outcome::too_long;
    } else {
        result.bytes.resize(about.st_size);
        for (std::size_t done = 0; done < result.bytes.size();) {
            const ssize_t got = ::read(file, result.bytes.data() + done, result.bytes.size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                result = got < 0 ? unreadable(errno) : FileRead{FileRead::Outcome::unreadable, {}, "it shrank"};
                break;
            }
            done += got;
        }
    }
    close(file);
    return result;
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
    if (const char* data_home = SDL_getenv("XDG_DATA_HOME")) {
        // Else SDL would put the saves in the root folder, or wherever the game was started from.
        if (!fs::path(data_home).is_absolute()) unsetenv("XDG_DATA_HOME");
        else fs::create_directories(data_home, ignored);
    }
    return take_path(SDL_GetPrefPath("", game.c_str()), "Cannot make a folder for the saves");
}

std::optional<bool> DiskFiles::exists(const std::string& path) const {
    struct stat about {};
    if (stat((root_ / path).c_str(), &about) == 0) return true;
    return is_missing(errno) ? std::optional(false) : std::nullopt;
}

FileRead DiskFiles::read(const std::string& path, std::size_t limit) const {
    // A busy system, or a folder on the network, may well answer the next time.
    constexpr int attempts = 3;
    constexpr auto pause = std::chrono::milliseconds(50);
    FileRead result = read_once(root_ / path, limit);
    for (int attempt = 1; attempt < attempts && result.outcome == FileRead::Outcome::unreadable; ++attempt) {
        std::this_thread::sleep_for(pause * attempt);
        result = read_once(root_ / path, limit);
    }
    return result;
}

std::optional<std::int64_t> DiskFiles::modified(const std::string& path) const {
    struct stat about {};
    if (stat((root_ / path).c_str(), &about) != 0) return std::nullopt;
    return std::int64_t{about.st_mtim.tv_sec} * 1'000'000'000 + about.st_mtim.tv_nsec;
}

bool DiskFiles::write(const std::string& path, std::string_view bytes) {
    make_folders((root_ / path).parent_path());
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
    fs::remove(root_ / path, error);
    return !error;
}

}  // namespace ambrelo
