// The last picture: the view drifts along, the pledge comes down out of the sky, and the game ends.
#include "levels/level_16/rooms.h"

namespace ambrelo {
namespace {

// She has no part in this room, so her control goes as it is created and stays off.
struct obj_level_16_11_controller : obj_room_controller_parent {
    void create() override { take_control(game()); }
};

struct obj_16_11_camera_point : Object {
    void step() override { scr_move_go_to_x(*this, 0, 2); }
};

// The level's own marks are written first, and the marks that end the whole game follow in a
// second write.
void record_the_end(Saves& saves) {
    saves.scr_set_savefile_global("level_16_done", true);
    saves.scr_set_savefile_global("level_16_unlocked", true);
    saves.scr_set_savefile_global("level_reached", 16);
    saves.savegame_global();
    // The value is the difficulty played, so the key tells how the game was completed, and not
    // only that it was.
    saves.scr_set_savefile_global("all_game_completed", saves.scr_get_savefile_global("difficulty"));
    saves.scr_set_savefile_global("previous_level", "level_16_11");
    saves.scr_set_savefile_global("current_level", "end_of_game");
    saves.savegame_global();
}

struct obj_16_11_pledge : Object {
    void step() override {
        scr_skeleton_play(*this, "cyro_landing");
        if (!scr_skeleton_end_event(*this, "cyro_landing")) return;
        scr_skeleton_frame_set_current_still(*this);
        // While the fade runs, each step comes through here again; without the trigger, both
        // writes would be repeated until the room is left.
        if (scr_trigger_once("done")) record_the_end(saves());
        scr_fade_in_start(game());
        take_control(game());
        if (!scr_is_fade_in_done(game())) return;
        scr_enable_gui(game());
        leave_for(game(), "end_of_game", Trip::through_loader);
    }
};

}  // namespace

void add_room_16_11(Catalog& catalog) {
    catalog.add<obj_level_16_11_controller, obj_16_11_camera_point, obj_16_11_pledge>();
}

}  // namespace ambrelo
