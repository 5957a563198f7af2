// The nest. Aveth shuts its hatch; the worm strikes it once, and breaks through as soon as she has hidden.
#include "levels/level_15/tunnels.h"

namespace ambrelo {
namespace {

constexpr std::string_view smash = "snd_level_15_doors_smash";

void scr_15_2_aveth_to_herself_warm_smashed_doors(Game& game) {
    monologue(game, "l_15_2_aveth_to_herself_warm_smashed_doors_first_time", Avatar::aveth);
}

// Takes two clicks: the first, with the rod selected, spends it and sets the key; the second,
// bare-handed, turns the wheel. Bare-handed without the rod in place she only remarks that it does
// not move.
void scr_obj_15_2_room_3_wheel_click(Game& game) {
    if (scr_selected_item(game) == Item::metal_rod) return spend_item(game, Item::metal_rod, "metal_rod_used_on_wheel");
    if (!bare_handed(game)) return;
    if (!game.saves.is_set("metal_rod_used_on_wheel")) return scr_player_speak(game, "l_15_hatch_wheel_is_not_moving");
    play_hatch_sounds(game);
    // The hatch only ever gets shut here. Clearing this key is also what starts the attack:
    // run_hatch_damage counts to the first blow only while it is not set.
    game.saves.scr_savefile_set("open_room_3_doors", false);
}

struct obj_15_2_room_3_wheel : Scripted {
    obj_15_2_room_3_wheel() : Scripted(CursorKind::press, scr_obj_15_2_room_3_wheel_click) {}

    void create() override {
        Scripted::create();
        show_rod();
        // The angle is taken from the save at once, so a wheel that was turned on an earlier visit
        // does not turn again.
        angle = saves().is_set("open_room_3_doors") ? 180 : 0;
    }
    void step() override {
        Scripted::step();
        show_rod();
        // While the hatch is open the wheel stays usable. Once it is shut the lines below withdraw
        // the item and turn the wheel from 180 back to 0.
        if (saves().is_set("open_room_3_doors")) return;
        scr_item_set_inactive();
        scr_move_rotate_to_angle_counter_clockwise(*this, 0);
    }
    void show_rod() { scr_image_index_set_still(*this, saves().is_set("metal_rod_used_on_wheel") ? 1 : 0); }
};

struct BatteredLeaf : HatchLeaf {
    explicit BatteredLeaf(double travel) : HatchLeaf("open_room_3_doors", travel) {}

    void step() override {
        HatchLeaf::step();
        scr_15_2_hatch_damage_logic();
    }
    void scr_15_2_hatch_damage_logic() {
        const Damage damage = hatch_damage(game());
        // The damage value is used directly as the picture's index, and strike saves it as the
        // same number. Reordering Damage would change the pictures and the meaning of existing
        // saves.
        scr_image_index_set_still(*this, static_cast<int>(damage));
        // The damage is compared first, so a trigger is used up only when its own blow has fallen.
        // Separate keys let the second blow sound after the first.
        if ((damage == Damage::struck && scr_trigger_once("1_door_smash")) ||
            (damage == Damage::giving_way && scr_trigger_once("2_door_smash"))) {
            game().sounds.sound_start(smash, false);
        }
    }
};

struct obj_15_2_room_3_hatch_fg : Object {
    void step() override { scr_image_index_set_still(*this, hatch_damage(game()) == Damage::broken ? 1 : 0); }
};

struct obj_15_2_hatch_debris : Object {
    enum { waiting, flying, spent };

    void create() override {
        // Relies on broken being the highest stage that matters here: a hatch that was already
        // broken through throws no more debris.
        if (hatch_damage(game()) >= Damage::broken) destroy();
    }
    void step() override {
        if (state == spent) return destroy();
        scr_skeleton_play(*this, "hatch_debris");
        // The animation is set while waiting too, so that its first frame can be held, but the
        // debris is drawn only while flying.
        set_shown(*this, state == flying);
        if (state == waiting) return scr_skeleton_frame_set_first_still(*this);
        if (scr_trigger_once("play_this_once")) scr_sound_play_once(game(), smash);
        // The end of the animation sets spent, and the following step destroys the object.
        scr_skeleton_end_set_state(*this, "hatch_debris", spent);
    }
};

struct obj_15_2_room_3_worm : Object {
    enum { outside, breaking_in, searching, sniffing };

