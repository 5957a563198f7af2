/*
 * Describes ten tutorial screens as plain lists of object names and uses those lists twice. At
 * start-up add_how_to_play walks the lists of all ten screens and registers the names; later
 * scr_create_how_to_play_screen walks the list of one screen and creates its objects. Both go
 * through planes_of, so a name added there is registered as well as shown.
 */
#include "front_end/how_to_play.h"

#include "core/object.h"
#include "core/style.h"

namespace ambrelo {

namespace {

using Names = std::vector<std::string_view>;
/// From back to front.
using Planes = std::vector<Names>;

constexpr int screen_count = 10;

// The number must lie between 1 and screen_count, because it is used unchecked as an array index
// further down.
Planes planes_of(int number) {
    const Names backdrop{"obj_how_to_play_black_bg"};
    if (number == 1) {
        return {backdrop,
                {"obj_how_to_play_title", "obj_how_to_play_pause_title_line", "obj_how_to_play_keyboard",
                 "obj_how_to_play_mouse", "obj_pause_how_to_play_back_to_main", "obj_pause_how_to_play_next",
                 "obj_how_to_play_d_key_text", "obj_how_to_play_esc_key_text", "obj_how_to_play_h_key_text",
                 "obj_how_to_play_space_key_text", "obj_how_to_play_left_mouse_text",
                 "obj_how_to_play_scroll_mouse_text", "obj_how_to_play_right_mouse_text"}};
    }
    // Screen 1 has its own layout above, so this table starts at screen 2 and has one row fewer
    // than there are screens: screen 2 reads lessons[0] and screen 10 reads lessons[8].
    const Names lessons[screen_count - 1] = {
        {"obj_how_to_play_circle", "obj_pause_how_to_play_back_to_scr_1", "obj_how_to_play_circle_text",
         "obj_pause_how_to_play_next_scr_3"},
        {"obj_how_to_play_item_taken", "obj_how_to_play_item_taken_text", "obj_pause_how_to_play_back_to_scr_2",
         "obj_pause_how_to_play_next_scr_4"},
        {"obj_how_to_play_item_taken", "obj_how_to_play_item_taken_text", "obj_how_to_play_item_on_item",
         "obj_how_to_play_item_on_item_text", "obj_pause_how_to_play_back_to_scr_3",
         "obj_pause_how_to_play_next_scr_5"},
        {"obj_how_to_play_item_desc", "obj_how_to_play_item_desc_text", "obj_pause_how_to_play_back_to_scr_4",
         "obj_pause_how_to_play_next_scr_6"},
        {"obj_dreamcatcher_highligh_green", "obj_dreamcatcher_highligh_green_text",
         "obj_pause_how_to_play_back_to_scr_5", "obj_pause_how_to_play_next_scr_7"},
        {"obj_how_to_play_diary_arrow", "obj_how_to_play_diary_arrow_text", "obj_pause_how_to_play_back_to_scr_6",
         "obj_pause_how_to_play_next_scr_8"},
        {"obj_how_to_play_eraser_icon_arrow", "obj_how_to_play_eraser_icon_arrow_text",
         "obj_pause_how_to_play_back_to_scr_7", "obj_pause_how_to_play_next_scr_9"},
        {"obj_how_to_play_pause_settings_arrow", "obj_how_to_play_pause_settings_arrow_text",
         "obj_pause_how_to_play_back_to_scr_8", "obj_pause_how_to_play_next_scr_10"},
        {"obj_how_to_play_how_to_play_icon", "obj_how_to_play_how_to_play_icon_text",
         "obj_pause_how_to_play_back_to_scr_9", "obj_pause_how_to_play_next_finish"},
    };
    return {backdrop,
            {"obj_how_to_play_room_bg"},
            {"obj_how_to_play_title", "obj_how_to_play_pause_title_line"},
            lessons[number - 2]};
}

}  // namespace

void scr_create_how_to_play_screen(Game& game, int number) {
    // The first plane takes the depth of the GUI layer and each further plane lies one lower,
    // which puts it in front. The four planes of screen 2 get d, d - 1, d - 2 and d - 3.
    int depth = game.layer_depth(layers::gui);
    for (const Names& plane : planes_of(number)) {
        for (const std::string_view name : plane) game.create(name, offstage, depth);
        --depth;
    }
}

void add_how_to_play(Catalog& catalog) {
    for (int number = 1; number <= screen_count; ++number) {
        for (const Names& plane : planes_of(number)) {
            for (const std::string_view name : plane) {
                // Names recur: the backdrop is on all ten screens and obj_how_to_play_item_taken
                // on screens 3 and 4. The check registers such a name once, and a name that is
                // already in the catalog keeps its type.
                if (!catalog.object_types().contains(name)) catalog.add_as<Object>(name);
            }
        }
    }
}

}  // namespace ambrelo
