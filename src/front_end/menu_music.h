// The lullaby of the menus: a jingle, then a loop that runs on from one menu room to the next.
#pragma once

#include "core/object.h"

namespace ambrelo {

/// Registers the menus' sounds in a group that loads in the background.
void preload_menu_sounds(Game& game);

/// The black cover that the main menu fades in from. The music waits for it.
struct obj_menu_black_mask : Object {
    void step() override;
};

struct obj_menu_music_controller : Object {
    bool play_music = false;
    bool start_started = false;
    bool start_played = false;

    void create() override;
    void step() override;
};

}  // namespace ambrelo
