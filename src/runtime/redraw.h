// Most of a frame is drawn just as the last one was. A painter that knows which drawings changed can paint again only
// the pixels that they touch, and leave the rest of its canvas as it stands.
#pragma once

#include <vector>

#include "runtime/surface.h"

namespace ambrelo {

/// One thing drawn on a canvas, with all that decides its pixels: two equal marks laid over the same pixels leave
/// the same pixels. Pictures are known by their tiles, which never change; surfaces and images by their address,
/// which a mark holds on to.
struct Mark {
    decltype(DrawCommand::what) what;
    const Tile* tile = nullptr;
    Transform place;
    Paint paint;
    Box bounds;  ///< all that it may touch

    /// The cheap fields first, for marks that differ mostly differ in where they lie.
    bool operator==(const Mark& other) const {
        return tile == other.tile && bounds == other.bounds && place == other.place && paint == other.paint &&
               what == other.what;
    }
};

/// The pixels of a canvas that differ from the last frame to this one, found by comparing what each draws, in order:
/// its changed regions, or dirty rectangles.
class Redraw {
public:
    /// Begins a frame on a canvas of this size.
    void start(Size canvas);
    /// In the order of drawing.
    void add(Mark mark) { marks_.push_back(std::move(mark)); }
    /// Something changed there, whatever is drawn.
    void add_changed(const Box& box);
    /// Boxes of whole pixels that do not overlap, outside which painting this frame would leave every pixel as the
    /// last left it; the whole canvas when there is no last frame to go by.
    const std::vector<Box>& finish();
    /// The canvas no longer shows the last frame.
    void forget() { known_ = false; }

private:
    /// Pairs up the marks of both frames in order, and counts the rest as changed.
    void compare();
    void change(const Box& bounds);

    Size canvas_;
    bool known_ = false;
    std::vector<Mark> last_, marks_;
    std::vector<Box> changed_;
};

/// Replaces boxes of whole pixels by fewer or more that cover just the same pixels and do not overlap.
void make_disjoint(std::vector<Box>& boxes);

}  // namespace ambrelo
