// The eggshell: Aveth hides under it, slips out to the duct behind it, and at last shuffles it over to the manhole.
#include "levels/level_15/tunnels.h"
#include "play/cursor.h"
#include "play/walk_controllers.h"

namespace ambrelo {
namespace {

// The values are picture indexes of the shell, 0 and 1, so their order must follow the sprite.
enum ShellFrame { closed, seen_through };

// The hidden flag is set before savegame, so the save already has her under the shell. The
// sub-room must be the nest by then, as this function does not set it.
void crouch_under_shell(Game& game) {
    game.saves.scr_set_savefile_var("aveth_hidden_under_shell", true);
    game.saves.savegame();
    place_aveth(game, tunnel_spot::under_shell);
    scr_player_crawling_static_state_set(game);
    scr_player_stop(game);
}

// Clearing the flag ends the hiding; in_duct, which runs from the next sub-room check, gives walk
// input back.
void slip_into_duct(Game& game, Vec2 spot) {
    game.saves.scr_set_savefile_var("aveth_hidden_under_shell", false);
    set_sub_room(game, SubRoom::duct);
    place_aveth(game, spot);
}

/// It offers nothing until its step says so.
template <class Base>
struct Dormant : Base {
    using Base::Base;

    void create() override {
        Base::create();
        // Comes after the base's create, so that whatever the base sets up is switched off until
        // step calls set_usable.
        this->scr_mobile_disable_item();
    }
};

/// Something she reaches for from under the shell, which neither turns her nor empties her hand.
template <class Base>
struct Stealthy : Dormant<Base> {
    using Dormant<Base>::Dormant;

    void create() override {
        Dormant<Base>::create();
        // The base's create may already have destroyed the object, and then its step must not run.
        // Otherwise it runs at once, so the item is right from its first moment.
        if (this->is_alive()) scr_event_run_step(*this);
    }
    void left_pressed() override {
        if (this->scr_can_player_interact()) this->click();
        // Asked a second time because the click itself can change the answer; the sound and the
        // removal of the click marker follow only if she can still interact.
        if (!this->scr_can_player_interact()) return;
        play_click(this->game());
        this->game().destroy(any<obj_mouse_click_parent>);
    }
};

// The same click has two meanings. When she is ready to cross it only saves that decision, and the
// movement is left to slide_shell; otherwise it hides her.
void scr_obj_15_2_shell_click(Game& game) {
    if (!bare_handed(game)) return;
    if (ready_to_cross(game)) return game.saves.scr_savefile_set("aveth_move_over_the_manhole", true);
    game.saves.scr_set_savefile_var("aveth_hidden_under_shell_hint", true);
    crouch_under_shell(game);
}

struct obj_15_2_shell : Dormant<Scripted> {
    obj_15_2_shell() : Dormant(CursorKind::press, scr_obj_15_2_shell_click) {}

    void create() override {
        Dormant::create();
        scr_mobile_icon_offset_x_set(115);
        scr_mobile_icon_offset_y_set(-20);
        scr_image_index_set_still(*this, closed);
    }
    void step() override {
        Dormant::step();
        // Leaves before the picture is set: after the crossing slide_shell chooses it, and the two
        // would otherwise overwrite each other on every step.
        if (has_crossed(game())) return set_usable(false);
        const bool hidden = is_hidden(game());
        scr_image_index_set_still(*this, hidden ? seen_through : closed);
        if (hidden && ready_to_cross(game())) scr_mobile_icon_offset_x_set(220);
        // From outside she can hide only while the damage is exactly struck, after the first blow
        // and before the hatch gives way. From inside the shell answers only when she is ready to
        // cross.
        set_usable(hidden ? ready_to_cross(game()) : hatch_damage(game()) == Damage::struck);
    }
};

struct obj_15_2_shell_shadow : Object {
    void step() override { x = game().first<obj_15_2_shell>()->x; }
};

/// Its click, scr_obj_15_2_cant_walk_mask_click, is the remark's.
struct obj_15_2_cant_walk_mask : Dormant<Remark> {
    obj_15_2_cant_walk_mask() : Dormant("l_15_2_player_is_hidden_and_wont_move") {}

    void create() override {
        Dormant::create();
        scr_mobile_icon_offset_x_set(330);
        scr_mobile_icon_offset_y_set(200);
    }
    void step() override {
        Dormant::step();
        // The other half of the shell's rule: hidden but not yet ready to cross, she gets the
        // remark in place of the crossing.
        set_usable(is_hidden(game()) && !ready_to_cross(game()));
    }
};

/// Its click, scr_obj_15_2_smelly_egg_click, is the pick-up's.
struct obj_15_2_smelly_egg : Stealthy<PickUp> {
    obj_15_2_smelly_egg() : Stealthy(Item::smelly_egg, "smelly_egg_taken") {}

