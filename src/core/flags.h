#pragma once

#include <optional>

#include "save/item.h"

namespace ambrelo {

enum class LevelMode { awake, dream };
enum class StepsSound { wheelchair = 0, hard = 1, grass = 3 };

/// What the desktop interface's pointer shows. The touch interface stays at `room`.
enum class CursorState {
    arrow = 1,
    room = 2,
    hotspot = 3,
    item_on_hotspot = 4,
    menu = 5,
    hidden = 6,
    up = 7,
    down = 8,
    item = 9,
};

/// The switches that outlive rooms, with their values at start-up.
struct Flags {
    bool g_gui_enabled = true;
    bool g_inventory_enabled = true;
    bool g_cursor_enabled = true;
    int g_max_items = inventory_size;
    Item g_selected_item = Item::none;  ///< what Aveth holds in her hand
    bool g_first_person_view = false;   ///< a close-up or the diary is open
    bool g_show_diary = false;
    bool g_show_settings = false;  ///< the pause menu is open
    bool g_mobile_gui = true;      ///< the touch interface, which is the one in force everywhere
    std::optional<LevelMode> g_override_room_mode;
    int g_screenshot_number = 1;
    std::optional<StepsSound> g_steps_sound;
    bool g_development_mode = false;
    bool g_development_disable_music = false;
    int g_conversation_text_width = 500;
    int g_conversation_text_font_size = 16;
    int g_conversation_text_line_break_height = g_conversation_text_font_size * 3 / 2;
    int g_break_to_next_dialog_height = 208;
    CursorState g_cursor_state = CursorState::room;
};

}  // namespace ambrelo
