#pragma once

#include "runtime/video.h"

namespace ambrelo {

/// How many lines of a view show the room's own colour over more than half their length: the flat band that a
/// backdrop leaves when it ends inside the view. Columns find it beside the backdrop, rows above or below it.
inline int bare_lines(const Image& view, Color background, bool rows) {
    const int lines = rows ? view.size.height : view.size.width, length = rows ? view.size.width : view.size.height;
    int bare = 0;
    for (int line = 0; line < lines; ++line) {
        int seen = 0;
        for (int along = 0; along < length; ++along) {
            const Pixel& pixel = rows ? view.at(along, line) : view.at(line, along);
            seen += pixel.r == background.r && pixel.g == background.g && pixel.b == background.b;
        }
        bare += 2 * seen > length;
    }
    return bare;
}

inline int bare_columns(const Image& view, Color background) { return bare_lines(view, background, false); }
inline int bare_rows(const Image& view, Color background) { return bare_lines(view, background, true); }

}  // namespace ambrelo
