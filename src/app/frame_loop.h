#pragma once

namespace ambrelo {

class Window;
class World;

/// Plays the world in the window, at the world's frame rate, until it is over.
void run_frame_loop(World& world, Window& window);

}  // namespace ambrelo
