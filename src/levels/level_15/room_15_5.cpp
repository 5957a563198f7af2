// The observatory. She unscrews the telescope's ring and puts the eye lens in place of the broken one.
#include "levels/level_15/eye_halls.h"
#include "levels/level_15/sky_map.h"
#include "levels/patterns.h"

namespace ambrelo {
namespace {

// Keeps the telescope's ring as a saved state and moves it a step at a time. A click changes only
// the saved number; the ring's step reads it, moves the ring and writes back the state that
// follows. The lens under it takes clicks only while the ring is aside, and fitting the eye lens
// sets the ring to slide back, so the telescope closes by itself. The states stand in the order of
// the motion, and the ring's create compares them by that order.
enum Ring { screwed_in, unscrewing, sliding_aside, aside, sliding_back, screwing_in };

constexpr LevelKey ring_key = "telescope_outer_ring_state";
constexpr double long_reach = 300;

// The enum's number is what the save holds, so putting the states in another order would change
// the meaning of a saved game.
Ring ring_state(const Game& game) { return static_cast<Ring>(game.saves.integer(ring_key)); }
void set_ring_state(Game& game, Ring state) { game.saves.scr_savefile_set(ring_key, static_cast<int>(state)); }

void scr_obj_15_5_outer_ring_click(Game& game) {
    if (!bare_handed(game)) return;
    // Each test reads the save afresh, but the first can only leave unscrewing behind, so one
    // click never sets off both motions. In the four moving states a click does nothing.
    if (ring_state(game) == screwed_in) set_ring_state(game, unscrewing);
    if (ring_state(game) == aside) set_ring_state(game, sliding_back);
}

class obj_15_5_outer_ring : public Hotspot {
public:
    explicit obj_15_5_outer_ring(Vec2 aside_point) : aside_point_(aside_point) {}

    /// Whatever it was doing when she looked away is finished by now.
    void create() override {
        Hotspot::create();
        scr_item_cursor_to_use_set(CursorKind::press);
        // Taken before the ring is moved below, because sliding back needs the place where it was
        // built.
        seat_ = position();
        // The range covers unscrewing, sliding_aside and aside, 1 to 3, and all three become
        // aside. The states 4 and 5 were already closing and become screwed_in, as 0 does.
        const bool off = ring_state(game()) >= unscrewing && ring_state(game()) <= aside;
        set_ring_state(game(), off ? aside : screwed_in);
        if (off) {
            move_to(aside_point_);
            angle = loose_angle;
        }
        scr_event_run_step(*this);
    }
    void step() override {
        Hotspot::step();
        const Ring ring = ring_state(game());
        const bool fixed = saves().is_set("eye_lens_installed");
        scr_image_index_set_still(*this, fixed);
        // The ring can be touched only at rest, and no more once the eye lens is in. A click in
        // mid-motion would otherwise reach a state that has no answer to it.
        set_collision(*this, !fixed && (ring == screwed_in || ring == aside));
        // The state is read once above and written back here, so whatever else changes the ring
        // must do it between two of these steps, as the clicks do.
        set_ring_state(game(), advance(ring));
    }
    void click() override { scr_obj_15_5_outer_ring_click(game()); }

private:
    static constexpr double loose_angle = -180, slide_speed = 8;

    /// One step of its motion; gives the state it is in afterwards.
    Ring advance(Ring ring) {
        if (ring != unscrewing && ring != screwing_in) {
            // The slides and the rests make the sound ready again, so it is heard once for each
            // unscrewing and once for each screwing in, not on each step of the turn.
            scr_trigger_reset("squeak");
        } else if (scr_trigger_once("squeak")) {
            scr_sound_play_once(game(), "snd_level_15_unscrewing_telescope");
        }
        switch (ring) {
            case unscrewing:
                // Each call turns or slides a little and returns true on arrival, which picks the
                // next state. Opening turns to -180 and then slides; closing slides home first and
                // then turns back to 0.
                return scr_move_rotate_to_angle_counter_clockwise(*this, loose_angle) ? sliding_aside : ring;
            case sliding_aside: return scr_move_go_to_cords(*this, aside_point_, slide_speed) ? aside : ring;
            case sliding_back: return scr_move_go_to_cords(*this, seat_, slide_speed) ? screwing_in : ring;
            case screwing_in: return scr_move_rotate_to_angle_clockwise(*this, 0) ? screwed_in : ring;
            default: return ring;
        }
    }

