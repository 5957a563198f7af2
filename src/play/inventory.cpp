/*
 * Keeps the item bar in step with the save: the bar builds its slots from
 * `savefile_inventory_vars`, and later pickups and drops write slot and save together through
 * `fill`. A step settles whether the bar is shown, and drawing then eases it towards that state
 * and paints the items. The slots stand invisible in the room and follow the bar's current height,
 * so that presses land where the pictures are. The hand is one shared flag, `g_selected_item`.
 */
#include "play/inventory.h"

#include <utility>

#include "core/instances.h"
#include "core/sound.h"
#include "play/hud.h"
#include "play/player_control.h"
#include "play/speech.h"
#include "play/walk_controllers.h"

namespace ambrelo {
namespace {

constexpr Vec2 action_offset{-30, -30};
constexpr Vec2 caption_offset{0, 40};
constexpr double hover_band = 50;
constexpr int new_item_delay = 20;

/// Stands `self` under a slot's picture, or that far beside it.
void stand_at_slot(Object& self, int slot, Vec2 offset = {}) {
    const auto* bar = self.game().first<obj_inventory>();
    if (!bar) return;
    // Worked out anew on every call, because `slot_point` includes the bar's current height: the
    // slots slide away with it.
    self.move_to(gui_to_room(self.game(), bar->slot_point(slot) + offset));
    self.set_scale(gui_zoom(self.game()));
}

// Writes the save and the slot as one. `create` builds the slots from the save, so an item put in
// the slot alone would be gone from the next bar.
void fill(obj_items& slot, Item item) { slot.item_id = slot.saves().savefile_inventory_vars[slot.slot_id] = item; }

}  // namespace

void obj_action_icon_parent::create() {
    if (!sprite()) set_sprite("spr_action_icon");
    visible = false;
}

void obj_action_icon_parent::step() {
    stand_at_slot(*this, slot_id, action_offset);
    // A held item's badge takes no presses; `use_held_item` opens it instead.
    set_collision(*this, !flags().g_first_person_view && flags().g_selected_item == Item::none);
}

void obj_items::create() {
    Hotspot::create();
    priority = Priority::high;
    set_sprite("spr_items");
    set_mask("spr_items_mask");
    image_speed = 0;
    visible = false;
}

void obj_items::step() {
    stand_at_slot(*this, slot_id);
    // A badge that `scr_drop_item` has moved keeps its old number until this line gives it the new
    // one.
    if (action_obj) action_obj->slot_id = slot_id;
    set_mask(offers_action() ? "spr_items_mask_w_action" : "spr_items_mask");
    if (below(fade_in_level, 1)) {
        // The wait and the fade share the step in which the count reaches 0: from 20, the first
        // 0.1 is added on the twentieth step.
        if (fade_in_delay_timer > 0) --fade_in_delay_timer;
        if (fade_in_delay_timer == 0) fade_in_level += 0.1;
    }
    player_can_reach = item_id != Item::none && item_id != flags().g_selected_item;
}

void obj_items::left_pressed() {
    if (!scr_can_player_interact()) return;
    play_click(game());
    game().destroy(any<obj_mouse_click_parent>);
    if (auto* body = aveth(game()); body && game().gui_pointer().y > bar_band) body->face(x);
}

void obj_items::use_held_item() {
    if (!flags().g_gui_enabled) return;
    Item& held = flags().g_selected_item;
    // The two are equal on a second tap, which opens the close-up and retires the tip. Two
    // different items, neither of them `none`, are tried on each other.
    if (held == item_id) {
        if (action_obj && action_obj->is_running()) action_obj->left_pressed();
        show_tip = show_tip && !action_obj;
    } else if (held != Item::none && item_id != Item::none) {
        scr_get_use_sth_on_item_random(game(), priority);
    }
    if (!scr_mobile_mode_check(game())) return;
    game().log("obj_items setting g_selected_item to -1");
    held = Item::none;
}

void obj_inventory::create() {
    game().log("obj_inventory: initialized");
    for (int slot = 0; slot < flags().g_max_items; ++slot) {
        const Item item = saves().savefile_inventory_vars[slot];
        inventory[slot] = game().create<obj_items>(offstage, layers::gui_inventory_items, slot, item);
    }
}

void obj_inventory::step() {
    // Set again on each step that the inventory is off, so the desktop bar stays hidden for 15
    // steps after it comes back. Mobile mode does not read this count.
    if (!flags().g_inventory_enabled) inventory_enable_timer = inventory_enable_delay;
    if (!flags().g_inventory_enabled || !flags().g_gui_enabled || !flags().g_cursor_enabled) {
        state = hidden;
    } else if (scr_mobile_mode_check(game())) {
        state = shown;
    } else {
        follow_hover();
    }
}

void obj_inventory::follow_hover() {
    // A hidden bar opens for a pointer with y under 50, and a shown one stays for y under 200: at
    // 120 the bar remains as it was.
    const double reach = state == shown ? bar_band : hover_band;
    if (inventory_enable_timer > 0) {
        --inventory_enable_timer;
        state = hidden;
    } else if (game().gui_pointer().y < reach || flags().g_selected_item != Item::none) {
        // The count is tested before it is lowered, so with 10 set here the bar hides on the
        // eleventh step away; a pickup's 90 works likewise.
        hide_gui_timer = hide_gui_delay;
        state = shown;
    } else if (hide_gui_timer-- <= 0) {
        state = hidden;
    }
}

void obj_inventory::let_go() {
    game().log("obj_inventory setting g_selected_item = -1");
    flags().g_selected_item = Item::none;
}

// The y follows the bar: slot 2 lies at x 245 + 2 * 130 = 505 plus the side extra, and at y 50 -
// 210 = -160 while the bar is at its hidden position.
Vec2 obj_inventory::ride(Vec2 design_point) const {
    return design_point + Vec2{scr_get_screen_extra_for_inventory(game()), inventory_current_y_position};
}

void obj_inventory::draw_gui(Canvas& canvas) {
    double& top = inventory_current_y_position;
    if (!flags().g_gui_enabled || !flags().g_inventory_enabled) {
        top = inventory_hidden_y_position;
        return;
    }
    top = std::round(state == shown ? std::lerp(top, invenotry_shown_y_position, 0.2)
                                    : std::lerp(top, inventory_hidden_y_position, 0.1));

    const int box_style = game().get_level_mode() == LevelMode::awake ? 0 : 1;
    canvas.sprite("spr_inventory_box", box_style, {game().screen.gui_size.width / 2.0, top});
    if (saves().get_current_level_index() != "1") {
        const auto* diary = game().first<DiaryButton>();
        canvas.sprite("spr_diary_icon", 0, ride(DiaryButton::place_on_bar),
                      {.alpha = button_alpha(diary && diary->finger_pressed)});
    }
    for (const auto& slot : inventory) {
        if (slot && slot->item_id != Item::none) draw_slot(canvas, *slot);
    }
}

void obj_inventory::draw_slot(Canvas& canvas, const obj_items& slot) const {
    const Vec2 at = slot_point(slot.slot_id);
    const bool in_hand = slot.item_id == flags().g_selected_item;
    // On the desktop a held item leaves its slot blank; in mobile mode it stays, with a mark under
    // it and no caption.
    if (in_hand && !scr_mobile_mode_check(game())) return;

    const Look fading{.alpha = slot.fade_in_level};
    canvas.sprite("spr_item_pennant", 0, at, fading);
    if (in_hand) canvas.sprite("spr_item_selected", 0, at);
    canvas.sprite("spr_items", static_cast<int>(slot.item_id), at, fading);
    if (slot.offers_action()) slot.action_obj->draw_self(canvas, at + action_offset, fading);
    if (const auto caption = scr_get_item_description(slot.item_id); caption && !in_hand) {
        const std::string text = game().scr_translate(*caption);
        TextStyle style = fitted_caption(game().typesetter, text);
        style.alpha = fading.alpha;
        canvas.text(text, at + caption_offset, style);
    }
    if (slot.show_tip && at_least(slot.fade_in_level, 1)) {
        canvas.sprite("spr_tip_pointer", 0, at + Vec2{0, 125});
        canvas.text(game().scr_translate("actionable_item_tip"), at + Vec2{65, 135},
                    {fnt_menu, white, 1, Align::centre, Align::centre, 38, 260});
    }
}

TextStyle fitted_caption(Typesetter& typesetter, std::string_view caption) {
    constexpr std::size_t most_lines = 2;
    const auto fits = [&](const TextStyle& style) {
        const std::vector<TextLine>& lines = typesetter.lines(caption, style);
        std::size_t end = 0;
        // Each break must fall on a space, which the line's own text leaves out. "red kite" cut
        // after "red" gives `end` 3, a space; a cut inside a word finds a letter and fails.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            end += lines[i].text.size();
            if (end >= caption.size() || caption[end] != ' ') return false;
            ++end;
        }
        return lines.size() <= most_lines;
    };
    TextStyle style = caption_style;
    // The wrap width grows as the scale falls, so the width on the bar stays near 106: at 0.8 it
    // is 132. Once the scale is down to 0.75 the style is returned even if the caption does not
    // fit.
    while (style.scale > 0.75 && !fits(style)) {
        style.scale -= 0.05;
        style.wrap_width = static_cast<int>(caption_style.wrap_width / style.scale);
    }
    return style;
}

