// The attic, with the weeping teddy bear and the metatron, a great wooden head that lacks an eye.
#include "levels/level_14/house.h"

namespace ambrelo {
namespace {

bool eye_is_set(const Saves& saves) { return saves.is_set("eye_used_on_metatron"); }
// Shared by the head and the bear: using the eye on either spends it and sets the one key that
// everything in the attic reads.
void set_eye(Game& game) { spend_item(game, Item::owl_eye, "eye_used_on_metatron"); }

struct obj_level_14_4_controller : obj_room_controller_parent {};

void scr_obj_14_4_metatron_click(Game& game) {
    switch (scr_selected_item(game)) {
        case Item::none:
            // With the eye in place, a click with no item selected leads on to the next room;
            // before that she only speaks.
            return eye_is_set(game.saves) ? leave_for(game, "level_14_5")
                                          : monologue(game, "bt_3_click_on_metatron", Avatar::aveth);
        case Item::owl_eye: scr_sound_play_once(game, "snd_level_14_installing_eye"); return set_eye(game);
        default: return scr_get_use_sth_on_item_random(game);
    }
}

struct obj_14_4_metatron : Hotspot {
    void create() override {
        Hotspot::create();
        scr_item_set_interact_distance(200);
    }
    void step() override {
        Hotspot::step();
        // Follows the click: go_to once it leads on, look while it only brings a remark.
        scr_item_cursor_to_use_set(eye_is_set(saves()) ? CursorKind::go_to : CursorKind::look);
    }
    void click() override { scr_obj_14_4_metatron_click(game()); }
};

void scr_obj_14_4_teddy_bear_click(Game& game) {
    switch (scr_selected_item(game)) {
        case Item::none:
            // The bear becomes a second way to the same room once the eye is set, whichever of the
            // two it was used on.
            return eye_is_set(game.saves) ? leave_for(game, "level_14_5")
                                          : scr_player_speak(game, "bt_3_click_on_sad_teddy_bear");
        case Item::owl_eye: return set_eye(game);
        default: return scr_get_use_sth_on_item_random(game);
    }
}

struct obj_14_4_teddy_bear : Hotspot {
    void click() override { scr_obj_14_4_teddy_bear_click(game()); }
};

struct obj_14_4_metatron_jaw : Object {
    static constexpr double open_y = 468.6, drop_speed = 4;

    void create() override {
        // When she returns with the eye already set, the jaw starts open and does not drop again.
        if (eye_is_set(saves())) y = open_y;
    }
    void step() override {
        // Drops 4 each step while short of open_y, so it can stop slightly past it: from 466 it
        // goes to 470 and rests there.
        if (eye_is_set(saves()) && below(y, open_y)) y += drop_speed;
    }
};

}  // namespace

void add_room_14_4(Catalog& catalog) {
    catalog.add<obj_level_14_4_controller, obj_14_4_metatron, obj_14_4_teddy_bear, obj_14_4_metatron_jaw>();
    // Lit by the same key as the jaw, so the glow appears as the jaw begins to drop.
    catalog.add_as<ShownWhile>("obj_14_4_metatron_eye_glow", eye_is_set);
    // The clicks scr_obj_14_4_jug_click and scr_obj_14_4_doors_to_14_3_click are their patterns'.
    catalog.add_as<SpokenPickUp>("obj_14_4_jug", Item::water_jug, LevelKey("water_jug_taken"), "bt_3_pickup_water_jug");
    catalog.add_as<Door>("obj_14_4_doors_to_14_3", "level_14_3");
}

}  // namespace ambrelo
