// Drawing without a graphics card. SDL's own software renderer snaps turned and scaled pictures to whole pixels, which
// makes a cut-out figure shiver and gape at its joints.
#pragma once

#include "platform/brush.h"

namespace ambrelo {

/// Both cover the pixels whose centres lie inside, so that neighbouring tiles neither gape nor overlap.
void fill_box(const Canvas& canvas, const Box& box, const Paint& paint);
void draw_bitmap(const Canvas& canvas, const Bitmap& bitmap, const Transform& placement, const Paint& paint);
/// Only those pixels inside `part`, a box of whole pixels, each as it would be without it. `lanes` as for a brush.
void draw_bitmap(const Canvas& canvas, const Bitmap& bitmap, const Transform& placement, const Paint& paint,
                 const Box& part, int lanes = Brush::widest());

}  // namespace ambrelo
