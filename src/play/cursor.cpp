/*
 * Shows the pointer and moves items between the bar and the hand. On a desktop step the controller
 * goes to the pointer, finds the hotspot there, chooses a cursor state and presents it, either as
 * a ready cursor picture or as a sprite of its own. The held item lives in g_selected_item:
 * presses in the bar's band fill it, use it or clear it, and the choice of state reads it. In
 * mobile mode the step ends early with the system cursor.
 */
#include "play/cursor.h"

#include "core/animation.h"
#include "core/switches.h"
#include "play/hud.h"
#include "play/inventory.h"

namespace ambrelo {
namespace {

constexpr double top_edge_band = 50;
constexpr int hardest_with_grey_cursor = 1;
constexpr std::string_view spr_used_item = "spr_items";

int held_number(const Game& game) { return static_cast<int>(game.flags.g_selected_item); }

}  // namespace

void obj_mouse_cursor_controller::create() {
    image_speed = 0;
    set_mask("spr_cursor_mask");
}

void obj_mouse_cursor_controller::step() {
    move_to(game().pointer());
    // Cleared on each step, so that the sprite is drawn only if carry turns it on again. Otherwise
    // it would stay beside a cursor picture.
    visible = false;
    if (scr_mobile_mode_check(game())) return show_system_cursor(game());

    const auto* under = static_cast<Hotspot*>(game().instance_at(position(), any<Hotspot>));
    // With automatic off, the state set from elsewhere stands, and it is still presented below.
    if (automatic) scr_set_cursor_state(game(), choose_state(under));
    present_state(under);
}

void obj_mouse_cursor_controller::global_left_pressed() {
    game().log("obj_mouse_cursor_controller - clicked!");
    game().log("At click start g_selected_item is: {}", held_number(game()));
    if (pointer_in_band(game())) press_in_band();
    game().log("At click end g_selected_item is: {}", held_number(game()));
}

// An empty hand takes the item of the slot under the pointer; an empty slot gives Item::none, so
// the hand stays empty. A full hand uses its item on the one in the slot, or puts it back if there
// is no slot or nothing in it.
void obj_mouse_cursor_controller::press_in_band() {
    auto* slot = static_cast<obj_items*>(game().instance_at(game().pointer(), any<obj_items>));
    const int in_slot = static_cast<int>(slot ? slot->item_id : Item::none);
    if (flags().g_selected_item == Item::none) {
        // A press on an item's badge has opened its close-up; the item itself stays in the bar.
        if (!slot || game().instance_at(game().pointer(), slot->action_obj)) return;
        flags().g_selected_item = slot->item_id;
        game().log("g_selected_item is: {}", in_slot);
        game().log("Using item id: {}", in_slot);
    } else if (slot && slot->item_id != Item::none) {
        game().log("Using item (inventory) on item (hand): {} {}", in_slot, held_number(game()));
        slot->use_held_item();
    } else {
        game().log("obj_mouse_cursor_controller dropping the item: {}", held_number(game()));
        put_item_back();
    }
}

void obj_mouse_cursor_controller::global_right_pressed() {
    if (scr_mobile_mode_check(game()) || flags().g_selected_item == Item::none) return;
    if (auto* bar = game().first<obj_inventory>()) bar->hide_gui_timer = obj_inventory::hide_gui_delay_after_change;
    put_item_back();
}

void obj_mouse_cursor_controller::put_item_back() {
    // The slot is looked up by the selected item, so this has to come before the hand is cleared.
    if (auto* slot = scr_get_obj_item_id_of_selected_item(game())) slot->fade_in_level = 0;
    flags().g_selected_item = Item::none;
}

void obj_mouse_cursor_controller::key_pressed(Key key) {
    if (key != Key{'C'} || !flags().g_development_mode) return;
    flags().g_cursor_enabled ? take_control(game()) : scr_enable_gui(game());
}

// The order of the tests is their priority. A held item is tested before the bar, so it keeps its
// picture there, while an empty hand gets the arrow. The band ends below 50: at a GUI y of 49 the
// arrow is certain, at 50 the later tests decide.
CursorState obj_mouse_cursor_controller::choose_state(const Hotspot* under) const {
    const bool usable = under && under->player_can_reach && under->active;
    if (!flags().g_cursor_enabled) return CursorState::hidden;
    if (!flags().g_gui_enabled && !flags().g_first_person_view) return CursorState::arrow;
    if (flags().g_selected_item != Item::none) return usable ? CursorState::item_on_hotspot : CursorState::item;
    if (game().gui_pointer().y < top_edge_band || pointer_on_bar(game())) return CursorState::arrow;
    if (usable) return CursorState::hotspot;
    return game().in_first_person() ? CursorState::arrow : default_room_cursor;
}

void obj_mouse_cursor_controller::present_state(const Hotspot* under) {
    const CursorState now = scr_get_cursor_state(game());
    // While the state is chosen automatically, the room cursor over an active hotspot means that
    // it is out of reach, since one within reach would have given the hotspot state. The grey
    // picture hints at it on difficulties 0 and 1, but not on 2.
    cursor_is_grey = now == CursorState::room && under && under->active &&
                     saves().scr_get_savefile_global("difficulty").integer() <= hardest_with_grey_cursor;
    // A held item is half transparent until it is over a hotspot that can be used, where the state
    // changes to item_on_hotspot.
    alpha = now == CursorState::item ? 0.5 : 1;
    if (cursor_is_grey) return carry("spr_cursor", cursor_frame(under->cursor_to_use));
    switch (now) {
        case CursorState::arrow:
        case CursorState::menu: return show_cursor(game(), CursorPicture::arrow);
        case CursorState::room: return show_cursor(game(), CursorPicture::room);
        // A state set from elsewhere may ask for the hotspot cursor with no hotspot under the
        // pointer, hence the arrow.
        case CursorState::hotspot: return show_cursor(game(), under ? under->cursor_to_use : CursorPicture::arrow);
        case CursorState::item_on_hotspot:
        case CursorState::item: return carry(spr_used_item, held_number(game()));
        case CursorState::hidden: return hide_cursor(game());
        case CursorState::up: return show_cursor(game(), CursorPicture::up);
        case CursorState::down: return show_cursor(game(), CursorPicture::down);
    }
}

void obj_mouse_cursor_controller::carry(std::string_view picture, int frame) {
    hide_cursor(game());
    set_sprite(picture);
    scr_image_index_set_still(*this, frame);
    visible = true;
}

void obj_mouse_cursor_controller::draw_gui(Canvas& canvas) {
    color = cursor_is_grey ? Color{128, 128, 128} : white;
    draw_self(canvas, game().gui_pointer(), look());
}

void scr_cursor_room_default_set(Game& game, CursorState state) {
    if (auto* cursor = game.first<obj_mouse_cursor_controller>()) cursor->default_room_cursor = state;
}

}  // namespace ambrelo