Item scr_selected_item(Game& game) {
    game.log("exec scr_selected_item id: {}", static_cast<int>(game.flags.g_selected_item));
    return game.flags.g_selected_item;
}

bool has_item(const Game& game, Item item) {
    return item != Item::none && std::ranges::count(game.saves.savefile_inventory_vars, item) > 0;
}

bool scr_pickup_item(Game& game, Item item) {
    if (has_item(game, item)) return true;
    for (auto* slot : game.all<obj_items>()) {
        if (slot->item_id != Item::none) continue;
        fill(*slot, item);
        slot->fade_in_delay_timer = new_item_delay;
        slot->fade_in_level = 0;
        // The bar made the slots and must still exist here. Its 90 steps outlast the new item's
        // wait of 20 and its fade.
        auto& bar = *game.first<obj_inventory>();
        bar.hide_gui_timer = obj_inventory::hide_gui_delay_after_change;
        bar.state = obj_inventory::shown;
        return true;
    }
    return false;
}

void scr_drop_item(Game& game, Item item) {
    obj_items* before = nullptr;
    for (auto* slot : game.all<obj_items>()) {
        if (slot->item_id == item && item != Item::none) {
            slot->action_obj.destroy();
            fill(*slot, Item::none);
            game.flags.g_selected_item = Item::none;
        }
        // Closes the gap pair by pair: dropping B from A, B, C empties slot 1, C moves there from
        // slot 2, and slot 2 becomes the next gap.
        if (before && before->item_id == Item::none) {
            fill(*before, slot->item_id);
            fill(*slot, Item::none);
            // Handed over rather than copied, since two slots with one badge would both set its
            // number.
            before->action_obj = std::exchange(slot->action_obj, {});
        }
        before = slot;
    }
}

obj_items* slot_holding(Game& game, Item item) {
    for (auto* slot : game.all<obj_items>()) {
        // Without the test for `none`, an empty hand would find an empty slot.
        if (slot->item_id == item && item != Item::none) return slot;
    }
    return nullptr;
}

bool scr_inventory_show_check(Game& game) {
    const auto* bar = game.first<obj_inventory>();
    return bar && bar->state == obj_inventory::shown;
}

bool scr_inventory_mouse_hover_check(Game& game) { return game.pointer().y - game.screen.view.top < bar_band; }

bool pointer_on_bar(Game& game) { return pointer_in_band(game) && scr_inventory_show_check(game); }

}  // namespace ambrelo
