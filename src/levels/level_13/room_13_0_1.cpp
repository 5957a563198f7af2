// The silly-walk clock. With both legs as on the watchmaker's poster, the dancer bows aside and gives up a button.
// The same pieces stand in the hub, small and out of reach.
#include "levels/level_13/rooms.h"
#include "levels/level_13/time_state.h"

namespace ambrelo {
namespace {

// Turns presses on two legs into positions in the save, and opens the button once both match. Each
// Leg loads its position on creation, steps it on a click, turns towards it and writes it back
// every frame. The dancer's body and the button do not look at the legs but at the saved values,
// through is_solved. In the hub the same objects show the saved pose and take no presses.
constexpr int leg_positions = 6;
constexpr int solving_position = 2;
// 360.0 / 6 is 60 degrees, so the solving position 2 stands at 120.
constexpr double degrees_per_position = 360.0 / leg_positions;
constexpr double turning_speed = 5;

bool is_solved(const Game& game) {
    return game.saves.integer("orvo_leg_right_state") == solving_position &&
           game.saves.integer("orvo_leg_left_state") == solving_position;
}

bool seen_from_afar(const Game& game) { return game.saves.scr_current_level_get() == "level_13_0"; }

struct obj_level_13_0_1_controller : obj_room_controller_parent {
    void create() override {
        after(1, [this] { monologue(game(), "l_13_on_silly_walk_clock", Avatar::aveth); });
    }
};

/// Its `state` is its position.
struct Leg : Hotspot {
    Leg(LevelKey key, std::string_view sound) : state_var(key), sound(sound) {}

    LevelKey state_var;
    std::string_view sound;

    void create() override {
        Hotspot::create();
        scr_13_0_1_orvo_leg_init();
    }
    void step() override {
        Hotspot::step();
        scr_13_0_1_leg_move_mechanics();
    }
    void click() override {
        scr_obj_13_0_1_orvo_leg_click();
        game().sounds.sound_start(sound, false);
    }

    void scr_13_0_1_orvo_leg_init() {
        scr_item_cursor_to_use_set(CursorKind::press);
        state = saves().integer(state_var);
        angle = state * degrees_per_position;
    }

    void scr_obj_13_0_1_orvo_leg_click() {
        // May reach 6, one past the last position; scr_13_0_1_move_leg_to_angle brings it back to
        // 0 when the turn is done.
        if (bare_handed(game())) ++state;
    }

    /// A leg that moves cannot be pressed.
    void scr_13_0_1_leg_move_mechanics() {
        // Returns before the turning and the saving, so the small copy in the hub cannot alter the
        // puzzle.
        if (seen_from_afar(game())) return scr_instance_disable_collision_mask(*this);
        // The turn is made while this argument is worked out, so a wrap from 6 to 0 has happened
        // before the next line saves. The position is saved while the leg still turns, and the
        // dancer can start to bow before the leg arrives.
        set_collision(*this, scr_13_0_1_move_leg_to_angle(state * degrees_per_position, turning_speed));
        saves().scr_savefile_set(state_var, state);
    }

    /// True once it stands there.
    bool scr_13_0_1_move_leg_to_angle(double target, double speed) {
        if (!scr_move_rotate_to_angle_clockwise(*this, target, speed)) return false;
        // From position 5 the target is 360, not 0, so the leg goes on from 300 the same way
        // round. Once there, angle and state drop to 0 together and the leg looks unmoved. A saved
        // 6 is settled here too.
        if (state == leg_positions) angle = state = 0;
        return true;
    }
};

struct obj_13_0_1_orvo_body : Object {
    double start_angle = 0, go_to_angle = 0;

    void create() override {
        start_angle = angle;
        go_to_angle = start_angle + 90;
        // Already solved: he starts aside instead of bowing again at each visit.
        if (is_solved(game())) angle = go_to_angle;
    }
    // Moves 5 degrees a frame and stops when the difference is 0, so 90 degrees take 18 frames.
    // The speed must divide the way exactly; with 4 he would step over the target and swing about
    // it.
    void step() override { angle += turning_speed * sign((is_solved(game()) ? go_to_angle : start_angle) - angle); }
};

/// Its click, scr_obj_13_0_1_giraffe_5_button_click, is the pick-up's.
struct obj_13_0_1_giraffe_5_button : PickUp {
    obj_13_0_1_giraffe_5_button() : PickUp(Item::toy_button_giraffe_5, "toy_button_giraffe_5_taken") {}

    void step() override {
        PickUp::step();
        // Comes after PickUp::step so that this test has the last word on whether the button can
        // be pressed.
        set_collision(*this, is_solved(game()) && !seen_from_afar(game()));
    }
};

}  // namespace

void add_room_13_0_1(Catalog& catalog) {
    catalog.add<obj_level_13_0_1_controller, obj_13_0_1_orvo_body, obj_13_0_1_giraffe_5_button>();
    catalog.add_as<Leg>("obj_13_0_1_orvo_leg_right", LevelKey("orvo_leg_right_state"),
                        "snd_level_13_silly_walk_clock_leg_1");
    catalog.add_as<Leg>("obj_13_0_1_orvo_leg_left", LevelKey("orvo_leg_left_state"),
                        "snd_level_13_silly_walk_clock_leg_2");
}

}  // namespace ambrelo
