#include "play/tap_icon.h"

#include "play/inventory.h"

namespace ambrelo {
namespace {

constexpr double first_scale = 0.4, growth = 0.1, icon_alpha = 0.55;
constexpr int press_delay = 3;
constexpr Color pressed_tint{61, 100, 75};

std::string_view icon_for(CursorPicture picture) {
    switch (picture) {
        case CursorPicture::take:
        case CursorPicture::press: return "spr_interact_icon";
        case CursorPicture::talk: return "spr_talk_to_icon";
        case CursorPicture::go_to: return "spr_go_to_icon";
        case CursorPicture::zoom: return "spr_zoom_icon";
        default: return "spr_investigate_icon";
    }
}

}  // namespace

void TapIcon::create() {
    alpha = icon_alpha;
    set_scale(first_scale);
    follow(*parent_object_id);
    choose_picture(*parent_object_id);
}

// One whose hotspot is gone stays where it was, unseen, until the room ends; a tap on it does nothing.
void TapIcon::step() {
    set_scale(std::min(1.0, xscale + growth));
    const Hotspot* hotspot = parent_object_id.get();
    if (!hotspot) return;
    follow(*hotspot);
    choose_picture(*hotspot);
}

void TapIcon::choose_picture(const Hotspot& hotspot) {
    set_sprite(flags().g_selected_item == Item::none ? icon_for(hotspot.cursor_to_use) : "spr_use_on_item_icon_2");
}

void TapIcon::draw(Canvas& canvas) {
    if (!parent_object_id) return;
    follow(*parent_object_id);
    color = finger_down ? pressed_tint : white;
    draw_self(canvas);
}

void obj_mobile_interact_icon::left_pressed() {
    // The same tap starts a walk. If she is there already, the walk's end empties her hand before the icon acts.
    if (flags().g_selected_item != Item::none) item_at_press = flags().g_selected_item;
    finger_down = true;
    press.set(press_delay);
}

void obj_mobile_interact_icon::act() {
    Hotspot* hotspot = parent_object_id.get();
    if (!hotspot) return;
    if (has_item(game(), item_at_press)) flags().g_selected_item = item_at_press;
    hotspot->press_through(*this);
    destroy();
}

void scr_mobile_interact_icon(Hotspot& hotspot) {
    if (!hotspot.wants_icon()) return remove_icon(hotspot.interact_icon_inst);
    if (hotspot.interact_icon_inst) return;
    hotspot.interact_icon_inst =
        hotspot.game().create<obj_mobile_interact_icon>({}, hotspot.mobile_icon_depth, hotspot);
}

void remove_icon(std::optional<Handle<>>& icon) {
    if (icon) icon->destroy();
    icon.reset();
}

}  // namespace ambrelo
