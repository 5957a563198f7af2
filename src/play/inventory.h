// The bar at the top of the screen, its eight slots, and the item in Aveth's hand. The bar draws everything on the
// GUI; slots and action objects stand unseen in the room, under their pictures, to take presses.
#pragma once

#include <array>
#include <optional>

#include "play/hotspot.h"

namespace ambrelo {

/// A badge on an item's slot; a press on it, or a second tap on the held item, opens the item's close-up.
struct obj_action_icon_parent : Object {
    int slot_id = -1;
    Item item_id = Item::none;

    void create() override;
    void step() override;
};

struct obj_items : Hotspot {
    obj_items(int slot, Item item) : slot_id(slot), item_id(item) {}

    int slot_id;
    Item item_id;
    double fade_in_level = 1;
    int fade_in_delay_timer = 0;
    bool show_tip = false;
    Handle<obj_action_icon_parent> action_obj;

    void create() override;
    void step() override;
    void left_pressed() override;

    /// Uses the item in hand on this slot.
    void use_held_item();
    bool offers_action() const { return action_obj && !flags().g_first_person_view; }
};

struct obj_inventory : Object {
    enum State { hidden, shown };

    static constexpr double draw_items_start = 245, draw_items_distance = 130, draw_items_top_padding = 50;
    static constexpr double inventory_hidden_y_position = -210, invenotry_shown_y_position = 0;
    // How long the desktop interface's bar lingers, and how long it stays away.
    static constexpr int hide_gui_delay = 10, hide_gui_delay_after_change = 90, inventory_enable_delay = 15;

    double inventory_current_y_position = inventory_hidden_y_position;
    int hide_gui_timer = hide_gui_delay;
    std::array<Handle<obj_items>, inventory_size> inventory;
    Alarm empty_hand{*this, [this] { let_go(); }};
    Alarm switch_on{*this, [this] { flags().g_inventory_enabled = true; }};

    void create() override;
    void step() override;
    void draw_gui(Canvas& canvas) override;

    /// The GUI point of something that rides on the bar, from its place in the 1366 design.
    Vec2 ride(Vec2 design_point) const;
    /// Where a slot lies (its xcoord and ycoord, then the side extra), on the GUI.
    Vec2 slot_point(int slot) const {
        return ride({draw_items_start + slot * draw_items_distance, draw_items_top_padding});
    }

private:
    void follow_hover();
    void let_go();
    void draw_slot(Canvas& canvas, const obj_items& slot) const;

    int inventory_enable_timer = 0;
};

/// For a click script to branch on.
Item scr_selected_item(Game& game);
bool has_item(const Game& game, Item item);
/// Into the first empty slot; false when there is none. Memory only, like dropping: follow with `savegame`.
bool scr_pickup_item(Game& game, Item item);
/// The items behind it close the gap, and the hand is emptied.
void scr_drop_item(Game& game, Item item);

obj_items* slot_holding(Game& game, Item item);
inline obj_items* scr_get_obj_item_id_of_selected_item(Game& game) {
    return slot_holding(game, game.flags.g_selected_item);
}

/// Attaches an action object to the item's slot, and gives the slot's number; nothing when she has no such item.
template <class ActionIcon>
std::optional<int> scr_add_trigger_to_item(Game& game, Item item) {
    obj_items* slot = slot_holding(game, item);
    if (!slot) return std::nullopt;
    obj_action_icon_parent* icon = game.first<ActionIcon>();
    if (!icon) icon = &game.create<ActionIcon>(slot->position(), layers::gui_inventory_items);
    icon->item_id = item;
    icon->slot_id = slot->slot_id;
    slot->action_obj = icon;
    return slot->slot_id;
}

template <class ActionIcon>
void scr_add_trigger_to_item_and_turn_tip_on(Game& game, Item item) {
    if (scr_add_trigger_to_item<ActionIcon>(game, item)) slot_holding(game, item)->show_tip = true;
}

/// The text key of its caption.
std::optional<std::string_view> scr_get_item_description(Item item);
inline constexpr TextStyle caption_style{
    .font = fnt_default_very_small, .color = black, .horizontal = Align::centre, .line_spacing = 14, .wrap_width = 106};
/// A caption keeps to two lines inside its pennant's border, words whole; one that needs more is set smaller.
TextStyle fitted_caption(Typesetter& typesetter, std::string_view caption);

bool scr_inventory_show_check(Game& game);
/// Like `pointer_in_band`, but measured in the room's pixels.
bool scr_inventory_mouse_hover_check(Game& game);
/// The bar is shown and the pointer is in its band.
bool pointer_on_bar(Game& game);

}  // namespace ambrelo
