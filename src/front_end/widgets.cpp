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
    if (!on_gui_) paint(canvas);
}

void Widget::draw_gui(Canvas& canvas) {
    if (on_gui_) paint(canvas);
}

void Label::create() {
    if (!text_key.empty()) text = game().scr_translate(text_key);
}

void TextButton::create() {
    if (plan_.offered && !plan_.offered(game())) return destroy();
    Label::create();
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
