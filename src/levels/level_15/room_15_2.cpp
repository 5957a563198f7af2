// The worm's tunnels: five chambers in one room. Each lies under a cover, which lifts while Aveth is inside.
#include "levels/level_15/tunnels.h"
#include "play/cursor.h"

namespace ambrelo {
namespace {

struct Chamber {
    std::string_view camera_point, cover;
};
// The order is the numbering of the chambers, since chamber() finds an entry by position. A new
// chamber has to go in at the place of its number.
constexpr Chamber chambers[] = {
    {"obj_15_2_camera_point_1", "obj_15_2_room_1_cover"}, {"obj_15_2_camera_point_2", "obj_15_2_room_2_cover"},
    {"obj_15_2_camera_point_3", "obj_15_2_room_3_cover"}, {"obj_15_2_camera_point_4", "obj_15_2_room_4_cover"},
    {"obj_15_2_camera_point_5", "obj_15_2_room_5_cover"},
};
// The chambers count from 1 and the array from 0: number 3 reads chambers[2], the entry with
// obj_15_2_room_3_cover. A value of 0 would reach in front of the array, so callers name one of
// the five chambers.
constexpr const Chamber& chamber(SubRoom room) { return chambers[static_cast<int>(room) - 1]; }

constexpr double cover_fade = 0.05;
// Serves both arrivals in the cistern: the walk after the first fall ends here, and later visits
// place her here directly.
constexpr double landing_x = 3450;

void scr_15_2_aveth_to_herself_can_hear_warm_approaching(Game& game) {
    monologue(game, "l_15_2_aveth_to_herself_can_hear_worm_coming_after_her", Avatar::aveth);
}

/// The light that falls through the manhole.
struct obj_15_2_room_5_bg_2 : Object {
    // Stays invisible until in_sewer shows it.
    void create() override { alpha = 0; }
};

struct obj_level_15_2_controller : obj_room_controller_parent {
    void create() override {
        create_water_switch(game());
        after(1, [this] { scr_player_set_scale(game(), 1); });
        // The chamber is read at creation and carried into the callback. She is placed one count
        // after her scale has been set.
        after(2, [this, room = sub_room(game())] { arrive_in(room); });
    }

    void step() override {
        // Runs before the switch and so in every chamber: once the nest's hatch is shut, the
        // attack on it goes on wherever Aveth is. Its waits and triggers are kept on this
        // controller.
        run_hatch_damage(*this);
        // Each chamber is framed for the design's width.
        hold_design_width(game());
        switch (sub_room(game())) {
            case SubRoom::cistern: return in_cistern();
            case SubRoom::pipe: return in_pipe();
            case SubRoom::nest: return in_nest();
            case SubRoom::duct: return in_duct();
            case SubRoom::sewer: return in_sewer();
        }
    }

    void key_pressed(Key key) override {
        if (flags().g_development_mode && key == Key{'G'}) saves().scr_savefile_set("aveth_hidden_under_shell", true);
    }

private:
    void arrive_in(SubRoom room) {
        switch (room) {
            case SubRoom::cistern: drop_in(); break;
            case SubRoom::pipe: place_aveth(game(), tunnel_spot::pipe); break;
            // Arriving in the room with the nest as current chamber puts her at the shell, while
            // crawling in from the pipe puts her at nest_hatch.
            case SubRoom::nest: place_aveth(game(), tunnel_spot::under_shell); break;
            case SubRoom::duct: place_aveth(game(), tunnel_spot::duct); break;
            case SubRoom::sewer: place_aveth(game(), tunnel_spot::sewer); break;
            // Any other value leaves both her position and her direction alone.
            default: return;
        }
        scr_player_look_left(game());
    }

    void drop_in() {
        // The first time she falls in and the GUI is not enabled here; in_cistern does that once
        // she has reached landing_x.
        if (!saves().is_set("room_1_cutscene_played")) return scr_player_falling_state_set(game());
        scr_player_set_x(game(), landing_x);
        scr_enable_gui(game());
    }

    void in_cistern() {
        // The saved flag is tested first, so the forced walk is requested only until it has
        // succeeded once; after that she moves freely.
        if (!saves().is_set("room_1_cutscene_played") && scr_player_go_to_x(game(), landing_x)) {
            scr_enable_gui(game());
            // Closes the way to the wheel from the start, so the worm has to be driven off before
            // the wheel can be used.
            saves().scr_set_savefile_var("room_1_block_wheel_access", true);
            saves().scr_savefile_set("room_1_cutscene_played", true);
        }
        run_cistern(game());
        look_into(SubRoom::cistern);
    }

    void in_pipe() {
        scr_player_stop_all_move_sounds(game());
        cover(SubRoom::cistern);
        look_into(SubRoom::pipe);
        scr_player_crawling_state_set(game());
        // The crawling state is set on every step, but the turn only once; repeated, it would
        // force her to face left for as long as she was in the pipe.
        if (scr_trigger_once("room_2_crawling_set")) scr_player_look_left(game());
    }

