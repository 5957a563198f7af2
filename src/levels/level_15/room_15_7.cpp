// The dark room, where the worm's heart beats behind a shield. No blow gets through until the posters are done.
#include "levels/level_15/heart.h"

namespace ambrelo {
namespace {

// Runs the attack on the heart as a loop between the room and the player. The umbrella on the
// heart sets the room to striking; the room walks her into reach and hands her an attack routine,
// which at its end puts the room back to walking or on to heart_struck. The saved room_phase alone
// decides which, and it is moved on in the posters' room. Heart_struck saves the victory and
// leaves for 15_6. The sheets of paper lead from the ground to the table, and from there to
// 15_7_2.
constexpr double before_the_posters = 675.92, striking_distance = 937.2;

void scr_player_attacks_with_umbrella(obj_player_normal& body);

struct obj_15_7_shield : Object {
    enum { hidden, showing };

    void create() override { scr_event_run_step(*this); }
    void step() override {
        set_shown(*this, state == showing);
        // While hidden it is kept on its first frame, so the next blow shows the shield from the
        // beginning.
        if (state == hidden) return scr_skeleton_frame_set_first_still(*this);
        scr_skeleton_play(*this, "heart_shield");
        // The shield hides itself at the end of its animation. A strike only has to set showing.
        scr_skeleton_end_set_state(*this, "heart_shield", hidden);
    }
};

/// Hides all but Aveth until she has found her voice.
struct obj_15_7_darkness : Object {};

struct obj_level_15_7_controller : obj_room_controller_parent {
    enum { walking, striking, heart_struck };

    void create() override {
        show_poster_layers(game());
        scr_player_set_scale(game(), 1);
        // For a game that was stopped between the victory and the change of room: the first step
        // leaves again at once.
        if (saves().is_set("worm_defeated")) state = heart_struck;
        // Done before the returns below, so the darkness is gone on each later visit, whichever
        // way she comes in.
        lift_darkness();
        // Back from the table she stays where the room puts her. From elsewhere, once she has
        // spoken, she is set down before the posters.
        if (came_from(game(), "level_15_7_2")) return;
        if (has_spoken()) {
            scr_player_set_x(game(), before_the_posters);
            return scr_enable_gui(game());
        }
        // Only the first visit gets this far. She can't move until the monologue has begun.
        take_control(game());
        after(15, [this] {
            monologue(game(), "l_15_aveth_to_herself_in_dark_room_start_1", Avatar::aveth);
            saves().scr_savefile_set("aveth_spoken_to_herself_in_dark_room", true);
        });
    }

    void step() override {
        // Asked on each step because the flag is set by the delayed call in create, well after
        // entry.
        lift_darkness();
        shake_with_open_heart(game(), 3);
        scr_player_set_speed(game(), 15);
        switch (state) {
            // Walking makes the trigger ready again, so each new strike can start one attack.
            case walking: scr_player_normal_walk_state_set(game()); return scr_trigger_reset("attack_the_heart");
            case striking: return strike();
            case heart_struck:
                take_control(game());
                // Saved before leaving, because 15_6 reads this flag on entry to choose between
                // the fight and the worm's end.
                saves().scr_savefile_set("worm_defeated", true);
                return leave_for(game(), "level_15_6");
        }
    }

    bool has_spoken() const { return saves().is_set("aveth_spoken_to_herself_in_dark_room"); }

    void lift_darkness() {
        if (has_spoken()) game().destroy(any<obj_15_7_darkness>);
    }

