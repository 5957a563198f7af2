// The worm's lair. She comes here twice: to lose the fight, and to see the worm go.
#include "levels/level_15/decor.h"
#include "levels/level_15/heart.h"
#include "levels/level_15/worm_fight.h"

namespace ambrelo {
namespace {

// Two flags in the save decide what the room shows on entry. Using the umbrella at the jump point
// sets the first and starts the scene; coming back with it set takes up the fight with the worm
// looming over her. Once the worm is defeated, entry shows it collapsing and the oneiromancer is
// there to talk. The talk sets a last flag, and the controller ends the level when the
// conversation closes. The black screen that leads to the dark room is run from here as well.
constexpr Vec2 under_the_ledge{1577.62, 1244.63};
constexpr Vec2 worms_last_place{710, 1249.6};

constexpr conversation_entry after_the_fight[] = {
    {"l_15_onieromancer_to_aveth_after_the_fight_1", Avatar::oneiromancer},
    {"l_15_aveth_to_onieromancer_after_the_fight_2", Avatar::aveth},
    {"l_15_onieromancer_to_aveth_after_the_fight_3", Avatar::oneiromancer},
    {"l_15_aveth_to_onieromancer_after_the_fight_4", Avatar::aveth},
    {"l_15_onieromancer_to_aveth_after_the_fight_5", Avatar::oneiromancer},
    {"l_15_aveth_to_onieromancer_after_the_fight_6", Avatar::aveth},
    {"l_15_onieromancer_to_aveth_after_the_fight_7", Avatar::oneiromancer},
    {"l_15_aveth_to_onieromancer_after_the_fight_8", Avatar::aveth},
    {"l_15_onieromancer_to_aveth_after_the_fight_9", Avatar::oneiromancer},
};

struct obj_level_15_6_controller : obj_room_controller_parent {
    void create() override {
        const bool won = saves().is_set("worm_defeated");
        // With neither flag set this is an ordinary visit, and she keeps control where she came
        // in. A victory counts even if the jump flag is also set.
        if (!won && !saves().is_set("umbrella_used_on_jump_point")) return;
        take_control(game());
        place_aveth(game(), under_the_ledge);
        scr_player_look_left(game());
        // The choice is made on entry and carried along in won, so later changes to the save don't
        // alter which scene plays.
        after(1, [this, won] { won ? let_the_worm_die() : resume_fight(); });
    }

    // This also ends the level for a game that was stopped during the talk.
    void step() override {
        // The flag is already set while the talk is still on the screen, so the second test holds
        // the ending back until the last line is done.
        if (!saves().is_set("onieromancer_spoken_to_after_worm_defeated") || scr_conversation_check(game())) return;
        finish_level(game(), 15);
        // The condition remains true afterwards, so these two calls are made again on each step
        // until the room is gone.
        take_control(game());
    }

    void resume_fight() {
        start_player_scene(game(), player_state::umbrella, scr_player_umbrella);
        // Set after the scene has been started, so that it goes on from the worm's blow and does
        // not play the jump again.
        game().first<obj_player_normal>()->umbrella_state = umbrella_step::flinching;
        cue_worm(obj_15_6_worm::lair, obj_15_6_worm::looming);
    }

    void let_the_worm_die() { cue_worm(worms_last_place, obj_15_6_worm::collapsing); }

    void cue_worm(Vec2 place, int worm_state) {
        // The worm has to be in the room already: it is used without a null test. Both scenes pass
        // through here and differ only in place and state.
        obj_15_6_worm& worm = *game().first<obj_15_6_worm>();
        worm.move_to(place);
        worm.scr_skeleton_state_set(worm_state);
    }
};

void jump(Game& game) {
    scr_player_stop(game);
    scr_player_stop_all_move_sounds(game);
    scr_sound_play_once(game, "snd_level_15_jump_scene");
    take_control(game);
    // Saved before the fight is over. A game stopped in the middle of it comes back through
    // resume_fight, with no need to jump again.
    game.saves.scr_savefile_set("umbrella_used_on_jump_point", true);
    start_player_scene(game, player_state::umbrella, scr_player_umbrella);
    // The way back to 15_4 goes, so the scene can't be left by that door.
    game.destroy("obj_go_to_15_4_v1_mask");
}

void scr_obj_15_6_jump_off_mask_click(Game& game) {
    switch (scr_selected_item(game)) {
        case Item::none: return scr_player_speak(game, "l_15_checks_the_jump_point");
        case Item::umbrella: return jump(game);
        default: return scr_get_use_sth_on_item_random(game);
    }
}

struct obj_15_6_jump_off_mask : Hotspot {
    void click() override { scr_obj_15_6_jump_off_mask_click(game()); }
};

void scr_obj_15_6_oneiromancer_click(Game& game) {
    if (!bare_handed(game)) return;
    // The talk is started before its flag is set. The other way round, a step between them would
    // find the flag with no conversation and end the level.
    scr_conversation(game, after_the_fight);
    game.saves.scr_savefile_set("onieromancer_spoken_to_after_worm_defeated", true);
}

struct obj_15_6_oneiromancer : Hotspot {
    void create() override {
        Hotspot::create();
        // Before the victory he removes himself at once, and the setting up below is skipped.
        if (!saves().is_set("worm_defeated")) return destroy();
        scr_item_cursor_to_use_set(CursorKind::talk);
        // He only ever idles here, but he is ready to walk up and bow.
        for (const auto& [from, to] : {std::pair{"walk_forward", "idle"}, {"idle", "bow"}, {"bow", "idle"},
                                        {"bow", "walk_backwards"}, {"walk_backwards", "bow"}}) {
            set_mix(from, to, 0.3);
        }
        scr_skeleton_play(*this, "idle");
        scr_mobile_icon_offset_x_set(10);
        scr_mobile_icon_offset_y_set(-170);
    }
    void click() override { scr_obj_15_6_oneiromancer_click(game()); }
};

/// The black screen: long after the worm's blow, a blink between the two sets of posters.
struct obj_level_15_6_1_controller : obj_room_controller_parent {
    void create() override {
        take_control(game());
        // The posters' room sends her here when the first four are done, and that makes it the
        // short blink. Any other way in is the long darkness after the blow.
        const bool blink = came_from(game(), "level_15_7_1") || came_from(game(), "level_15_7");
        // It waits 35 for the blink and 120 otherwise. Both trips name level_15_7 as well, and
        // only the first name differs.
        after(blink ? 35 : 120,
              [this, blink] { scr_go_to_room(game(), blink ? "level_15_6_2" : "level_15_6_1", "level_15_7"); });
    }
};

}  // namespace

void add_room_15_6(Catalog& catalog) {
    catalog.add<obj_level_15_6_controller, obj_15_6_worm, obj_15_6_jump_off_mask, obj_15_6_oneiromancer,
                obj_level_15_6_1_controller>();
    // Its click, scr_obj_go_to_15_4_v1_mask_click, is the mask's.
    catalog.add_as<GoToMask>("obj_go_to_15_4_v1_mask", "level_15_4", Trip::through_loader);
    catalog.add_as<Object>("obj_15_6_spaceship");
    add_rotating_eye(catalog, "obj_15_6_eye_1", {-2, -11.5}, 1, 90);
    add_moving_eye(catalog, "obj_15_6_eye_2",
                   {{1341.19, 856.26},
                    {1342.61, 859.1},
                    {1345.45, 860.52},
                    {1348.29, 860.52},
                    {1352.55, 859.81},
                    {1354.68, 857.68}},
                   0.4, 75);
}

}  // namespace ambrelo
