// Ownership of SDL's things. For this folder's .cpp files, so that nobody else needs SDL's headers.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "runtime/error.h"
#include "runtime/video.h"

namespace ambrelo::sdl {

template <auto release>
struct Releases {
    void operator()(auto* resource) const { release(resource); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releases<release>>;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] inline void fail(const std::string& what) { throw Fatal(what + ": " + SDL_GetError()); }

template <class T>
T* need(T* made, const std::string& what) {
    if (!made) fail(what);
    return made;
}

/// SDL counts these, so each user holds its own.
class Subsystem {
public:
    Subsystem(Uint32 which, const std::string& failure) : which_(which) {
        if (SDL_InitSubSystem(which) != 0) fail(failure);
    }
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() { SDL_QuitSubSystem(which_); }

private:
    Uint32 which_;
};

/// Shares the image's pixels, for reading only.
inline Surface view_of(const Image& image) {
    const auto [width, height] = image.size;
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.pixels.data()), width, height, 32,
                                                      width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace ambrelo::sdl
