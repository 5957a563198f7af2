#pragma once

#include <memory>
#include <string>

#include "runtime/video.h"

namespace ambrelo {

class Window;

/// Draws with the graphics card where there is a real one, else with the processor. The environment variable
/// AMBRELO_RENDERER, "software" or "opengl", decides otherwise. `data` is the folder that holds "fonts".
std::unique_ptr<Video> make_video(Window& window, const std::string& data);

/// Draws with the processor, on a make-believe display that shows nothing.
std::unique_ptr<Video> make_windowless_video(Size display, const std::string& data);

}  // namespace ambrelo
