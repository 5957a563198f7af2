/*
 * Turns a press into a marker at the pointer, under three schemes: normal walking, riddle rooms
 * and the run on the spot. A controller first checks whether the press may count, then replaces
 * the last marker of its kind. On creation a marker also clears the texts on screen or sets them
 * to vanish later. The normal and riddle controllers remove their markers by alarm, while the
 * static marker destroys itself once it is near her.
 */
#include "play/walk_controllers.h"

#include "core/instances.h"
#include "play/conversation.h"
#include "play/hud.h"
#include "play/inventory.h"
#include "play/player_control.h"
#include "play/speech.h"

namespace ambrelo {
namespace {

constexpr int text_life_after_hotspot_press = 250;
constexpr int riddle_marker_life = 3;
constexpr double static_run_arrival = 20;

}  // namespace

void obj_mouse_click_parent::create() {
    set_sprite("spr_mouse_click");
    visible = scr_mobile_mode_check(game());
}

void obj_mouse_click::create() {
    obj_mouse_click_parent::create();
    game().destroy(any<obj_text>);
    scr_event_run_step(*this);
}

void obj_mouse_click::step() {
    if (!flags().g_gui_enabled) visible = false;
}

// A refused marker goes before it touches a text. On an item the texts are set to vanish after 250
// frames, even those that are not removable, while a press elsewhere destroys the removable ones
// at once.
void obj_mouse_click_riddle::create() {
    obj_mouse_click_parent::create();
    if (marker_is_refused(*this)) return destroy();
    const bool on_hotspot = scr_instance_meeting_obj(*this, any<obj_parent_item>) != nullptr;
    for (auto* text : game().all<obj_text>()) {
        if (on_hotspot) {
            text->vanish.set(text_life_after_hotspot_press);
        } else if (text->removable) {
            text->destroy();
        }
    }
}

void obj_mouse_click_static::create() {
    obj_mouse_click_parent::create();
    game().destroy(any<obj_text>);
}

void obj_mouse_click_static::step() {
    const auto* body = aveth(game());
    if (!body || body->state != player_state::static_run || body->hspeed != 0) return;
    // The target box sits at the marker's own y, so her height plays no part in the distance.
    if (at_most(bounds().gap_to(Box::at({body->x, y}, {})), static_run_arrival)) return destroy();
    x += sign(body->x - x) * body->player_speed;
}

bool WalkController::has_press() const {
    return game().input().left_pressed && walk_input_enabled(game()) && !scr_conversation_check(game());
}

bool WalkController::cursor_walks() const {
    return flags().g_cursor_state == CursorState::room || flags().g_cursor_state == CursorState::item;
}

bool WalkController::press_is_on_bar() const {
    // In mobile mode the bar keeps its presses whatever the cursor state; otherwise it does so
    // just while the cursor is in the item state.
    return (scr_mobile_mode_check(game()) || flags().g_cursor_state == CursorState::item) && pointer_on_bar(game());
}

bool WalkController::press_is_on_popup() const {
    const auto* popup = game().first<AchievementPopup>();
    return scr_mobile_mode_check(game()) && popup && popup->current_state == AchievementPopup::fully_shown &&
           Box::around(popup->position(), popup->sprite_size()).contains(game().gui_pointer());
}

void obj_normal_movement_mouse_controller::begin_step() {
    if (!has_press() || !flags().g_cursor_enabled || !cursor_walks() || press_is_on_bar() || press_is_on_popup())
        return;
    game().log("obj_normal_movement_mouse_controller: creating obj_mouse_click");
    replace_marker<obj_mouse_click>();
}

void obj_normal_movement_mouse_controller::arrive() {
    // The hand is emptied before the marker check, so it happens even if something else has
    // removed the marker since the alarm was set.
    flags().g_selected_item = Item::none;
    if (!game().exists<obj_mouse_click>()) return;
    if (auto* body = aveth(game())) body->hspeed = 0;
    game().destroy(any<obj_mouse_click>);
}

void obj_riddle_mouse_controller::step() {
    if (!game().input().left_pressed || !walk_input_enabled(game())) return;
    replace_marker<obj_mouse_click_riddle>();
    clear_marker.set(riddle_marker_life);
}

void obj_static_run_mouse_controller::begin_step() {
    const auto* body = aveth(game());
    if (!body || body->state != player_state::static_run) return;
    if (!has_press() || !flags().g_cursor_enabled || pointer_on_bar(game()) || press_is_on_popup()) return;
    replace_marker<obj_mouse_click_static>();
}

double scr_mouse_get_x(Game& game) { return scr_instance_get_x(game, any<obj_mouse_click_parent>).value_or(0); }

bool marker_is_refused(const Object& marker) {
    return scr_instance_meeting_obj(marker, any<obj_parent_stop_mouse>) ||
           (marker.flags().g_gui_enabled && scr_instance_meeting_obj(marker, any<obj_items>));
}

}  // namespace ambrelo
