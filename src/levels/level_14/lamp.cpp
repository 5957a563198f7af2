// The lamp in her room. It needs its handle and a bulb; pulled without the bulb, it puts the whole dream out.
#include "levels/level_14/house.h"

namespace ambrelo {
namespace {

bool has_handle(const Saves& saves) { return saves.is_set("lamp_handle_installed"); }
bool has_bulb(const Saves& saves) { return saves.is_set("bulb_installed_in_the_lamp"); }
bool is_light(const Saves& saves) { return saves.is_set("light_is_on"); }
// The exact opposite of is_light, so of the two pictures in add_lamp, the light and the darkness,
// one shows and the other does not.
bool is_dark(const Saves& saves) { return !is_light(saves); }

// Leaves light_is_on alone: the lamp stays dark until the handle is pulled.
void screw_bulb_in(Game& game) {
    scr_sound_play_once(game, "snd_level_14_taking_bulb");
    spend_item(game, Item::lab_bulb, "bulb_installed_in_the_lamp");
    scr_player_speak(game, "bt_3_combine_bulb_with_lamp");
}

void take_bulb_out(Game& game) {
    scr_sound_play_once(game, "snd_level_14_taking_bulb");
    scr_pickup_item(game, Item::lab_bulb);
    // The light must go out with the bulb. Were this key left set, the room would stay lit, and
    // the moon's condition met, with an empty socket.
    game.saves.scr_save_set_false("light_is_on");
    game.saves.scr_savefile_set("bulb_installed_in_the_lamp", false);
}

void pull_handle(Game& game) {
    Saves& saves = game.saves;
    if (!has_bulb(saves) && !has_handle(saves)) return scr_player_speak(game, "bt_3_click_on_lamp_without_handle");
    game.sounds.sound_start("snd_level_14_lightswitch", false);
    if (has_bulb(saves)) {
        // Turns the light over: is_dark is read before the write, so a dark room stores true and a
        // lit one stores false.
        saves.scr_savefile_set("light_is_on", is_dark(saves));
    } else {
        // The room's controller watches this key in its step and sends her back to the corridor.
        // Its create clears the key again on the next visit.
        saves.scr_savefile_set("lamp_switched_off_without_bulb", true);
    }
}

void scr_obj_14_2_lamp_handle_click(Game& game) {
    switch (scr_selected_item(game)) {
        case Item::none: return pull_handle(game);
        case Item::lamp_handle: return spend_item(game, Item::lamp_handle, "lamp_handle_installed");
        case Item::lab_bulb: return screw_bulb_in(game);
        default: return scr_get_use_sth_on_item_random(game);
    }
}

void scr_obj_14_2_lamp_mask_click(Game& game) {
    switch (scr_selected_item(game)) {
        case Item::none:
            return has_bulb(game.saves) ? take_bulb_out(game)
                                        : scr_player_speak(game, "bt_3_click_on_lamp_without_the_bulb");
        case Item::lab_bulb: return screw_bulb_in(game);
        default: return scr_get_use_sth_on_item_random(game);
    }
}

struct obj_14_2_lamp_handle : Hotspot {
    void create() override {
        Hotspot::create();
        scr_event_run_step(*this);
    }
    void step() override {
        Hotspot::step();
        // Hidden until the handle is installed. Create runs this step too, so the picture and the
        // cursor already fit the save when the room opens.
        set_shown(*this, has_handle(saves()));
        scr_item_cursor_to_use_set(has_handle(saves()) ? CursorKind::press : CursorKind::look);
    }
    void click() override { scr_obj_14_2_lamp_handle_click(game()); }
};

/// The shade, with the socket under it.
struct obj_14_2_lamp_mask : Hotspot {
    void create() override {
        Hotspot::create();
        scr_item_cursor_to_use_set(CursorKind::take);
        scr_mobile_disable_item();
    }
    void step() override {
        Hotspot::step();
        allow_icon(has_bulb(saves()));
        // The bool serves as the frame number: 0 for the empty socket, 1 with the bulb in it.
        scr_image_index_set_still(*this, has_bulb(saves()));
    }
    void click() override {
        // Until the handle is on, its own hotspot is hidden, so the shade passes the click to the
        // handle's routine. That is how the lamp_handle item can be used on the lamp at all.
        has_handle(saves()) ? scr_obj_14_2_lamp_mask_click(game()) : scr_obj_14_2_lamp_handle_click(game());
    }
};

}  // namespace

void add_lamp(Catalog& catalog) {
    catalog.add<obj_14_2_lamp_handle, obj_14_2_lamp_mask>();
    // Its click, scr_obj_14_2_lamp_handle_shelfed_click, is the pick-up's.
    catalog.add_as<PickUp>("obj_14_2_lamp_handle_shelfed", Item::lamp_handle, LevelKey("lamp_handle_taken"));
    catalog.add_as<ShownWhile>("obj_14_2_bulb_light", is_light, Blend::add);
    catalog.add_as<ShownWhile>("obj_14_2_darkness", is_dark);
}

}  // namespace ambrelo
