/*
 * Gives a test its own folder under the system's temporary directory and deletes it with
 * everything in it at the end of its scope. Files written through it get their parent folders made
 * first.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "runtime/error.h"

namespace ambrelo {

/// A fresh folder that goes away with its owner.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "ambrelo-XXXXXX";
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and
        // pattern then holds the real name.
        if (!mkdtemp(pattern.data())) throw Fatal("cannot make " + pattern);
        path_ = pattern;
    }
    // Two copies would delete the same folder, the first while the second still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // Passing an error code keeps remove_all from throwing for a file it cannot delete, since
        // an exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    void write(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path path_;
};

}  // namespace ambrelo
