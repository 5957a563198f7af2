// An opaque picture drawn at two or four times its size, as one baked coarsely is wherever its room puts it, is
// stretched once into a texture of its drawn size and then laid as it stands: the same pixels, where the renderer
// stretches alike from any whole pixel, for a fraction of the work. A far backdrop in a zoomed room's view is most of
// what this holds, and the textures alive are kept within a bound.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/video.h"

namespace ambrelo {

/// The textures of pictures stretched once, one for each picture file, and no more pixels of them than the bound.
class StretchedCache {
public:
    /// Pixels of stretched textures alive at once: those of a far backdrop in a zoomed room's view, and not many more.
    static constexpr long most_pixels = 3'000'000;

    explicit StretchedCache(Video& video) : video_(video) {}

    /// A new screen is being painted: it may make one stretched texture.
    void start_screen() { ++screen_; }
    /// What to draw in place of a picture's texture, of so many pixels, so placed, moved by whole pixels alone; none
    /// where nothing serves. Making one draws on it, and then aims the video at `target` again.
    Texture* stretched(const std::string& file, Texture& texture, Size pixels, const Transform& place, Texture& target);
    /// Lets go of what was made of a file.
    void forget(const std::string& file);
    /// Lets go of them all, as when the video has thrown its textures away.
    void clear();
    long pixels() const { return pixels_; }

private:
    struct Stretched {
        std::string file;
        std::unique_ptr<Texture> texture;
        Vec2 by;
        long pixels = 0;
        long drawn = 0;  ///< the screen last painted with it
    };

    /// Lets go of the one drawn longest ago, if no screen drew it lately; whether it did.
    bool forget_oldest();

    Video& video_;
    /// In the order they were made.
    std::vector<Stretched> stretched_;
    long pixels_ = 0;
    long screen_ = 0;
    long last_made_ = -1;  ///< the screen that last made one
};

}  // namespace ambrelo
