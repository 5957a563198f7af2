// Turns the assets folder into the data folder that the game reads.
#pragma once

#include <string>
#include <vector>

#include "bake/files.h"

namespace ambrelo::bake {

struct Options {
    Path assets;
    Path data;
    Path fonts;  ///< where the system keeps Vollkorn; none are copied when empty
    Path cache;  ///< not used when empty
    unsigned jobs = 1;
};

struct Report {
    int pictures_baked = 0;
    std::vector<std::string> errors;  ///< each begins with the file at fault
};

/// Does only what has changed, removes what is stale, and goes on past a bad file to find the others.
Report bake(const Options& options);

}  // namespace ambrelo::bake
