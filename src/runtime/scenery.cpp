#include "runtime/scenery.h"

#include "runtime/room.h"

namespace ambrelo {
namespace {
constexpr double usual_period = 120;
constexpr double golden_angle = 2.39996;
// Anything larger is too dear to filter on every frame, and moves by whole pixels.
constexpr double largest_gliding_area = 400 * 400;
}  // namespace

void Scenery::create() {
    const auto given = [&](std::string_view name) { return placement()->properties.number(name); };
    sway_ = given("sway").value_or(0);
    flicker_ = given("flicker").value_or(0);
    spin_ = given("spin").value_or(0);
    wander_ = {given("drift").value_or(0), given("bob").value_or(0)};
    period_ = std::max(1.0, given("period").value_or(usual_period));
    // Neighbours must not move in step, while pictures put on the same spot belong together.
    phase_ = (x + 3 * y) * golden_angle;
}

void Scenery::draw(Canvas& canvas) {
    if (!sprite()) return;
    const double turn = phase_ + 2 * pi * static_cast<double>(age_) / period_;
    Look now = look();
    if (sway_ != 0 || spin_ != 0) now.angle += sway_ * std::sin(turn) + spin_ * static_cast<double>(age_);
    if (flicker_ != 0) now.alpha *= 1 - flicker_ * (0.5 + 0.3 * std::sin(turn) + 0.2 * std::sin(2.7 * turn));
    if (wander_ == Vec2{}) return draw_self(canvas, position(), now);

    const Vec2 at = position() + Vec2{wander_.x * std::cos(turn), wander_.y * std::sin(turn)};
    const Box& box = sprite()->box;
    if (sprite()->skeleton || box.width() * box.height() > largest_gliding_area) return draw_self(canvas, at, now);
    canvas.piece(sprite()->frame(image_index), Transform::place(at, now.scale, now.angle),
                 {now.color, now.alpha, now.blend});
}

}  // namespace ambrelo