    Vec2 seat_, aside_point_;
};

void scr_obj_15_5_lens_click(Game& game) {
    Saves& saves = game.saves;
    switch (scr_selected_item(game)) {
        case Item::none:
            if (saves.is_set("telescope_lens_broken_taken")) {
                return scr_player_speak(game, "click_on_lens_spot_in_telescope");
            }
            return take_item(game, Item::telescope_lens_broken, "telescope_lens_broken_taken");
        // The broken lens may be put back. Its flag is cleared before the game is saved, so the
        // save has it in the telescope and not in her bag.
        case Item::telescope_lens_broken:
            scr_drop_item(game, Item::telescope_lens_broken);
            saves.scr_set_savefile_var("telescope_lens_broken_taken", false);
            return saves.savegame();
        case Item::eye_lens:
            scr_drop_item(game, Item::telescope_lens_broken);
            // Set even when the broken lens was still in place. The view in 15_5_1 shows the bad
            // lens for as long as this flag is off, whether or not the eye lens is in.
            saves.scr_set_savefile_var("telescope_lens_broken_taken", true);
            // The ring's next step finds this state and starts to close over the new lens.
            saves.scr_set_savefile_var(ring_key, static_cast<int>(sliding_back));
            return spend_item(game, Item::eye_lens, "eye_lens_installed");
        default: return scr_get_use_sth_on_item_random(game);
    }
}

struct obj_15_5_lens : Hotspot {
    enum Frame { broken, eye, empty };

    void create() override {
        Hotspot::create();
        scr_event_run_step(*this);
    }
    void step() override {
        Hotspot::step();
        // The eye lens is asked for first, because once it is in, the broken one counts as taken
        // too and the mount would look empty.
        const Frame mount = saves().is_set("eye_lens_installed")            ? eye
                            : saves().is_set("telescope_lens_broken_taken") ? empty
                                                                            : broken;
        scr_image_index_set_still(*this, mount);
        scr_item_cursor_to_use_set(mount == broken ? CursorKind::take : CursorKind::look);
        // Ring and lens share one centre. The lens can be clicked only when the ring has come to
        // rest away from it, and never again with the eye lens in place.
        set_collision(*this, mount != eye && ring_state(game()) == aside);
    }
    void click() override { scr_obj_15_5_lens_click(game()); }
};

struct obj_15_5_telescope_exit : CloseUpExit {};

struct obj_15_5_telescope_controller : CloseUp {
    void build() override {
        const Vec2 centre = centred(middle);
        stay_open_on(add_picture("spr_15_5_telescope_back", centre, in_front(6)));
        add_picture("spr_15_5_telescope_middle", centre, in_front(7));
        add_piece<obj_15_5_lens>(centre, in_front(8));
        stay_open_on(add_piece<obj_15_5_outer_ring>(centre, in_front(9), centred({1120.38, 524.69})));
        add_exit<obj_15_5_telescope_exit>(Closing::next_frame);
    }
};

void scr_obj_15_5_telescope_click(Game& game) {
    if (bare_handed(game)) open_close_up<obj_15_5_telescope_controller>(game);
}

struct obj_15_5_telescope : Scripted {
    obj_15_5_telescope() : Scripted(CursorKind::zoom, scr_obj_15_5_telescope_click) {}

    void create() override {
        Scripted::create();
        scr_item_set_interact_distance(long_reach);
    }
};

/// Its click, scr_obj_15_5_sky_map_mask_click, is the pick-up's.
struct obj_15_5_sky_map_mask : PickUp {
    obj_15_5_sky_map_mask() : PickUp(Item::sky_map, "sky_map_taken") {}

    void create() override {
        PickUp::create();
        scr_item_set_interact_distance(long_reach);
    }
    void picked_up() override { scr_add_trigger_to_item<obj_15_sky_map_icon>(game(), Item::sky_map); }
};

struct obj_level_15_5_controller : obj_room_controller_parent {
    void create() override {
        if (came_from(game(), "level_15_5_1") || came_from(game(), "level_15_3_1")) {
            place_aveth(game(), {1391, 700});
            after(1, [this] { scr_player_look_left(game()); });
        }
        scr_instance_create_controller<obj_15_5_telescope_controller>(game());
        scr_instance_create_controller<obj_15_sky_map_controller>(game());
    }
};

}  // namespace

void add_room_15_5(Catalog& catalog) {
    catalog.add<obj_level_15_5_controller, obj_15_5_telescope, obj_15_5_sky_map_mask>();
    // Their clicks, scr_obj_go_to_15_4_v2_mask_click and scr_obj_go_to_15_5_1_mask_click, are the mask's.
    catalog.add_as<GoToMask>("obj_go_to_15_4_v2_mask", "level_15_4");
    catalog.add_as<GoToMask>("obj_go_to_15_5_1_mask", "level_15_5_1", Trip::direct, CursorKind::zoom);
}

}  // namespace ambrelo
