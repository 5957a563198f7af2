// Her own room, where she finds herself asleep. It repeats until she has light (lamp.cpp), the key from across the
// stairs, and the knob from the drawer; then the moon carries her over (stairs_and_moon.cpp).
#include "levels/level_14/house.h"
#include "levels/level_14/stairs_and_moon.h"

namespace ambrelo {
namespace {

constexpr Vec2 on_the_landing{963.47, 729.88};
constexpr Vec2 at_the_kitchen_door{1253.15, 726.33};

struct obj_14_2_black_screen : BlackScreen {};

struct obj_level_14_2_controller : obj_room_controller_parent {
    void create() override {
        // Cleared on every entry. Left over from the last round, it would make step send her back
        // to the corridor as soon as she arrived.
        saves().scr_savefile_set("lamp_switched_off_without_bulb", false);
        after(1, [this] {
            // Her form tells the rounds apart: in the wheelchair on the first visit, on her feet
            // once the lamp has sent her back.
            has_come_round_again(saves()) ? scr_14_change_aveth_to_walking(game())
                                          : scr_14_change_aveth_to_wheelchair(game());
        });
        if (!saves().is_set("aveth_spoken_to_herself_room_first_time")) {
            take_control(game());
            after(30, [this] { monologue(game(), "bt_3_room_aveth_to_herself_1"); });
            // Saved now rather than when the speech starts 30 frames later, so the speech belongs
            // to the first visit alone.
            saves().scr_savefile_set("aveth_spoken_to_herself_room_first_time", true);
        }
        if (saves().is_set("moon_cutscene_done")) start_beyond_the_stairs();
        game().create("obj_14_2_plank_controller", offstage, layers::globals);
        scr_instance_create_controller<obj_14_cyrograph_controller>(game());
    }

    void start_beyond_the_stairs() {
        // The landing is the usual start after the moon. Only when she comes from the kitchen is
        // she moved again, a frame later, to stand at its door looking left.
        place_aveth(game(), on_the_landing);
        block_stairs(game(), StairEnd::top, 4);
        if (!came_from(game(), "level_14_3")) return;
        after(1, [this] {
            place_aveth(game(), at_the_kitchen_door);
            scr_player_look_left(game());
        });
    }

    void step() override {
        // The key stays set until the room is entered anew, so scr_trigger_once is needed to keep
        // the departure from being started again on each frame.
        if (saves().is_set("lamp_switched_off_without_bulb") && scr_trigger_once("first_attempt")) {
            send_her_round_again();
        }
        const auto set = [&](LevelKey key) { return saves().is_set(key); };
        // All four must hold in the same frame, so the lamp has to be lit at that moment; having
        // had light earlier does not count. The knob stands for the drawer's key as well, since
        // the drawer must be unlocked to get it.
        if (set("door_knob_taken") && set("key_taken") && set("light_is_on") && set("pledge_taken")) {
            saves().scr_savefile_set("start_moon_cutscene", true);
        }
    }

    void send_her_round_again() {
        game().create<obj_14_2_black_screen>({}, layers::globals);
        // Leaves one frame after the black screen is made, so the room goes dark before it is
        // left.
        after(1, [this] { leave_for(game(), "level_14_1"); });
        // The second round counts only if she already has the knob. Put out without it, the lamp
        // sets just the first key below; put out later with the knob in hand, it sets both.
        if (saves().is_set("door_knob_taken")) saves().scr_savefile_set("aveths_room_second_iteration_done", true);
        saves().scr_savefile_set("aveths_room_first_iteration_done", true);
    }
};

/// What was not there on her first visit.
struct LaterFind : SpokenPickUp {
    using SpokenPickUp::SpokenPickUp;

    void create() override {
        SpokenPickUp::create();
        // On the first visit the object removes itself as it is created, so it can be neither seen
        // nor clicked. After the first round it stays and acts as an ordinary pick-up.
        if (!has_come_round_again(saves())) destroy();
    }
};

/// Its click, scr_obj_14_2_pledge_click, is the later find's.
struct obj_14_2_pledge : LaterFind {
    obj_14_2_pledge() : LaterFind(Item::pledge, "pledge_taken", "bt_3_pickup_pact") {}

