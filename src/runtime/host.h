#pragma once

#include <cstdint>

namespace ambrelo {

class Assets;
class Audio;
class Clock;
class FileSystem;
class Log;
class Services;
class Video;

/// All that a game is handed from outside. The same host, seed and input give the same game.
struct Host {
    Assets& assets;
    Video& video;
    Audio& audio;
    FileSystem& files;
    Clock& clock;
    Services& services;
    Log& log;
    std::uint64_t seed = 0;
};

}  // namespace ambrelo