    void step() override {
        Stealthy::step();
        // The egg exists from the start but is neither shown nor usable until the broken hatch has
        // smashed the nest's eggs.
        const bool rolled_out = saves().is_set("eggs_got_smashed");
        set_usable(rolled_out);
        set_shown(*this, rolled_out);
    }
};

void scr_obj_15_2_wall_pieces_mask_click(Game& game) {
    if (!bare_handed(game)) return;
    // The first click pushes the wall down and the next one goes through; the cursor set in the
    // mask's step changes to go_to in between.
    if (game.saves.is_set("secret_wall_pushed_down")) return slip_into_duct(game, tunnel_spot::duct);
    game.saves.scr_savefile_set("secret_wall_pushed_down", true);
}

struct obj_15_2_wall_pieces_mask : Stealthy<Scripted> {
    obj_15_2_wall_pieces_mask() : Stealthy(CursorKind::press, scr_obj_15_2_wall_pieces_mask_click) {}

    void step() override {
        Stealthy::step();
        // She still counts as hidden after the crossing, but from the duct there would be no way on any more.
        set_usable(is_hidden(game()) && !has_crossed(game()));
        scr_item_cursor_to_use_set(saves().is_set("secret_wall_pushed_down") ? CursorKind::go_to : CursorKind::press);
    }
};

struct obj_15_2_wall_piece_parent : Object {
    double my_x = 0, go_to_x = 0;

    void create() override {
        my_x = x;
        // The target is 40 to the left of where the room placed the piece. It is worked out here,
        // before step starts to change x.
        go_to_x = my_x - 40;
    }
    void step() override {
        // Each piece draws its own random wait, so the wall crumbles unevenly; a piece is
        // destroyed when it reaches its target.
        if (!saves().is_set("secret_wall_pushed_down") || !scr_wait(game().random.between(2, 5))) return;
        if (scr_move_go_to_x(*this, go_to_x, 1.5)) destroy();
    }
};

void scr_obj_15_2_go_to_room_3_v_2_mask_click(Game& game) {
    if (!bare_handed(game)) return;
    game.saves.scr_set_savefile_var("aveth_hidden_under_shell", true);
    // Must come before crouch_under_shell, which saves the game: the nest has to be the current
    // chamber when that happens.
    set_sub_room(game, SubRoom::nest);
    crouch_under_shell(game);
}

struct obj_15_2_go_to_room_3_v2_mask : Dormant<Scripted> {
    obj_15_2_go_to_room_3_v2_mask() : Dormant(CursorKind::go_to, scr_obj_15_2_go_to_room_3_v_2_mask_click) {}

    void step() override {
        Dormant::step();
        active = sub_room(game()) == SubRoom::duct;
        set_usable(active);
    }
};

void scr_obj_15_2_go_to_room_5_mask_click(Game& game) {
    if (!bare_handed(game)) return;
    game.saves.scr_set_savefile_var("player_escaped_the_worm_in_tunnels", true);
    set_sub_room(game, SubRoom::sewer);
    place_aveth(game, tunnel_spot::sewer);
    // Takes the way out of this visit. For later ones the flag set above makes the mask destroy
    // itself in create.
    game.destroy("obj_15_2_go_to_room_5_mask");
}

struct obj_15_2_go_to_room_5_mask : Dormant<Scripted> {
    obj_15_2_go_to_room_5_mask() : Dormant(CursorKind::go_to, scr_obj_15_2_go_to_room_5_mask_click) {}

    void create() override {
        Dormant::create();
        if (saves().is_set("player_escaped_the_worm_in_tunnels")) destroy();
    }
    void step() override {
        Dormant::step();
        active = has_crossed(game());
        set_usable(active);
    }
};

}  // namespace

// Called by the nest on every step once she has crossed. Until the shell reaches 1564 she is
// hidden and has no control; from then on she is shown at 1605, 41 to the right of it, facing
// right, and each further call holds her there.
void slide_shell(Game& game) {
    auto& shell = *game.first<obj_15_2_shell>();
    const bool arrived = scr_move_go_to_x(shell, 1564, 1);
    scr_image_index_set_still(shell, arrived ? seen_through : closed);
    scr_cursor_room_default_set(game, CursorState::arrow);
    if (!arrived) {
        take_control(game);
        return scr_player_hide(game);
    }
    scr_enable_gui(game);
    scr_player_show(game);
    scr_player_set_x(game, 1605);
    scr_player_look_right(game);
}

// Another way into the duct besides the broken wall. It too ends the hiding, but sets her down at
// nest_hatch instead of duct.
void scr_obj_15_2_go_to_room_4_mask_click(Game& game) {
    if (bare_handed(game)) slip_into_duct(game, tunnel_spot::nest_hatch);
}

void add_shell(Catalog& catalog) {
    catalog.add<obj_15_2_shell, obj_15_2_shell_shadow, obj_15_2_cant_walk_mask, obj_15_2_smelly_egg,
                obj_15_2_wall_pieces_mask, obj_15_2_wall_piece_parent, obj_15_2_go_to_room_3_v2_mask,
                obj_15_2_go_to_room_5_mask>();
}

}  // namespace ambrelo