    void in_nest() {
        if (is_hidden(game())) {
            scr_player_crawling_static_state_set(game());
            // Called on every step after the crossing, since slide_shell moves the shell a little
            // at a time and then keeps Aveth beside it.
            if (has_crossed(game())) slide_shell(game());
            set_walk_input(game(), false);
        } else {
            // Happens once, when she is first found here unhidden, and undoes the crawling state
            // that the pipe set. The trigger keeps it from being set afresh on every step.
            if (scr_trigger_once("go_to_walk_after_crawling_in_tunnel")) {
                set_walk_input(game(), true);
                scr_player_normal_walk_state_set(game());
            }
            if (scr_trigger_once("room_3_crawling_set")) scr_player_look_left(game());
        }
        // The flag is saved in the same step as the monologue starts, so the next step does not
        // start it again.
        if (!saves().is_set("aveth_spoken_to_herself_worm_is_approaching")) {
            set_walk_input(game(), true);
            scr_15_2_aveth_to_herself_can_hear_warm_approaching(game());
            saves().scr_savefile_set("aveth_spoken_to_herself_worm_is_approaching", true);
        }
        // Both neighbours are covered, because she can enter the nest from the pipe as well as
        // back from the duct.
        cover(SubRoom::pipe);
        cover(SubRoom::duct);
        look_into(SubRoom::nest);
    }

    void in_duct() {
        crawl_on_from_nest();
        look_into(SubRoom::duct);
    }

    void in_sewer() {
        crawl_on_from_nest();
        // The duct stays uncovered too, so from the sewer both chambers remain visible; the other
        // chambers cover the one she came from.
        uncover(SubRoom::duct);
        look_into(SubRoom::sewer);
        scr_instance_show(game(), any<obj_15_2_room_5_bg_2>);
        // The crossing made the arrow the default cursor of the room; here the room cursor takes
        // its place again.
        scr_cursor_room_default_set(game(), CursorState::room);
    }

    void crawl_on_from_nest() {
        // While she is hidden the nest turns walk input off on every step. Without this line she
        // would arrive in the duct or sewer unable to move.
        set_walk_input(game(), true);
        cover(SubRoom::nest);
        scr_player_crawling_state_set(game());
    }

    void cover(SubRoom room) { scr_image_alpha_in(game(), chamber(room).cover, cover_fade); }
    void uncover(SubRoom room) { scr_image_alpha_out(game(), chamber(room).cover, cover_fade); }
    // Opens a chamber and points the camera at it. It is called on every step, so a change of
    // sub-room is enough to start both the fade and the camera's move.
    void look_into(SubRoom room) {
        uncover(room);
        scr_camera_follow(game(), chamber(room).camera_point);
    }
};

// Going on to another chamber does not leave the room: the new sub-room is stored and Aveth is
// moved, and from then on the controller's step runs that chamber's method.
void crawl_through(Game& game, SubRoom room, Vec2 spot) {
    if (!bare_handed(game)) return;
    set_sub_room(game, room);
    place_aveth(game, spot);
    scr_player_look_left(game);
}

void scr_obj_15_2_go_to_room_2_mask_click(Game& game) { crawl_through(game, SubRoom::pipe, tunnel_spot::pipe); }
void scr_obj_15_2_go_to_room_3_mask_click(Game& game) { crawl_through(game, SubRoom::nest, tunnel_spot::nest_hatch); }

struct obj_15_2_go_to_room_2_mask : Scripted {
    obj_15_2_go_to_room_2_mask() : Scripted(CursorKind::go_to, scr_obj_15_2_go_to_room_2_mask_click) {}

    void step() override {
        Scripted::step();
        // The wheel can shut the hatch again, so the way is tested on every step and closes with
        // it.
        active = saves().is_set("open_room_1_doors") && sub_room(game()) == SubRoom::cistern;
    }
};

struct obj_15_2_go_to_room_3_mask : Scripted {
    obj_15_2_go_to_room_3_mask() : Scripted(CursorKind::go_to, scr_obj_15_2_go_to_room_3_mask_click) {}

    void step() override {
        Scripted::step();
        active = sub_room(game()) == SubRoom::pipe;
    }
};

void scr_obj_15_2_go_to_15_3_click(Game& game) {
    if (bare_handed(game)) leave_for(game, "level_15_3", Trip::through_loader);
}

}  // namespace

// The shut position is stored before y is changed. With y = 100 and a travel of -30, go_to_y is
// 70, and if the key is already set the leaf starts at 70 without a slide. Reading y after the
// jump would add the travel twice.
void HatchLeaf::create() {
    org_go_y = y;
    go_to_y = y + travel;
    if (saves().is_set(open)) y = go_to_y;
}

// Shared by the wheels of the cistern and the nest.
void play_hatch_sounds(Game& game) {
    scr_sound_play_once(game, "snd_level_15_wheel_move");
    scr_sound_play_once(game, "snd_level_15_closing_hatch");
}

void add_room_15_2(Catalog& catalog) {
    catalog
        .add<obj_level_15_2_controller, obj_15_2_room_5_bg_2, obj_15_2_go_to_room_2_mask, obj_15_2_go_to_room_3_mask>();
    // Camera points and covers are registered from the same table that the controller looks them
    // up in, so the names agree by construction.
    for (const Chamber& each : chambers) {
        catalog.add_as<Object>(each.camera_point);
        catalog.add_as<Object>(each.cover);
    }
    catalog.add_as<OpenWay>("obj_go_to_15_1_v_2_mask", "level_15_1");
    catalog.add_as<OpenWay>("obj_go_to_15_3_mask", "level_15_3", Trip::through_loader);
    catalog.add_as<Scripted>("obj_15_2_go_to_15_3", CursorKind::go_to, scr_obj_15_2_go_to_15_3_click);

    add_cistern(catalog);
    add_water_switch(catalog);
    add_steam(catalog);
    add_hatch_breach(catalog);
    add_shell(catalog);
    add_vent(catalog);
}

}  // namespace ambrelo
