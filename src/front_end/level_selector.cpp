// Every level of the series. This episode's start afresh; the earlier ones lead to their store pages.
#include "core/room_flow.h"
#include "front_end/menu_room.h"
#include "front_end/screens.h"
#include "front_end/services/links.h"
#include "save/level_index.h"

namespace ambrelo {

namespace {

// A level's button, the number written to level_reached when it starts, the two save keys that
// choose its picture and, for a level sold elsewhere, its store page. An empty sold_on marks a
// level that can be started here.
struct Level {
    std::string_view button;
    int level_reached_index;
    GlobalKey is_level_unlocked_var, is_level_done_var;
    std::optional<StorePage> sold_on = {};
};

// The number on a button need not be the level's index: obj_select_level_8 uses index 9 and the
// level_9 keys.
constexpr Level levels[] = {
    {"obj_select_level_1", 1, "level_1_unlocked", "level_1_done", StorePage::episode_1},
    {"obj_select_level_2", 2, "level_2_unlocked", "level_2_done", StorePage::episode_1},
    {"obj_select_level_3", 3, "level_3_unlocked", "level_3_done", StorePage::episode_1},
    {"obj_select_level_4", 4, "level_4_unlocked", "level_4_done", StorePage::episode_1},
    {"obj_select_level_5", 5, "level_5_unlocked", "level_5_done", StorePage::episode_1},
    {"obj_select_level_6", 6, "level_6_unlocked", "level_6_done", StorePage::episode_2},
    {"obj_select_level_7", 7, "level_7_unlocked", "level_7_done", StorePage::episode_2},
    {"obj_select_level_8", 9, "level_9_unlocked", "level_9_done", StorePage::episode_2},
    {"obj_select_level_12", 12, "level_12_unlocked", "level_12_done", StorePage::episode_2},
    {"obj_select_level_13", 13, "level_13_unlocked", "level_13_done"},
    {"obj_select_level_14", 14, "level_14_unlocked", "level_14_done"},
    {"obj_select_level_15", 15, "level_15_unlocked", "level_15_done"},
    {"obj_select_level_16", 16, "level_16_unlocked", "level_16_done"},
};

struct obj_select_level_button_parent : SpriteButton {
    // The values serve as frame numbers of the button's sprite, so their order has to match its
    // pictures.
    enum Frame { locked, unlocked, done };

    explicit obj_select_level_button_parent(Level row) : SpriteButton(button_alpha(true)), level(row) {}

    Level level;

    // Without a chosen slot the answer is false and no save is read, so every level counts as
    // locked.
    bool slot_has(GlobalKey key) const { return slot_chosen(game()) && saves().scr_get_savefile_global(key) == 1; }

    void step() override {
        // Done is tested before unlocked, so a level with both keys set shows as done. For level 1
        // the result moves down by one: unlocked 1 becomes frame 0, done 2 becomes frame 1, and
        // locked stays at 0 instead of turning negative.
        const int frame = slot_has(level.is_level_done_var)       ? done
                          : slot_has(level.is_level_unlocked_var) ? unlocked
                                                                  : locked;
        // The first level is never locked and has no picture for it.
        image_index = level.level_reached_index == 1 ? std::max(frame - 1, 0) : frame;
    }

    // A level with a store page opens it whatever the slot holds, even when its picture says
    // locked. The others go on to the base handler.
    void left_pressed() override { level.sold_on ? open_store(game(), *level.sold_on) : SpriteButton::left_pressed(); }

    // A press on a locked level ends here without a click. Otherwise the level's own file is
    // cleared and the save created and loaded before the room change, so the level begins without
    // its old progress.
    void act() override {
        if (!slot_has(level.is_level_unlocked_var)) return;
        play_menu_click(game());
        const std::string clear_level_savefile_index = std::to_string(level.level_reached_index);
        const std::string what_level_to_go = room_zero_of(clear_level_savefile_index);
        saves().scr_clear_savefile(clear_level_savefile_index);
        saves().scr_create_and_load_savefile();
        // This can lower the stored value: choosing level 13 after reaching 16 writes 13.
        saves().scr_set_savefile_global("level_reached", level.level_reached_index);
        scr_go_to_room_with_loader(game(), "none", what_level_to_go);
    }
};

}  // namespace

void add_level_selector(Catalog& catalog) {
    catalog.add_as<obj_menu_titles_parent>("obj_select_level_title", "select_level_label");
    for (const Level& level : levels) catalog.add_as<obj_select_level_button_parent>(level.button, level);
    catalog.add_as<TextButton>("obj_select_level_back",
                               TextButton::Plan{"back_label", return_to_menu, {}, TextButton::Click::with_action});
}

}  // namespace ambrelo
