// What the rooms of the house share.
#pragma once

#include "levels/patterns.h"
#include "play/close_up.h"

namespace ambrelo {

// In this level she keeps changing between her two selves.
void scr_14_change_aveth_to_wheelchair(Game& game);
void scr_14_change_aveth_to_walking(Game& game);

/// The lamp has sent her back to the corridor at least once.
inline bool has_come_round_again(const Saves& saves) { return saves.is_set("aveths_room_first_iteration_done"); }

/// A door of the house, which is heard.
struct Door : GoToMask {
    using GoToMask::GoToMask;

    void leaving() override { scr_sound_play_once(game(), "snd_level_14_door"); }
};

/// Something she takes with a word.
struct SpokenPickUp : PickUp {
    SpokenPickUp(Item item, LevelKey taken, std::string_view remark) : PickUp(item, taken), remark(remark) {}

    std::string_view remark;

    void picked_up() override { scr_player_speak(game(), remark); }
};

/// A wall that is gone for good once its key is set.
struct WallUntil : obj_wall_parent {
    explicit WallUntil(LevelKey opened) : opened(opened) {}

    LevelKey opened;

    void create() override { scr_event_run_step(*this); }
    void step() override;
};

/// A picture that shows only while the story says so.
struct ShownWhile : Object {
    using Test = bool (*)(const Saves&);

    explicit ShownWhile(Test test, Blend as = Blend::normal) : test(test) { blend = as; }

    Test test;

    void create() override { scr_event_run_step(*this); }
    void step() override { set_shown(*this, test(saves())); }
};

/// The room gone dark.
struct BlackScreen : Overlay {
    void create() override { set_sprite("spr_black_screen_tile"); }
};

/// The close-up of the pledge that she signed.
struct obj_14_cyrograph_controller : CloseUp {
    void create() override;
    void build() override;
};

struct obj_14_cyrograph_action_icon : ActionIcon<obj_14_cyrograph_controller> {};

void add_room_14_0(Catalog& catalog);
void add_room_14_1(Catalog& catalog);
void add_room_14_2(Catalog& catalog);
void add_lamp(Catalog& catalog);
void add_room_14_3(Catalog& catalog);
void add_oven(Catalog& catalog);
void add_room_14_4(Catalog& catalog);
void add_room_14_5(Catalog& catalog);

}  // namespace ambrelo
