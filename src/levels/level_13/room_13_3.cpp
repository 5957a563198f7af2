// The painter's island. He gives his button for the giraffe that he never dared to finish.
#include "levels/level_13/room_13_3.h"

#include "levels/level_13/rooms.h"
#include "levels/level_13/toy.h"

namespace ambrelo {
namespace {

// Runs the painter's island, where the time state decides what can be crossed, picked and heard.
// The controller makes the lift's views and the toy on creation, and keeps the carried paints up
// to date each frame. Progress lies in save keys shared with the painting: the apples look at the
// keys that feeding sets and clears, and the painter gives his button once giraffe_riddle_resolved
// is set and it is today. His eyes are moved by code while she stands within a mask of their own.
struct obj_level_13_3_controller : obj_room_controller_parent {
    void create() override {
        // Once she has been below, each later entry starts her there, whatever way she came in.
        if (saves().is_set("aveth_jumped_off_hourglass")) place_aveth(game(), {340.8, 829.99});
        create_lift_views(game());
        scr_13_time_travel_toy_init(game());
    }
    void step() override { scr_13_3_transform_paint_item(game()); }
};

struct obj_13_3_aveth_is_downstairs_masl : Object {
    void step() override {
        // Records that she has reached the lower part; the controller reads it at the next
        // creation of the room.
        if (scr_instance_meeting_player(*this)) saves().scr_savefile_set("aveth_jumped_off_hourglass", true);
    }
};

/// A giant paintbrush, which has fallen across the gap by today.
struct obj_13_3_brigde : FromSave<obj_wall_parent> {
    void step() override {
        const bool standing = time_state(game()) != TimeState::clock;
        // The barrier is there while the brush stands, for then the gap is open. Today it lies
        // across, the barrier goes and frame 0 is shown. The ivy repeats the same test and must
        // change with it.
        set_barrier(*this, standing, {2743.44, 769.64});
        scr_image_index_set_still(*this, standing ? 1 : 0);
    }
};

/// The ivy on it.
struct obj_13_3_brigde_fg : FromSave<Object> {
    void step() override { scr_image_index_set_still(*this, time_state(game()) == TimeState::clock ? 0 : 1); }
};

void scr_obj_13_3_green_apples_click(Game& game) {
    if (bare_handed(game)) take_item(game, Item::green_apple, "player_has_apple");
}

struct obj_13_3_green_apples : FromSave<Hotspot> {
    void create() override {
        FromSave::create();
        scr_item_cursor_to_use_set(CursorKind::take);
    }
    void step() override {
        Hotspot::step();
        const bool ripe = time_state(game()) == TimeState::clock;
        set_shown(*this, ripe);
        // Today the apples stay in sight even when they cannot be taken. Holding one bars a
        // second. Wasting it on the old giraffe clears player_has_apple, so another can be picked;
        // feeding the young one sets giraffe_apple_given, which ends the picking.
        set_usable(ripe && !saves().is_set("player_has_apple") && !saves().is_set("giraffe_apple_given"));
    }
    void click() override { scr_obj_13_3_green_apples_click(game()); }
};

constexpr conversation_entry first_talk[] = {
    {"orvo_to_aveth_first_conversation_1", Avatar::painter}, {"aveth_to_orvo_first_conversation_2", Avatar::aveth},
    {"orvo_to_aveth_first_conversation_3", Avatar::painter}, {"aveth_to_orvo_first_conversation_4", Avatar::aveth},
    {"orvo_to_aveth_first_conversation_5", Avatar::painter}, {"aveth_to_orvo_first_conversation_6", Avatar::aveth},
};

constexpr conversation_entry second_talk[] = {
    {"orvo_to_aveth_second_conversation_1", Avatar::painter}, {"aveth_to_orvo_second_conversation_2", Avatar::aveth},
    {"orvo_to_aveth_second_conversation_3", Avatar::painter}, {"aveth_to_orvo_second_conversation_4", Avatar::aveth},
    {"orvo_to_aveth_second_conversation_5", Avatar::painter}, {"aveth_to_orvo_second_conversation_6", Avatar::aveth},
};

// The order matters, as orvo_spoken_to stays set and would hide the second talk if it were tested
// sooner. The first two branches need today: at other times he falls back to the loop line of the
// first talk, even with the button given. If the riddle is solved before they have spoken, a click
// today goes straight to the second talk.
void scr_obj_13_3_orvo_click(Game& game) {
    if (!bare_handed(game)) return;
    const bool today = time_state(game) == TimeState::clock;
    if (today && game.saves.is_set("toy_button_orvo_6_taken")) {
        monologue(game, "orvo_to_aveth_loop_after_second_conversation", Avatar::painter);
    } else if (today && game.saves.is_set("giraffe_riddle_resolved")) {
        scr_conversation(game, second_talk);
        take_item(game, Item::toy_button_orvo_6, "toy_button_orvo_6_taken");
    } else if (game.saves.is_set("orvo_spoken_to")) {
        monologue(game, "orvo_to_aveth_loop_after_first_conversation", Avatar::painter);
    } else {
        scr_conversation(game, first_talk);
        game.saves.scr_savefile_set("orvo_spoken_to", true);
    }
}

/// Within it, his eyes follow her.
struct obj_13_3_orvos_eyes_trigger_mask : Object {};

bool scr_13_3_is_player_over_orvo_eyes_mask(Game& game) {
    return scr_instance_meeting_player(game, any<obj_13_3_orvos_eyes_trigger_mask>);
}

/// Negative when she is to the left.
std::optional<double> scr_13_3_get_aveth_distance_to_orvo_eyes(Game& game) {
    const auto* eyes = game.first<obj_13_3_orvos_eyes_trigger_mask>();
    const auto* body = aveth(game);
    // Either may be missing; the caller then takes 0, which puts the eyes at their original place.
    if (!eyes || !body) return std::nullopt;
    const Vec2 way = body->position() - eyes->position();
    // The size is the straight distance, height included, and just the sign comes from the side:
    // an offset of (-30, 40) gives -50.
    return std::copysign(way.length(), way.x);
}

struct obj_13_3_orvo : Hotspot {
    static constexpr std::string_view eyes = "eyes_controller";
    static constexpr double offeset = 7;