    void picked_up() override {
        // Ties the close-up's icon to the pledge in her inventory, then lets the base speak the
        // remark. Without the base call the pick-up would be silent.
        scr_add_trigger_to_item<obj_14_cyrograph_action_icon>(game(), item);
        LaterFind::picked_up();
    }
};

void scr_obj_14_2_aveth_on_bed_click(Game& game) {
    if (bare_handed(game)) monologue(game, "bt_3_click_on_sleeping_aveth");
}

struct obj_14_2_aveth_on_bed : Hotspot {
    void step() override {
        Hotspot::step();
        // While the pledge is there to be taken, the sleeper cannot be used, which leaves the
        // click to the pledge. On the first visit there is no pledge yet, so the sleeper answers.
        const bool holds_the_pledge = has_come_round_again(saves()) && !saves().is_set("pledge_taken");
        set_usable(!holds_the_pledge);
    }
    void click() override { scr_obj_14_2_aveth_on_bed_click(game()); }
};

void scr_obj_14_2_geen_basket_mask_click(Game& game) {
    if (!bare_handed(game)) return;
    // The basket stays clickable after it is emptied, so this test is what keeps it from giving a
    // second key.
    if (game.saves.is_set("key_taken")) return scr_player_speak(game, "bt_3_click_on_kitchen_basket_after_key_taken");
    take_item(game, Item::drawer_key, "key_taken");
    scr_player_speak(game, "bt_3_pickup_key_from_kitchen_basket");
}

struct obj_14_2_geen_basket_mask : Hotspot {
    void step() override {
        Hotspot::step();
        scr_item_cursor_to_use_set(saves().is_set("key_taken") ? CursorKind::look : CursorKind::take);
    }
    void click() override { scr_obj_14_2_geen_basket_mask_click(game()); }
};

void scr_obj_14_2_cabinet_mask_click(Game& game) {
    switch (scr_selected_item(game)) {
        case Item::none:
            // Has to come before the lock: drawer_unlocked stays set after the drawer is emptied,
            // and without this test each click would hand out the crayons and the knob again.
            if (game.saves.is_set("door_knob_taken")) {
                return scr_player_speak(game, "bt_3_click_on_closet_drawer_after_knob_taken");
            }
            if (!game.saves.is_set("drawer_unlocked")) return scr_player_speak(game, "bt_3_click_on_closet_drawer_top");
            // The crayons have no key of their own. They are given together with the knob, and
            // door_knob_taken guards both.
            scr_pickup_item(game, Item::crayons);
            take_item(game, Item::door_knob, "door_knob_taken");
            return scr_player_speak(game, "bt_3_pickup_door_knob");
        case Item::drawer_key:
            scr_sound_play_once(game, "snd_level_14_unlocking_drawer");
            // Unlocking gives her nothing yet; it takes another click with no item selected to
            // empty the drawer.
            spend_item(game, Item::drawer_key, "drawer_unlocked");
            return scr_player_speak(game, "bt_3_aveth_unlocks_locked_drawer");
        default: return scr_get_use_sth_on_item_random(game);
    }
}

struct obj_14_2_cabinet_mask : Hotspot {
    void step() override {
        Hotspot::step();
        // Locked gives look, unlocked and full gives take, emptied gives look again.
        const bool open_and_full = saves().is_set("drawer_unlocked") && !saves().is_set("door_knob_taken");
        scr_item_cursor_to_use_set(open_and_full ? CursorKind::take : CursorKind::look);
    }
    void click() override { scr_obj_14_2_cabinet_mask_click(game()); }
};

// One test for the click, the cursor and the knob's picture, so the door looks passable exactly
// when it is.
bool door_has_knob(const Saves& saves) { return saves.is_set("door_knob_installed"); }

void scr_obj_14_2_doors_to_14_3_click(Game& game) {
    switch (scr_selected_item(game)) {
        case Item::none:
            if (!door_has_knob(game.saves)) {
                return scr_player_speak(game, "bt_3_click_on_doors_to_next_room_without_the_knob");
            }
            scr_sound_play_once(game, "snd_level_14_door");
            return leave_for(game, "level_14_3");
        case Item::door_knob:
            // Fitting the knob does not open the door. She leaves with the next click made with no
            // item selected.
            spend_item(game, Item::door_knob, "door_knob_installed");
            return scr_player_speak(game, "bt_3_install_door_knob_onto_doors");
        default: return scr_get_use_sth_on_item_random(game);
    }
}

struct obj_14_2_doors_to_14_3 : Hotspot {
    void step() override {
        Hotspot::step();
        scr_item_cursor_to_use_set(door_has_knob(saves()) ? CursorKind::go_to : CursorKind::look);
    }
    void click() override { scr_obj_14_2_doors_to_14_3_click(game()); }
};

}  // namespace

void add_room_14_2(Catalog& catalog) {
    catalog.add<obj_level_14_2_controller, obj_14_2_pledge, obj_14_2_aveth_on_bed, obj_14_2_geen_basket_mask,
                obj_14_2_cabinet_mask, obj_14_2_doors_to_14_3>();
    // The clicks of these rows are their patterns': scr_obj_14_2_bulb_click, scr_obj_14_2_posters_click,
    // scr_obj_14_2_fixed_posters_click, scr_obj_14_2_wheelchair_click, scr_obj_14_2_book_shelf_mask_click,
    // scr_obj_14_2_wardrobe_mask_click and scr_obj_14_2_sink_mask_click.
    catalog.add_as<LaterFind>("obj_14_2_bulb", Item::lab_bulb, LevelKey("bulb_taken"), "bt_3_pickup_bulb");
    // A plain spoken pick-up, unlike the bulb and the pledge: the drawings can be taken on the
    // first visit already.
    catalog.add_as<SpokenPickUp>("obj_14_2_posters", Item::fathers_posters, LevelKey("father_drawings_taken"),
                                 "bt_3_pickup_fathers_picture");
    catalog.add_as<ShownWhile>("obj_14_2_door_knob", door_has_knob);
    catalog.add_as<Remark>("obj_14_2_fixed_posters_mask", "bt_3_click_on_fathers_pictures");
    catalog.add_as<Remark>("obj_14_2_wheelchair", "bt_3_click_on_wheelchair");
    catalog.add_as<Remark>("obj_14_2_book_shelf_mask", "bt_3_click_on_books_shelf");
    catalog.add_as<Remark>("obj_14_2_wardrobe_mask", "bt_3_click_on_wardrobe");
    catalog.add_as<Remark>("obj_14_2_sink_mask", "bt_3_click_on_sink");
    add_lamp(catalog);
    add_stairs_and_moon(catalog);
}

}  // namespace ambrelo
