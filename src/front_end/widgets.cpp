/*
 * Draws labels and buttons in the room or on the GUI and runs what a button does. A widget has
 * both draw calls but paints in just one, picked by on_gui_, and is moved into view right before.
 * A press on a TextButton sets an alarm, which then runs the plan's action.
 */
#include "front_end/widgets.h"

#include "core/sound.h"

namespace ambrelo {

void play_menu_click(Game& game) {
    if (game.sounds.sound_is_ready("snd_menu_click")) game.sounds.sound_start("snd_menu_click", false);
}

Action leads_to(std::string_view room) {
    return [room](Game& game) { game.go_to_room(room); };
}

void Widget::draw(Canvas& canvas) {
    if (on_gui_) return;
    keep_in_view();
    paint(canvas);
}

void Widget::draw_gui(Canvas& canvas) {
    if (!on_gui_) return;
    keep_in_view();
    paint(canvas);
}

Box Widget::frame() const { return on_gui_ ? Box::at({}, game().screen.gui_size.extent()) : game().screen.view; }

void Label::create() {
    if (!text_key.empty()) text = game().scr_translate(text_key);
}

void Label::keep_in_view() {
    // The first call keeps the place and wrap width as given. Later frames reckon from these, so
    // shifts do not add up, and a change made to x from outside is overwritten.
    if (!home_) {
        home_ = position();
        wrap_width_ = style.wrap_width;
    }
    const Box seen = frame();
    const Box room{seen.left + text_margin, seen.top, seen.right - text_margin, seen.bottom};
    if (wrap_width_ > 0) style.wrap_width = std::min(wrap_width_, static_cast<int>(room.width()));
    const double width = text_size().x;
    const auto left_at = [&](double x) {
        switch (style.horizontal) {
            case Align::start: return x;
            case Align::centre: return x - width / 2;
            case Align::end: return x - width;
        }
        return x;
    };
    const double left = left_at(home_->x);
    // With a room from 24 to 1000, a left edge at 10 shifts by 14, and a text from 900 to 1050
    // shifts by -50.
    const double shift = left < room.left ? room.left - left : std::min(0.0, room.right - (left + width));
    // Wider than the whole picture, it stays where it was put.
    x = width > room.width() ? home_->x : home_->x + shift;
}

void TextButton::create() {
    if (plan_.offered && !plan_.offered(game())) return destroy();
    Label::create();
    // Measuring needs the text, so this follows Label::create.
    if (!on_gui_) set_shape(Shape(press_box({}, text_size())));
}

void TextButton::global_left_pressed() {
    if (!box().contains(pointer())) return;
    if (plan_.click == Click::at_press) click();
    down = true;
    delay_.set(5);
}

void TextButton::paint(Canvas& canvas) {
    if (down && !on_gui_) game().log("HEHEHE!");
    style.alpha = button_alpha(down);
    Label::paint(canvas);
}

// Only the screens over a level are on the GUI, and a level has a click of its own.
void TextButton::click() { on_gui_ ? play_click(game()) : play_menu_click(game()); }

void TextButton::act() {
    if (plan_.click == Click::with_action) click();
    plan_.action(game());
}

}  // namespace ambrelo