    double original_eyes_x_pos = 0, eyes_x_pos = 0;

    void create() override {
        Hotspot::create();
        scr_item_cursor_to_use_set(CursorKind::talk);
        // Read before step first moves the bone, because every later position is reckoned from it.
        original_eyes_x_pos = scr_skeleton_bone_get_x(*this, eyes);
        // Until she first enters the mask he looks 7 to the left of the bone's own place.
        eyes_x_pos = original_eyes_x_pos - offeset;
    }
    void step() override {
        Hotspot::step();
        if (scr_13_3_is_player_over_orvo_eyes_mask(game())) {
            // A thirtieth of the distance: 300 to the right shifts the eyes by 10. There is no
            // limit here but the size of the mask.
            eyes_x_pos = original_eyes_x_pos + scr_13_3_get_aveth_distance_to_orvo_eyes(game()).value_or(0) / 30;
        }
        // Written on every frame, also when she is outside the mask, so he keeps looking where he
        // last saw her.
        scr_skeleton_bone_set_x(*this, eyes_x_pos, eyes);
    }
    void click() override { scr_obj_13_3_orvo_click(game()); }
};

}  // namespace

int scr_13_3_level_get_state(Game& game) { return scr_skeleton_state_get(game, any<obj_level_13_3_controller>); }

void add_room_13_3(Catalog& catalog) {
    catalog.add<obj_level_13_3_controller, obj_13_3_aveth_is_downstairs_masl, obj_13_3_brigde, obj_13_3_brigde_fg,
                obj_13_3_green_apples, obj_13_3_orvos_eyes_trigger_mask, obj_13_3_orvo>();
    // Its click, scr_obj_13_3_orvo_clocks_click, is the remark's.
    catalog.add_as<Remark>("obj_13_3_orvo_clocks", "l_13_orvo_clocks_check");
}

}  // namespace ambrelo
