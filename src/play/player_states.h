// The dream body's states beyond walking and falling. Each runs once a frame.
#pragma once

#include "play/player.h"

namespace ambrelo {

/// She runs on the spot while the scenery passes.
void scr_player_static_run(obj_player_normal& body);
void scr_player_crouch(obj_player_normal& body);
void scr_player_crawl_start(obj_player_normal& body);
void scr_player_crawl(obj_player_normal& body);
void scr_player_crawl_static(obj_player_normal& body);

// From the earlier episodes.
void scr_player_landing_spine(obj_player_normal& body);
void scr_player_flying_2_0(obj_player_normal& body);
void scr_player_flying_end(obj_player_normal& body);
void scr_player_globe_movement_spine(obj_player_normal& body);

}  // namespace ambrelo
