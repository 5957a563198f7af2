// Changing rooms. The change itself happens when the frame ends; the slot learns of it at once.
// A name that is no room is logged as an error and changes nothing.
#pragma once

#include "core/game.h"

namespace ambrelo {

void scr_go_to_room(Game& game, std::string_view from, std::string_view to);
/// For a change that needs other pictures or sounds.
void scr_go_to_room_with_loader(Game& game, std::string_view from, std::string_view to);
/// Call every frame until the room changes.
void scr_go_to_room_with_slow_fade_in(Game& game, std::string_view from, std::string_view to);
/// Records the change but enters "ads_room".
void scr_go_to_room_with_ad(Game& game, std::string_view from, std::string_view to);
void scr_go_to_ea_end_screen(Game& game);

/// Reads the pictures that a room's file places a little every frame, so that entering it reads none at once.
void read_ahead_room(Game& game, std::string_view room);

/// Frees all textures and sounds.
void release_media(Game& game);

}  // namespace ambrelo
