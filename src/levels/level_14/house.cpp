/*
 * Changes her between wheelchair and walking form by setting mode, scale, facing and step sound
 * together, takes down walls whose key is set, and builds the pledge's close-up from three
 * pictures and an exit.
 */
#include "levels/level_14/house.h"

namespace ambrelo {
namespace {

struct obj_14_cyrograph_exit : CloseUpExit {};

void settle_new_body(Game& game, double scale, StepsSound sound) {
    scr_player_set_scale(game, scale);
    scr_player_look_right(game);
    scr_set_current_steps_sound(game, sound);
}

}  // namespace

void scr_14_change_aveth_to_wheelchair(Game& game) {
    scr_player_force_awake_mode(game);
    settle_new_body(game, 0.67, StepsSound::wheelchair);
}

void scr_14_change_aveth_to_walking(Game& game) {
    scr_player_force_dream_mode(game);
    settle_new_body(game, 0.75, StepsSound::hard);
}

void WallUntil::step() {
    // The wall's create runs this step as well, so one whose key is already saved goes at once
    // when she comes back.
    if (saves().is_set(opened)) destroy();
}

void obj_14_cyrograph_controller::create() {
    CloseUp::create();
    offer_close_up<obj_14_cyrograph_action_icon>(*this, Item::pledge);
}

void obj_14_cyrograph_controller::build() {
    stay_open_on(add_picture("spr_14_cyrograph_sheet", centred(middle), in_front(5)));
    add_picture("spr_14_cyrograph_signature", centred({727.04, 526.82}), in_front(6));
    add_picture("spr_14_cyrograph_seal", centred({575.1, 541.73}), in_front(6));
    add_exit<obj_14_cyrograph_exit>(Closing::after_three_frames);
}

}  // namespace ambrelo
