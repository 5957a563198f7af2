// Inside the bubble. She runs on the spot while her memories drift past, until the last one stops in front of her.
#include "levels/level_13/rooms.h"
#include "levels/level_13/white_burst.h"
#include "play/walk_controllers.h"

namespace ambrelo {
namespace {

// Touching her is what makes a memory speak; fading is separate and depends only on where it is.
// The key, the line and the object's name come from the `memories` table.
struct obj_13_5_memories_parent : Object {
    static constexpr double forgotten_x = 355;

    obj_13_5_memories_parent(LevelKey seen, std::string_view line) : seen(seen), line(line) {}

    LevelKey seen;
    std::string_view line;

    void step() override {
        scr_move_with_player_static_run(*this);
        // Left of 355 it loses 0.1 of its alpha a frame, so a fully opaque memory is gone after
        // about ten frames.
        if (below(x, forgotten_x)) scr_image_alpha_out(*this, 0.1);
        scr_instance_destroy_on_zero_alpha(*this);

        // She can overlap a memory for many frames. The saved key keeps the monologue from
        // starting again on each of them.
        if (saves().is_set(seen) || !scr_instance_meeting_player(*this)) return;
        scr_player_stop(game());
        monologue(game(), line, Avatar::aveth);
        saves().scr_savefile_set(seen, true);
    }
};

struct Memory {
    std::string_view object;
    LevelKey seen;
    std::string_view line;
};

// The last entry only speaks its line. The click on the accident belongs to
// `obj_13_5_accident_memory`, a separate object.
constexpr Memory memories[] = {
    {"obj_13_5_parents_memory_mask", "aveth_over_on_bubble_memory_1", "l_13_aveth_to_herself_on_bubble_memory_1"},
    {"obj_13_5_aveth_running_memory_mask", "aveth_over_on_bubble_memory_2", "l_13_aveth_to_herself_on_bubble_memory_2"},
    {"obj_13_5_butterfly_memory_mask", "aveth_over_on_bubble_memory_3", "l_13_aveth_to_herself_on_bubble_memory_3"},
    {"obj_13_5_umbrella_memory_mask", "aveth_over_on_bubble_memory_4", "l_13_aveth_to_herself_on_bubble_memory_4"},
    {"obj_13_5_accident_memory_mask", "aveth_over_on_bubble_memory_5", "l_13_aveth_to_herself_on_bubble_memory_5"},
};

// The key is the only link to the headlights, which look it up on every step. If `bare_handed`
// says no, it stays unset and they stay as they are.
void scr_obj_13_5_accident_memory_click(Game& game) {
    if (!bare_handed(game)) return;
    game.saves.scr_savefile_set("accident_memory_touched", true);
    scr_sound_play_once(game, "snd_level_13_car_horn");
}

struct obj_13_5_accident_memory : Hotspot {
    void create() override {
        Hotspot::create();
        scr_item_cursor_to_use_set(CursorKind::press);
    }
    void step() override {
        Hotspot::step();
        scr_move_with_player_static_run(*this);
    }
    void click() override { scr_obj_13_5_accident_memory_click(game()); }

    // The memories drift left, so it has arrived once x has come down to 681.6.
    bool has_arrived() const { return at_most(x, 681.6); }
};

// The headlights of the other car.

struct obj_13_5_white_light_left : Object {
    void step() override {
        if (saves().is_set("accident_memory_touched")) burst_open(*this);
    }
};

// Waits for the same key as the left light, but this one alone names the room to go to.
struct obj_13_5_white_light_right : Object {
    void step() override {
        if (saves().is_set("accident_memory_touched")) burst_into(*this, "level_13_4");
    }
};

/// Slides by at a share of her speed, and comes round again out of sight.
struct PassingScenery : Object {
    static constexpr double left_end = -500, round_trip = 2100;

    explicit PassingScenery(double pace) : pace(pace) {}

    double pace;

    void step() override {
        const double before = x;
        scr_move_with_player_static_run(*this);
        // Keeps `pace` of the frame's movement, then wraps x into -500 to 1600. At pace 0.35, a
        // move from 100 to 90 becomes 96.5. At pace 1, a move from -498 to -508 comes round to
        // 1592. `round_trip` is added first because `std::fmod` keeps the sign of a negative
        // value.
        x = left_end + std::fmod(std::lerp(before, x, pace) - left_end + round_trip, round_trip);
    }
};

struct obj_level_13_5_controller : obj_room_controller_parent {
    // Set again on every frame of the run, to remove the normal walking controller. After the
    // arrival nothing sets it, so that controller can stay.
    Alarm refuse_walking{*this, [this] { game().destroy(any<obj_normal_movement_mouse_controller>); }};

    void create() override {
        take_control(game());
        after(1, [this] { scr_fade_out_white_slow(game()); });
    }

    void step() override {
        // The room must hold the accident memory from the controller's first step on, since the
        // pointer is used at once.
        if (game().first<obj_13_5_accident_memory>()->has_arrived()) {
            game().destroy(any<obj_mouse_click_static>);
            game().destroy(any<obj_static_run_mouse_controller>);
            scr_player_normal_walk_state_set(game());
        } else {
            scr_player_static_run_state_set(game());
            refuse_walking.set(1);
        }
        if (scr_fade_out_white_done(*this)) scr_enable_gui(game());
    }
};

}  // namespace

void add_room_13_5(Catalog& catalog) {
    catalog.add<obj_level_13_5_controller, obj_13_5_accident_memory, obj_13_5_white_light_left,
                obj_13_5_white_light_right>();
    for (const Memory& memory : memories) {
        catalog.add_as<obj_13_5_memories_parent>(memory.object, memory.seen, memory.line);
    }
    catalog.add_as<PassingScenery>("obj_13_5_near_scenery", 1.0);
    catalog.add_as<PassingScenery>("obj_13_5_far_scenery", 0.35);
}

}  // namespace ambrelo
