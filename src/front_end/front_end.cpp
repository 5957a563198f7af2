/*
 * Registers the whole front end in the catalog by calling one function per group: the menu rooms
 * with their screens and the launcher, then the pause, how-to-play, rating and call-to-action
 * screens, and last the outside services.
 */
#include "front_end/front_end.h"

#include "front_end/how_to_play.h"
#include "front_end/menu_room.h"
#include "front_end/pause_screens.h"
#include "front_end/rating.h"
#include "front_end/screens.h"
#include "front_end/services/achievements.h"

namespace ambrelo {

void add_front_end(Catalog& catalog) {
    add_menu_rooms(catalog);
    add_splash(catalog);
    add_main_menu(catalog);
    add_slot_screens(catalog);
    add_level_selector(catalog);
    add_settings(catalog);
    add_difficulty(catalog);
    add_end_screens(catalog);
    add_launcher(catalog);

    add_pause_screens(catalog);
    add_how_to_play(catalog);
    add_rating(catalog);
    add_call_to_action(catalog);

    add_steam_client(catalog);
    add_play_games(catalog);
}

}  // namespace ambrelo