    void create() override {
        set_mix("door_destroy", "idle_1", 0.003);
        set_mix("idle_1", "idle_2", 0.003);
        set_mix("idle_2", "idle_1", 0.003);
        // A hatch already broken shows the worm inside without the break-in. If the visit begins
        // in giving_way it starts outside, and run_hatch_damage sends it in.
        state = hatch_damage(game()) == Damage::broken ? searching : outside;
    }
    void step() override {
        set_shown(*this, state != outside);
        switch (state) {
            case outside: return scr_skeleton_frame_set_first_still(*this);
            case breaking_in:
                scr_skeleton_play(*this, "door_destroy");
                return scr_skeleton_end_set_state(*this, "door_destroy", searching);
            case searching: return scr_skeleton_play(*this, "idle_1");
            case sniffing: return scr_skeleton_play(*this, "idle_2");
        }
    }
};

struct obj_15_2_eggs : Object {
    // Runs the step once at creation, so the right picture is chosen before the first regular
    // step.
    void create() override { scr_event_run_step(*this); }
    void step() override { scr_image_index_set_still(*this, saves().is_set("eggs_got_smashed") ? 1 : 0); }
};

struct obj_15_2_green_splash : Object {
    void create() override { scr_image_index_set_still(*this, 0); }
    void step() override {
        if (!saves().is_set("eggs_got_smashed")) return;
        // create holds the splash on its first picture; the smashed eggs let it run, and it is
        // destroyed when the sprite ends.
        image_speed = 1;
        if (scr_sprite_end_event(*this, "spr_15_2_green_splash")) destroy();
    }
};

// Saving the new stage is what moves the sequence on, because run_hatch_damage picks its case from
// the saved value on its next call.
void strike(Game& game, Damage damage, double force) {
    game.saves.scr_savefile_set("hatch_doors_damage_state", static_cast<int>(damage));
    scr_set_screen_shake_effect(game, force, 30);
}

}  // namespace

// Called on every step with the object that keeps the waits and triggers. The stage itself is in
// the save, so a new visit resumes at the last blow, though the waits begin again. After she hides
// it takes 70 to giving_way, 20 more to broken and 15 more to the eggs, 105 in all.
void run_hatch_damage(Object& controller) {
    Game& game = controller.game();
    switch (hatch_damage(game)) {
        case Damage::intact:
            if (!game.saves.is_set("open_room_3_doors") && controller.scr_wait(110, "1")) {
                strike(game, Damage::struck, 7);
            }
            break;
        case Damage::struck:
            if (controller.scr_trigger_once("aveth_to_herself_after_doors_crashed_first_time")) {
                scr_15_2_aveth_to_herself_warm_smashed_doors(game);
            }
            // Without a hidden Aveth the stage stays at struck for good: the wait is not even
            // asked, so she has as long as she likes to reach the shell.
            if (is_hidden(game) && controller.scr_wait(70, "2")) strike(game, Damage::giving_way, 7);
            break;
        case Damage::giving_way:
            // Written on every step of this stage. Once broken is saved the worm is left alone,
            // and its own change from breaking_in to searching can stand.
            game.first<obj_15_2_room_3_worm>()->state = obj_15_2_room_3_worm::breaking_in;
            if (!controller.scr_wait(20, "3")) break;
            // The debris is still there to be pointed at: it destroys itself only at broken or
            // after flying, and neither can come before this line.
            game.first<obj_15_2_hatch_debris>()->state = obj_15_2_hatch_debris::flying;
            strike(game, Damage::broken, 10);
            break;
        case Damage::broken:
            // This one key changes the picture of the eggs, starts the splash and brings out the
            // egg she can pick up.
            if (controller.scr_wait(15, "4")) game.saves.scr_savefile_set("eggs_got_smashed", true);
            break;
    }
}

void add_hatch_breach(Catalog& catalog) {
    catalog.add<obj_15_2_room_3_wheel, obj_15_2_room_3_hatch_fg, obj_15_2_hatch_debris, obj_15_2_room_3_worm,
                obj_15_2_eggs, obj_15_2_green_splash>();
    // Its click, scr_obj_15_2_metal_rod_click, is the pick-up's.
    catalog.add_as<PickUp>("obj_15_2_metal_rod", Item::metal_rod, LevelKey("metal_rod_taken"));
    // Although named after room 2, these leaves follow open_room_3_doors, the key that
    // BatteredLeaf passes on for both.
    catalog.add_as<BatteredLeaf>("obj_15_2_room_2_hatch_doors_up", HatchLeaf::up);
    catalog.add_as<BatteredLeaf>("obj_15_2_room_2_hatch_doors_down", HatchLeaf::down);
}

}  // namespace ambrelo
