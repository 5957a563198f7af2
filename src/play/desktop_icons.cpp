/*
 * Runs the icons that pop up beside a hotspot, and the backpack button. A hotspot calls one of the
 * show functions repeatedly: while it touches the player's body the icon is kept, and otherwise it
 * is destroyed. An icon swells past its full size and settles back, and a press on it empties the
 * hand and destroys it, unless it is hidden or a conversation runs.
 */
#include "play/desktop_icons.h"

#include "core/instances.h"
#include "core/sound.h"
#include "play/conversation.h"
#include "play/parallax.h"
#include "play/player.h"

namespace ambrelo {
namespace {

// The icon goes by its name alone, so two hotspots that pass the same name act on the same icon.
Instance* show_while_touching(Hotspot& self, const Target& body, Vec2 at, std::string_view icon,
                              std::string_view layer) {
    if (scr_instance_meeting_obj(self, body)) return create_single(self.game(), icon, at, layer);
    self.game().destroy(icon);
    return nullptr;
}

}  // namespace

void obj_small_icons_master_parent::create() {
    image_speed = 0;
    set_scale(0.4);
    alpha = 0.55;
    original_sprite = sprite();
}

void obj_small_icons_master_parent::step() {
    constexpr double swollen = 1.2;
    if (state == swelling && scr_instance_set_scale(*this, swollen, 0.2)) state = settling;
    if (state == settling) scr_instance_set_scale(*this, 1, 0.1);
}

void obj_small_icons_master_parent::left_pressed() {
    if (scr_stop_interaction_condition(*this)) return;
    play_click(game());
    // Put off, so that whatever else answers this press still finds the item in the hand and the
    // icon alive.
    after(1, [this] {
        flags().g_selected_item = Item::none;
        destroy();
    });
}

void obj_interact_icons_parent::step() {
    obj_small_icons_master_parent::step();
    // The sprite is set again on every step. A child that changes its picture after the inherited
    // create must change original_sprite too, or the new picture is lost here.
    flags().g_selected_item == Item::none ? set_sprite(original_sprite) : set_sprite("spr_use_on_item_icon_2");
}

void obj_globe_interact_icons_parent::step() {
    obj_interact_icons_parent::step();
    ride(*this, 1);
}

void obj_backpack_icon::step() {
    // The picture is drawn in the GUI, but the instance is in the room. It follows the view and
    // its zoom so that presses land where the picture is seen.
    move_to(gui_to_room(game(), gui_position()));
    set_scale(gui_zoom(game()));
}

void obj_backpack_icon::left_pressed() {
    if (!visible) return;
    play_click(game());
    if (scr_conversation_check(game()) || !enabled || !flags().g_gui_enabled) return;
    flags().g_gui_enabled = false;
    flags().g_selected_item = Item::none;
}

Instance* scr_show_interaction_icon(Hotspot& self, const IconSpot& spot, std::string_view icon,
                                    std::string_view layer) {
    const auto* scroller = self.game().first<obj_parallaxa>();
    // With x_parallax_pos at 500 and the layer's offset at -120, the icon is made at 380.
    const double x = scroller && spot.x_parallax_pos ? *spot.x_parallax_pos + scroller->middleground.offset
                                                     : spot.show_interact_at_x;
    return show_while_touching(self, any<obj_player_parent>, {x, spot.show_interact_at_y}, icon, layer);
}

Instance* scr_spiral_show_interaction_icon(Hotspot& self, const IconSpot& spot, std::string_view icon,
                                           std::string_view layer) {
    return show_while_touching(self, any<obj_player_on_spiral>, {spot.show_interact_at_x, spot.show_interact_at_y},
                               icon, layer);
}

bool scr_stop_interaction_condition(const Object& self) { return !self.visible || scr_conversation_check(self.game()); }

}  // namespace ambrelo