    void strike() {
        take_control(game());
        // Strike is called on each step. Until she stands at 937.2 it goes no further than this
        // line.
        if (!scr_player_go_to_x(game(), striking_distance)) return;
        scr_player_look_right(game());
        // She stays in place during the swing, so without the trigger the attack would start
        // afresh on each step and never finish.
        if (!scr_trigger_once("attack_the_heart")) return;
        scr_player_attack_umbrella_state_set(game(), scr_player_attacks_with_umbrella);
        if (room_phase(saves()) == RoomPhase::heart_open) return;
        // Only a blow that will be thrown back brings up the shield, and it comes 15 after the
        // swing has begun.
        after(15, [this] { game().first<obj_15_7_shield>()->state = obj_15_7_shield::showing; });
    }
};

void scr_player_attacks_with_umbrella(obj_player_normal& body) {
    Game& game = body.game();
    scr_player_stop_all_move_sounds(game);
    // Worked out anew on each call. It stays the same through a swing because the phase changes
    // only in the posters' room; a change halfway would switch the animation.
    const bool goes_through = room_phase(game.saves) == RoomPhase::heart_open;
    const std::string_view strike = goes_through ? "umbrella_stance_attack" : "umbrella_stance_reflected";
    scr_skeleton_play(body, strike);
    // This routine runs again and again as the player's state. What follows happens once, when the
    // animation has ended.
    if (!scr_skeleton_end_event(body, strike)) return;

    auto& room = *game.first<obj_level_15_7_controller>();
    if (goes_through) {
        // Their loss is saved together with the victory: without the umbrella she could never strike again.
        scr_drop_item(game, Item::umbrella);
        scr_drop_item(game, Item::crayons);
        room.state = obj_level_15_7_controller::heart_struck;
    } else {
        // Strike has taken control away, and a blow that fails must give it back here, or she
        // would stand still for good.
        scr_enable_gui(game);
        room.state = obj_level_15_7_controller::walking;
    }
}

void scr_obj_15_7_heart_click(Game& game) {
    switch (scr_selected_item(game)) {
        case Item::none: return scr_player_speak(game, "l_15_check_the_heart");
        case Item::umbrella:
            return game.first<obj_level_15_7_controller>()->scr_skeleton_state_set(obj_level_15_7_controller::striking);
        default: return scr_get_use_sth_on_item_random(game);
    }
}

struct obj_15_7_heart : Hotspot {
    void create() override {
        Hotspot::create();
        scr_mobile_icon_offset_x_set(-85);
        scr_mobile_icon_offset_y_set(-275);
    }
    void step() override {
        Hotspot::step();
        // The heart beats faster with each phase: a saved 0 gives 1, a saved 1 gives 1.2 and a
        // saved 2 gives 1.4.
        image_speed = 1 + 0.2 * saves().integer("room_phase");
    }
    void click() override { scr_obj_15_7_heart_click(game()); }
};

bool paper_is_on_table(const Saves& saves) { return saves.is_set("paper_used_on_table"); }

void scr_obj_15_7_table_click(Game& game) {
    switch (scr_selected_item(game)) {
        case Item::none:
            // With empty hands the table has two answers: once the paper lies on it, it leads to
            // the close view, and before that she only remarks on it.
            if (paper_is_on_table(game.saves)) return leave_for(game, "level_15_7_2");
            return scr_player_speak(game, "l_15_check_the_table");
        case Item::sheets_of_paper:
            game.sounds.sound_start("snd_level_15_taking_paper", false);
            return spend_item(game, Item::sheets_of_paper, "paper_used_on_table");
        default: return scr_get_use_sth_on_item_random(game);
    }
}

struct obj_15_7_table : Hotspot {
    void create() override {
        Hotspot::create();
        scr_mobile_icon_offset_x_set(166);
        scr_mobile_icon_offset_y_set(34);
    }
    void step() override {
        // Follows the same flag as the click, so the cursor promises a closer look only when there
        // is one.
        scr_item_cursor_to_use_set(paper_is_on_table(saves()) ? CursorKind::zoom : CursorKind::look);
        Hotspot::step();
    }
    void click() override { scr_obj_15_7_table_click(game()); }
};

struct obj_15_7_paper_table : Object {
    void create() override { scr_event_run_step(*this); }
    void step() override { set_shown(*this, paper_is_on_table(saves())); }
};

/// What is left of the first posters.
/// Its click, scr_obj_15_7_paper_on_ground_click, is the pick-up's.
struct obj_15_7_paper_on_ground : PickUp {
    obj_15_7_paper_on_ground() : PickUp(Item::sheets_of_paper, "paper_sheets_taken") {}

    void create() override {
        PickUp::create();
        follow_phase();
    }
    void step() override {
        PickUp::step();
        // Comes after the pick-up's own step, so the phase has the last word on whether the paper
        // is seen and can be taken.
        follow_phase();
    }
    void picked_up() override { scr_sound_play_once(game(), "snd_level_15_taking_paper"); }

    void follow_phase() {
        // Before the first posters are done there is nothing on the ground, and once the heart is
        // open the paper is no longer offered.
        const bool there = room_phase(saves()) == RoomPhase::second_posters;
        set_shown(*this, there);
        set_usable(there);
    }
};

}  // namespace

void shake_with_open_heart(Game& game, double amplitude) {
    // The three rooms around the heart call this on each of their steps. Before the heart is open
    // it does nothing.
    if (room_phase(game.saves) == RoomPhase::heart_open) scr_set_screen_shake_effect(game, amplitude, 10);
}

void add_room_15_7(Catalog& catalog) {
    catalog.add<obj_level_15_7_controller, obj_15_7_darkness, obj_15_7_heart, obj_15_7_shield, obj_15_7_table,
                obj_15_7_paper_table, obj_15_7_paper_on_ground>();
    // Its click, scr_obj_go_to_15_7_1_mask_click, is the mask's.
    catalog.add_as<GoToMask>("obj_go_to_15_7_1_mask", "level_15_7_1", Trip::direct, CursorKind::zoom);
}

}  // namespace ambrelo
