/*
 * Records drawing as lists of commands instead of painting at once. Open surfaces form a stack:
 * `begin_surface` pushes one, drawing goes to the top one, and `end_surface` pops it and hands it
 * out as a shared constant. The drawing methods turn their arguments into a mark with a transform
 * and pass it to `add`, which applies the layer's offset, parallax and blend. A surface must be
 * open before anything is drawn, since `add` and `view` read the top of the stack.
 */
#include "runtime/canvas.h"

#include "runtime/animator.h"
#include "runtime/assets.h"

namespace ambrelo {
namespace {

// Gives the near edge of something `extent` long: for `at` 100 and `extent` 40 that is 100, 80 or
// 60.
double aligned(double at, double extent, Align align) {
    return align == Align::start ? at : align == Align::centre ? at - extent / 2 : at - extent;
}

}  // namespace

void Canvas::begin_surface(const Box& view, Color background, Vec2 parallax_origin) {
    open_.push_back({view, background, parallax_origin});
    // Reserving room for the longest list finished so far spares later surfaces most regrowth.
    open_.back().commands.reserve(most_commands_);
}

SurfaceRef Canvas::end_surface() {
    auto finished = std::make_shared<const Surface>(std::move(open_.back()));
    open_.pop_back();
    most_commands_ = std::max(most_commands_, finished->commands.size());
    return finished;
}

void Canvas::add(DrawCommand command) {
    // What cannot be seen is dropped: alpha within tolerance of 0, or a scale of 0 in either
    // direction. A mirrored command has a negative determinant and stays.
    if (!above(command.paint.alpha, 0) || command.place.determinant() == 0) return;
    command.paint.alpha = std::min(command.paint.alpha, 1.0);
    // Normal stands for "not specified" here, so a command cannot ask for normal while the canvas
    // is set to another blend.
    if (command.paint.blend == Blend::normal) command.paint.blend = blend;
    // The offset acts last and is not scaled: a command at x 10 with scale 2 and an offset of 5
    // ends up at x 15.
    command.place = Transform::move(offset) * command.place;
    command.parallax = parallax;
    open_.back().commands.push_back(std::move(command));
}

void Canvas::sprite(const Sprite& sprite, double frame, Vec2 at, const Look& look) {
    const Transform place = Transform::place(at, look.scale, look.angle);
    const Paint paint{look.color, look.alpha, look.blend};
    if (!sprite.skeleton) return add({mark::Picture{&sprite.frame(frame), look.silhouette}, place, paint});
    // A new animator for each call, so no animation state carries over from one call to the next.
    Animator animator;
    animator.bind(*sprite.skeleton);
    animator.draw(*this, frame, place, paint);
}

void Canvas::sprite(std::string_view name, double frame, Vec2 at, const Look& look) {
    sprite(assets_.sprite(name), frame, at, look);
}

void Canvas::piece(const Frame& frame, const Transform& place, const Paint& paint) {
    add({.what = mark::Picture{&frame}, .place = place, .paint = paint, .snap = false});
}

void Canvas::dissolving(const Frame& frame, Vec2 at, const Dissolve& dissolve) {
    if (below(dissolve.amount, 1)) add({mark::Dissolving{&frame, dissolve}, Transform::move(at)});
}

void Canvas::text(std::string_view text, Vec2 at, const TextStyle& style) {
    const double spacing = typesetter_.line_spacing(style) * style.scale;
    // Half of what a line's height exceeds its spacing by. With height 40 and spacing 30, each
    // line starts 5 above its slot, which centres it there.
    const double overhang = (typesetter_.line_height(style.font) * style.scale - spacing) / 2;
    const std::vector<TextLine>& lines = typesetter_.lines(text, style);
    // The block is aligned vertically as a whole, while each line is aligned horizontally by its
    // own width.
    double top = aligned(at.y, spacing * static_cast<double>(lines.size()), style.vertical);
    for (const TextLine& line : lines) {
        const Vec2 corner{aligned(at.x, line.width * style.scale, style.horizontal), top - overhang};
        // An empty line adds no command but still takes up its spacing.
        if (line.width > 0) {
            add({mark::Text{style.font, line.text}, Transform::place(corner, {style.scale, style.scale}),
                 Paint{style.color, style.alpha}});
        }
        top += spacing;
    }
}

void Canvas::rounded_rectangle(const Box& box, Vec2 corner_radii, const Paint& paint) {
    add({mark::Fill{box.size(), corner_radii}, Transform::move(box.corner()), paint});
}

void Canvas::surface(const SurfaceRef& surface, const Box& box, const Paint& paint) {
    // The scale is the box over the surface's own size: a surface 100 wide in a box 200 wide is
    // drawn at scale 2.
    const Size size = surface->size();
    add({surface, Transform::place(box.corner(), {box.width() / size.width, box.height() / size.height}), paint});
}

void Canvas::image(std::shared_ptr<const Image> image, Vec2 at) { add({std::move(image), Transform::move(at)}); }

}  // namespace ambrelo
