// The watchmaker's workshop. He lends her the toy, and keeps its last button until she has found the others.
#include "levels/level_13/poster.h"
#include "levels/level_13/rooms.h"
#include "levels/level_13/toy.h"
#include "levels/level_13/tree.h"

namespace ambrelo {
namespace {

// Leads the watchmaker's talk through its stages, which are kept as save keys and not in the
// object, so that they outlast the room. One click either plays a conversation and hands something
// over, or repeats a single line until the next stage is reached. The room also holds the way to
// level_13_4, open in one time state and walled up otherwise, and a poster with its close-up. The
// controller makes that close-up on creation, and the poster's click opens it by its type.
constexpr conversation_entry first_talk[] = {
    {"l_13_aveth_to_watchmaker_first_conversation_1", Avatar::aveth},
    {"l_13_watchmaker_to_aveth_first_conversation_2", Avatar::watchmaker},
    {"l_13_aveth_to_watchmaker_first_conversation_3", Avatar::aveth},
    {"l_13_watchmaker_to_aveth_first_conversation_4", Avatar::watchmaker},
    {"l_13_aveth_to_watchmaker_first_conversation_5", Avatar::aveth},
    {"l_13_watchmaker_to_aveth_first_conversation_6", Avatar::watchmaker},
    {"l_13_aveth_to_watchmaker_first_conversation_7", Avatar::aveth},
    {"l_13_watchmaker_to_aveth_first_conversation_8", Avatar::watchmaker},
    {"l_13_aveth_to_watchmaker_first_conversation_9", Avatar::aveth},
    {"l_13_watchmaker_to_aveth_first_conversation_10", Avatar::watchmaker},
    {"l_13_aveth_to_watchmaker_first_conversation_11", Avatar::aveth},
};

constexpr conversation_entry second_talk[] = {
    {"aveth_to_watchmaker_second_conversation_1", Avatar::aveth},
    {"watchmaker_to_aveth_second_conversation_2", Avatar::watchmaker},
    {"aveth_to_watchmaker_second_conversation_3", Avatar::aveth},
    {"watchmaker_to_aveth_second_conversation_4", Avatar::watchmaker},
    {"aveth_to_watchmaker_second_conversation_5", Avatar::aveth},
    {"watchmaker_to_aveth_second_conversation_6", Avatar::watchmaker},
    {"aveth_to_watchmaker_second_conversation_7", Avatar::aveth},
};

// The stages are tested latest first, because earlier keys stay set. With
// watchmaker_time_travel_toy_taken and toy_button_orvo_6_taken both set, the second talk is due;
// if the toy were tested first, its loop line would hide that talk for good.
void scr_obj_13_1_watchmaker_click(Game& game) {
    if (!bare_handed(game)) return;
    if (game.saves.is_set("toy_button_mother_7_taken")) {
        monologue(game, "l_13_watchmaker_to_aveth_loop_after_second_conversation", Avatar::watchmaker);
    } else if (game.saves.is_set("toy_button_orvo_6_taken")) {
        scr_conversation(game, second_talk);
        // Passes the same key that the first branch tests, so the next click gets the closing loop
        // line and the button is not given twice.
        take_item(game, Item::toy_button_mother_7, "toy_button_mother_7_taken");
    } else if (game.saves.is_set("watchmaker_time_travel_toy_taken")) {
        monologue(game, "l_13_watchmaker_to_aveth_loop_after_first_conversation", Avatar::watchmaker);
    } else {
        scr_conversation(game, first_talk);
        give_time_travel_toy(game);
    }
}

struct obj_13_1_watchmaker : Hotspot {
    void create() override {
        Hotspot::create();
        scr_item_cursor_to_use_set(CursorKind::talk);
    }
    void click() override { scr_obj_13_1_watchmaker_click(game()); }
};

/// On the first morning it has not been built yet.
/// Its click, scr_obj_13_1_blocked_wall_click, is the open way's.
struct obj_13_1_blocked_wall : OnlyAt<GoToMask> {
    obj_13_1_blocked_wall() : OnlyAt(TimeState::mother, "level_13_4", Trip::through_loader) {}

    void step() override {
        OnlyAt::step();
        // The wall is the reverse of the way: OnlyAt holds the time when the way is open, and the
        // picture is shown at all others. This must follow OnlyAt::step, so that its choice of
        // what is shown stands. On the first morning the wall is gone and the way can be used.
        set_shown(*this, time_state(game()) != time);
    }
};

/// Unseen in the middle of the poster: a press there closes it too.
struct obj_13_1_silly_poster_exit : CloseUpExit {
    // The empty body leaves out the base drawing on purpose; the object still exists and takes its
    // press.
    void draw(Canvas&) override {}
};

struct obj_13_1_silly_poster_controller : CloseUp {
    void build() override {
        // The poster and the unseen exit share the same middle and layer. The picture itself is
        // marked as a place where a press keeps the view open, so the exit is what makes its
        // centre close it.
        stay_open_on(add_picture("spr_13_1_silly_poster", centred(middle), poster_layer));
        add_exit<obj_13_1_silly_poster_exit>(Closing::at_once, middle, poster_layer);
    }
};

struct obj_level_13_1_controller : obj_room_controller_parent {
    void create() override {
        scr_13_time_travel_toy_init(game());
        // Must be the same type that Poster is given in add_room_13_1, since the click names the
        // view by that type.
        scr_instance_create_controller<obj_13_1_silly_poster_controller>(game());
        // Waits a frame, so that she is turned after the creation code of the room has run.
        after(1, [this] { scr_player_look_left(game()); });
    }
    // The little tree is carried from room to room, so the controllers of the hub and the plank
    // house make this call as well. Without it the item would keep the look of another time while
    // she is here.
    void step() override { scr_13_transform_tree_item(game()); }
};

}  // namespace

void add_room_13_1(Catalog& catalog) {
    catalog.add<obj_level_13_1_controller, obj_13_1_watchmaker, obj_13_1_blocked_wall>();
    // The poster's click, scr_obj_13_1_brelvane_poster_click, opens its view; the way back's,
    // scr_obj_go_to_13_0_mask_click, is the mask's.
    catalog.add_as<Poster<obj_13_1_silly_poster_controller>>("obj_13_1_brelvane_poster");
    catalog.add_as<GoToMask>("obj_go_to_13_0_mask", "level_13_0");
}

}  // namespace ambrelo
