/*
 * Decides when a hotspot can be acted on and carries a press through to its click. Each step works
 * out whether Aveth is within reach; in a walking room on mobile this shows or removes the tap
 * icon, and on the desktop it gates direct presses. Both ways meet in left_pressed, which asks the
 * gate, runs the click and, if the gate is still open, acknowledges the press. A tap icon comes in
 * through press_through, which holds the gate open.
 */
#include "play/hotspot.h"

#include "core/instances.h"
#include "core/overlays.h"
#include "core/sound.h"
#include "play/conversation.h"
#include "play/globe.h"
#include "play/hud.h"
#include "play/inventory.h"
#include "play/player_control.h"
#include "play/tap_icon.h"

namespace ambrelo {
namespace {

// A kind without a row here would leave cursor_to_use as it was, so a new CursorKind needs one.
constexpr std::pair<CursorKind, CursorPicture> cursor_pictures[] = {
    {CursorKind::arrow, CursorPicture::arrow},
    {CursorKind::take, CursorPicture::take},
    {CursorKind::press, CursorPicture::press},
    {CursorKind::up, CursorPicture::up},
    {CursorKind::down, CursorPicture::down},
    {CursorKind::zoom, CursorPicture::zoom},
    {CursorKind::look, CursorPicture::look},
    {CursorKind::go_to, CursorPicture::go_to},
    {CursorKind::talk, CursorPicture::talk},
    {CursorKind::right, CursorPicture::right},
    {CursorKind::left, CursorPicture::left},
    {CursorKind::up_right, CursorPicture::up_right},
    {CursorKind::up_left, CursorPicture::up_left},
    {CursorKind::down_left, CursorPicture::down_left},
    {CursorKind::down_right, CursorPicture::down_right},
};

constexpr int easy = 0;

}  // namespace

void obj_highlight_obj_parent::step() {
    const bool space_held = game().input().held(Key::space);
    // The old flag is tested too, so that one more pass after the release can clear it.
    if (!space_held && !space_is_pressed) return;
    if (saves().scr_get_savefile_global("difficulty") != easy) return;
    space_is_pressed = space_held && highlight_enabled;
    if (space_is_pressed) game().log("space is pressed");
}

void obj_highlight_obj_parent::draw(Canvas& canvas) {
    if (!space_is_pressed || !highlight_enabled) return draw_self(canvas);
    current_red = std::lerp(current_red, target_red, 0.2);
    // The lerp covers a fifth of the remaining way at each draw and only creeps up on its target,
    // so 5 counts as arrival. From 255 the red goes to 228, then 206, and turns back after 15
    // draws.
    if (std::abs(current_red - target_red) <= 5) target_red = target_red == end_red ? start_red : end_red;

    const auto red = static_cast<std::uint8_t>(current_red);
    Look pulsing = look();
    pulsing.color = {red, 255, red};
    if (highlight_black_mode) {
        // Here red 255 gives a green of 16 and red 120 gives 50. As red stays between those two,
        // the value fits its byte.
        pulsing.color = {0, static_cast<std::uint8_t>((320 - red) / 4), 0};
        pulsing.alpha = 1;
        pulsing.silhouette = true;
    }
    draw_self(canvas, position(), pulsing);
}

void obj_parent_item::create() {
    mobile_icon_depth = depth - 1;
    if (!placement()) return;
    mobile_icon_depth = static_cast<int>(placement()->properties.number("icon_depth").value_or(mobile_icon_depth));
    const Vec2 centre = sprite() ? Vec2{} : placement()->shape.bounds().centre();
    mobile_icon_x_offset = placement()->properties.number("icon_x").value_or(centre.x);
    mobile_icon_y_offset = placement()->properties.number("icon_y").value_or(centre.y);
}

void obj_parent_item::step() {
    const auto* body = aveth(game());
    // Worked out before the icon is handled, because wants_icon reads it. Without Aveth in a
    // walking room, nothing is within reach.
    player_can_reach = game().in_first_person() || (body && below(distance_to(*body), interact_distance));

    if (!scr_mobile_mode_check(game()) || game().in_first_person()) {
        if (pointer_on_bar(game())) player_can_reach = false;
    } else if (!mobile_disable) {
        game().get_room_type() == RoomType::globe ? scr_mobile_interact_globe_icon(*this)
                                                  : scr_mobile_interact_icon(*this);
    }
    obj_highlight_obj_parent::step();
}

void obj_parent_item::left_pressed() {
    if (scr_can_player_interact()) click();
    // Asked again: the click may have closed the view that let it through.
    if (scr_can_player_interact()) acknowledge_press();
}

bool obj_parent_item::scr_can_player_interact() const {
    if (override_interact) return true;
    // A close-up that waits for the room to fade in has not frozen it yet, and must not put all of it within reach.
    if (flags().g_first_person_view && game().exists<obj_fade_out>()) return false;
    const bool touch = scr_mobile_mode_check(game());
    // In the first-person view neither reach nor active counts, only that the pointer is off the
    // bar. In a walking room on mobile this fails and so does the last line, which leaves
    // press_through as the only way in.
    if (flags().g_first_person_view || (!touch && player_can_reach && active && flags().g_gui_enabled)) {
        return !pointer_on_bar(game());
    }
    return touch && game().in_first_person();
}

void obj_parent_item::press_through(Instance& icon) {
    // Held over the whole of left_pressed, which asks the gate twice.
    override_interact = true;
    current_interact_icon = icon;
    left_pressed();
    override_interact = false;
    // The handles are forgotten, not the icons destroyed: that is left to the caller. While the
    // hotspot still wants an icon, its next step can then make a new one.
    interact_icon_inst.reset();
    interact_icon_inst2.reset();
}

void obj_parent_item::acknowledge_press() {
    play_click(game());
    game().destroy(any<obj_mouse_click_parent>);
    // A press in the bar's band neither turns Aveth nor empties her hand.
    if (game().gui_pointer().y <= bar_band) return;
    auto* body = aveth(game());
    if (body && current_interact_icon && !flags().g_first_person_view) body->face(current_interact_icon->x);
    if (scr_mobile_mode_check(game())) flags().g_selected_item = Item::none;
}

void obj_parent_item::scr_item_cursor_to_use_set(CursorKind kind) {
    for (const auto& [listed, picture] : cursor_pictures) {
        if (listed == kind) cursor_to_use = picture;
    }
}

void obj_parent_item::set_usable(bool usable) {
    set_collision(*this, usable);
    allow_icon(usable);
}

void obj_parent_item::allow_icon(bool allowed) {
    mobile_disable = !allowed;
    if (!allowed) scr_mobile_destroy_item_icon();
}

void obj_parent_item::scr_mobile_destroy_item_icon() {
    // Two questions: was an icon made, and does it still live? The handle of a dead icon is kept,
    // and so still holds back a replacement.
    if (!interact_icon_inst || !*interact_icon_inst) return;
    interact_icon_inst->destroy();
    interact_icon_inst.reset();
}

// Asks once, at the call. With no onboarding in progress it allows the icon, even if it was
// disabled before.
void obj_parent_item::scr_disable_if_onboarding_in_progress() { allow_icon(!scr_onboarding_in_progress_check(game())); }

bool obj_parent_item::wants_icon() const {
    return player_can_reach && active && flags().g_gui_enabled && !scr_conversation_check(game());
}

}  // namespace ambrelo
