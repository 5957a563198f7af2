#pragma once

#include "core/object.h"

namespace ambrelo {

/// Three tracks: the stair of clouds, god, and the morning. The last scene moves it on.
struct obj_level_16_music_controller : Object {
    enum State { clouds, clouds_to_god, god, god_to_morning, morning };

    void step() override;
};

inline void cue_music(Game& game, obj_level_16_music_controller::State state) {
    game.first<obj_level_16_music_controller>()->scr_skeleton_state_set(state);
}

}  // namespace ambrelo
