// The kitchen's oven takes her father's drawings, then the pledge, then water, and gives up an owl's eye.
#include "levels/level_14/house.h"

namespace ambrelo {
namespace {

constexpr std::string_view fire_sound = "snd_level_14_fire";
constexpr std::string_view flare_sound = "snd_level_14_fireexplosion";

// True from the burning of the drawings until the water. Burning the pledge in between changes
// nothing here.
bool is_roaring(const Saves& saves) {
    return saves.is_set("posters_added_to_fire") && !saves.is_set("water_added_to_oven");
}

void reach_into_oven(Game& game) {
    const auto set = [&](LevelKey key) { return game.saves.is_set(key); };
    // The stages are tested from last to first, because earlier keys stay set. After the water,
    // posters_added_to_fire still holds; tested first, it would answer with its remark and the eye
    // could never be taken.
    if (set("eye_taken")) return scr_player_speak(game, "bt_3_click_on_oven_after_eye_taken");
    if (set("water_added_to_oven")) {
        take_item(game, Item::owl_eye, "eye_taken");
        return monologue(game, "bt_3_pickup_eye", Avatar::aveth);
    }
    if (set("padge_burned")) {
        return scr_player_speak(game, "bt_3_click_on_oven_after_pact_burned_and_before_water_used");
    }
    if (set("posters_added_to_fire")) return scr_player_speak(game, "bt_3_click_on_open_oven_after_burning_drawings");
    if (set("oven_flap_open")) return scr_player_speak(game, "bt_3_click_on_open_oven_before_burning_drawings");
    scr_sound_play_once(game, "snd_level_14_open_oven");
    game.saves.scr_savefile_set("oven_flap_open", true);
}

void scr_obj_14_3_oven_flap_click(Game& game) {
    switch (scr_selected_item(game)) {
        case Item::none: return reach_into_oven(game);
        case Item::fathers_posters:
            // Drawings may be put into an oven that is still shut. The flap has to be marked open
            // here, since reach_into_oven no longer gets to its opening step once they are burned,
            // while the flap's frame and the fire's sound depend on this key.
            game.saves.scr_save_set_true("oven_flap_open");
            spend_item(game, Item::fathers_posters, "posters_added_to_fire");
            scr_sound_play_once(game, flare_sound);
            return scr_player_speak(game, "bt_3_use_fathers_picture_on_oven_entrance");
        case Item::pledge:
            // Too early, the pledge is refused and not spent, so she can offer it again after the
            // drawings.
            if (!game.saves.is_set("posters_added_to_fire")) {
                return scr_player_speak(game, "bt_3_use_pact_on_oven_entrance_before_adding_fathers_picture");
            }
            scr_sound_play_once(game, flare_sound);
            // The kitchen's controller waits for this key to set her on her feet.
            spend_item(game, Item::pledge, "padge_burned");
            return monologue(game, "bt_3_use_pact_on_oven_entrance");
        case Item::water_jug:
            scr_sound_play_once(game, "snd_level_14_putting_fire_out");
            spend_item(game, Item::water_jug, "water_added_to_oven");
            return monologue(game, "bt_3_use_water_jug_on_oven_entrance", Avatar::aveth);
        default: return scr_get_use_sth_on_item_random(game);
    }
}

struct obj_14_3_oven_flap : Hotspot {
    void create() override {
        Hotspot::create();
        scr_event_run_step(*this);
    }
    void step() override {
        Hotspot::step();
        const bool doused = saves().is_set("water_added_to_oven");
        // Water counts as open by itself. Doused with the eye inside gives the take cursor; once
        // the eye is gone it is look; a shut, dry oven gives press.
        const bool open = doused || saves().is_set("oven_flap_open");
        const bool holds_the_eye = doused && !saves().is_set("eye_taken");
        scr_item_cursor_to_use_set(holds_the_eye ? CursorKind::take : open ? CursorKind::look : CursorKind::press);
        scr_image_index_set_still(*this, open);
    }
    void click() override { scr_obj_14_3_oven_flap_click(game()); }
};

struct obj_14_3_oven_fire : Object {
    void step() override {
        // The low fire is what plays in both other stages, before the drawings and after the
        // water, at 0.3 of the roaring speed.
        scr_sprite_play(*this, is_roaring(saves()) ? "spr_14_3_oven_fire" : "spr_14_3_oven_fire_low");
        image_speed = is_roaring(saves()) ? 1 : 0.3;
    }
};

struct obj_14_3_wet_ashes : Object {
    void step() override {
        set_shown(*this, saves().is_set("water_added_to_oven"));
        // Frame 0 while the eye still lies in the ashes, frame 1 once it is taken.
        scr_image_index_set_still(*this, saves().is_set("eye_taken"));
    }
};

struct obj_14_3_fire_sound : Object {
    double sound_power = 1;

    // Read once, when the object is created, and kept from then on: full power if the drawings
    // have burned, a tenth if not.
    void create() override { sound_power = saves().is_set("posters_added_to_fire") ? 1 : 0.1; }
    void step() override {
        if (!saves().is_set("oven_flap_open")) return;
        scr_audio_effect_mask(*this, fire_sound);
        // Scales whatever volume stands after the mask call, so the order matters: at power 0.1, a
        // volume of 0.8 becomes 0.08.
        scr_audio_set_volume(game(), fire_sound, game().sounds.sound_get_volume(fire_sound) * sound_power);
    }
};

/// With no matches in this dream, the cooker stays out of reach.
/// Its click, scr_obj_14_3_cooker_mask_click, is the remark's.
struct obj_14_3_cooker_mask : Remark {
    obj_14_3_cooker_mask() : Remark("bt_3_click_on_cooker", CursorKind::take) {}

    void step() override {
        scr_instance_disable_collision_mask(*this);
        Remark::step();
    }
};

}  // namespace

void add_oven(Catalog& catalog) {
    catalog
        .add<obj_14_3_oven_flap, obj_14_3_oven_fire, obj_14_3_wet_ashes, obj_14_3_fire_sound, obj_14_3_cooker_mask>();
    // Shares its test with the fire's sprite, so the blast shows exactly while the fire roars.
    catalog.add_as<ShownWhile>("obj_14_3_oven_fire_blast", is_roaring, Blend::add);
}

}  // namespace ambrelo
