#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "bake/files.h"

namespace ambrelo::bake {

struct PictureFile {
    std::string area;
    std::string name;
    std::string svg;

    /// Changes whenever the outcome of baking might.
    std::string fingerprint() const;
};

struct BakedPicture {
    nlohmann::json entry;                      ///< for the index
    std::map<std::string, std::string> tiles;  ///< PNG bytes by file name
};

BakedPicture bake_picture(const PictureFile& file);
/// The same by way of a folder of earlier outcomes, which any number of builds may share at once.
BakedPicture bake_picture(const PictureFile& file, const Path& cache);

}  // namespace ambrelo::bake
