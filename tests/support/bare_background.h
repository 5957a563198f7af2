#pragma once

#include "runtime/video.h"

namespace ambrelo {

/// How many columns of a view show the room's own colour in more than half their rows: the flat band that a backdrop
/// leaves when it ends inside the view.
inline int bare_columns(const Image& view, Color background) {
    int bare = 0;
    for (int x = 0; x < view.size.width; ++x) {
        int rows = 0;
        for (int y = 0; y < view.size.height; ++y) {
            const Pixel& pixel = view.at(x, y);
            rows += pixel.r == background.r && pixel.g == background.g && pixel.b == background.b;
        }
        bare += 2 * rows > view.size.height;
    }
    return bare;
}

}  // namespace ambrelo
