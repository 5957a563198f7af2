/*
 * Plays her last scene in the wheelchair, from sitting down to the talk with her mother.
 * scr_player_awake_on_wheelchair runs the step kept in weelchair_state: she sits, drives to the
 * turn, stands while heaven dissolves and the farewell is held, drives on, and stands again for
 * the morning talk, after which the room changes. Standing serves both stops; two saved keys and
 * her x tell which talk is due.
 */
#include "levels/level_16/music.h"
#include "levels/level_16/rooms.h"
#include "play/walking.h"

namespace ambrelo {
namespace {

// An empty weelchair_state means that she has not sat down yet. That differs from standing,
// although standing has the value 0.
enum Step { standing = 0, driving_to_the_turn = 2, driving_on = 3 };

// Both are x positions in the room, 461.5 apart. The first ends driving_to_the_turn, the second
// driving_on.
constexpr double the_turn = 7313, at_her_mothers_side = 7774.5;

constexpr conversation_entry farewell[] = {
    {"l_16_aveth_to_god_room_conversation_1", Avatar::aveth}, {"l_16_god_to_aveth_room_conversation_2", Avatar::god},
    {"l_16_aveth_to_god_room_conversation_3", Avatar::aveth}, {"l_16_god_to_aveth_room_conversation_4", Avatar::god},
    {"l_16_aveth_to_god_room_conversation_5", Avatar::aveth}, {"l_16_god_to_aveth_room_conversation_6", Avatar::god},
};

constexpr conversation_entry good_morning[] = {
    {"l_16_mother_to_aveth_room_conversation_1", Avatar::mother},
    {"l_16_aveth_to_mother_room_conversation_2", Avatar::aveth},
    {"l_16_mother_to_aveth_room_conversation_3", Avatar::mother},
    {"l_16_aveth_to_mother_room_conversation_4", Avatar::aveth},
};

void load_mixes(obj_player_normal& body) {
    constexpr double instant = 0.003;
    body.set_mix("wheelchair_sitting", "wheelchair_idle", instant);
    body.set_mix("wheelchair_sitting", "wheelchair_move", instant);
    body.set_mix("wheelchair_idle", "wheelchair_move", instant);
    body.set_mix("wheelchair_move", "wheelchair_idle", instant);
}

// Speeds are cleared on each step of the animation, so she cannot slide while she sits down.
void sit_down(obj_player_normal& body) {
    body.player_current_speed = body.hspd = 0;
    scr_player_stop_all_move_sounds(body.game());
    scr_skeleton_play(body, "wheelchair_sitting");
    if (scr_skeleton_end_event(body, "wheelchair_sitting")) body.weelchair_state = driving_to_the_turn;
}

void drive(obj_player_normal& body) {
    scr_skeleton_play(body, "wheelchair_move");
    const double angle = body.wheel_settings.angle;
    body.roll_wheels();
    body.game().log("{}", angle);
    body.game().log("{}", body.wheel_settings.angle);
    scr_sound_play(body.game(), "snd_wheelchair");
    scr_move_hspeed_acc(body, body.player_speed, 1);
}

// Needs the camera point to exist in the room, as its x is read without a check. The camera's
// speed is set before it is sent off.
void stop_at_the_turn(obj_player_normal& body) {
    Game& game = body.game();
    scr_set_camera_x_speed(game, 0.05);
    scr_camera_go_to_x(game, game.first<obj_16_10_room_camera_point>()->x);
    body.weelchair_state = standing;
}

/// Lets heaven go; true once it is gone.
bool dissolve_heaven(Game& game) {
    // Starts true, so a room with no such background counts as already dissolved. The loop does
    // not stop at the first unfinished piece, because play has to be set on all of them.
    bool gone = true;
    for (auto* heaven : game.all<obj_16_10_room_bg>()) {
        heaven->play = true;
        gone = gone && at_least(heaven->DissolveAmount, 1);
    }
    return gone;
}

// The two keys tell where the scene stands, so one that is entered again skips the talks already held. Heaven has to
// go in any case, or she would meet her mother inside it.
void stand_and_talk(obj_player_normal& body) {
    Game& game = body.game();
    Saves& saves = game.saves;
    scr_skeleton_play(body, "wheelchair_idle");
    scr_sound_stop(game, "snd_wheelchair");
    scr_instance_stop(body);
    // The keys below are saved as a talk starts, not as it ends; this return is what keeps the
    // scene from moving on while one is still being held.
    if (scr_conversation_check(game)) return;

    if (!dissolve_heaven(game)) return;
    if (body.scr_trigger_once("change_music")) cue_music(game, obj_level_16_music_controller::god_to_morning);
    if (!saves.is_set("boss_second_conversation_played")) {
        scr_conversation(game, farewell);
        // Once the farewell is over, the next pass finds this key set and her x short of 7774.5,
        // and so sends her on.
        saves.scr_savefile_set("boss_second_conversation_played", true);
    } else if (saves.is_set("mother_conversation_played")) {
        // Tested before her position, so a finished morning talk leads out of the room wherever
        // she stands.
        take_control(game);
        leave_for(game, "level_16_11", Trip::through_loader);
    } else if (body.x < at_her_mothers_side) {
        // The talk gave her the GUI back, and she keeps it on the way to the kitchen.
        body.weelchair_state = driving_on;
    } else {
        // Repeated during the delay, so she stays out of the player's hands until the talk begins.
        take_control(game);
        if (!body.scr_wait(15, "conversation_start_with_mother_delay")) return;
        scr_conversation(game, good_morning);
        saves.scr_savefile_set("mother_conversation_played", true);
    }
}

}  // namespace

void scr_player_awake_on_wheelchair(obj_player_normal& body) {
    scr_sprite_play(body, "spr_aveth_wheelchair_awake");
    scr_player_look_right(body.game());
    if (body.scr_trigger_once("load_mix_for_spr_aveth_wheelchair_awake")) load_mixes(body);

    // Both stops are tested before the branch below, so on the step in which she passes a mark she
    // already stands. Driving_on ignores the turn: she is past 7313 by then and would otherwise
    // halt again at once.
    if (body.weelchair_state == driving_on && body.x >= at_her_mothers_side) body.weelchair_state = standing;
    if (body.weelchair_state == driving_to_the_turn && body.x > the_turn) stop_at_the_turn(body);
    if (!body.weelchair_state) {
        sit_down(body);
    } else if (body.weelchair_state == standing) {
        stand_and_talk(body);
    } else {
        drive(body);
    }
    scr_player_stop_at_mouse_click(body);
}

}  // namespace ambrelo
