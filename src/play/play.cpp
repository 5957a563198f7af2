/*
 * Registers the object types of this part of the game in the catalogue it is given, all in one
 * function. Base types are listed beside the ones built on them.
 */
#include "play/play.h"

#include "play/conversation.h"
#include "play/cursor.h"
#include "play/desktop_icons.h"
#include "play/inventory.h"
#include "play/parallax.h"
#include "play/player.h"
#include "play/speech.h"

namespace ambrelo {

void add_play(Catalog& catalog) {
    catalog.add<obj_player_parent, obj_player_normal, obj_player_wheelchair, obj_wall_parent,
                obj_disable_player_shadow_mask>();
    catalog.add<obj_normal_movement_mouse_controller, obj_riddle_mouse_controller, obj_static_run_mouse_controller,
                obj_mouse_click_parent, obj_parent_stop_mouse>();
    catalog
        .add<obj_parent_item, obj_inventory, obj_action_icon_parent, obj_mouse_cursor_controller, obj_backpack_icon>();
    // The two parallax parents are listed but `obj_parallaxa` is not: `scr_parallaxa_init` creates
    // that one directly, and it moves whatever is built on the parents.
    catalog.add<obj_globe_movement_mouse_controller, obj_spiral_movement_mouse_controller, obj_3_0_globe,
                obj_player_on_spiral, obj_stop_mouse_middlegrund, obj_middle_parent_parallaxa,
                obj_background_parent_parallaxa>();
    // Only code makes these; they are listed so that they can be asked for by name.
    catalog.add<obj_mouse_click, obj_mouse_click_static, obj_mouse_click_riddle, obj_mobile_interact_icon, obj_items,
                obj_text, obj_conversation_controller, obj_conversation_dialog, obj_unsaved_notice>();
}

}  // namespace ambrelo
