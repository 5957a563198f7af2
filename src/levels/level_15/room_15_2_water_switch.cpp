// The valve panel. Two kinds of peg must get past each other: each goes its own way only, into the gap beside it or
// over one peg into the gap. The pegs in the last three slots set the valve.
#include <algorithm>
#include <array>

#include "levels/level_15/tunnels.h"
#include "play/close_up.h"

namespace ambrelo {
namespace {

// Plays a peg puzzle in a close-up and turns its board into the valve setting. The riddle
// controller loads the board from the save and owns it; the buttons swap pegs in it, and each lamp
// copies its slot back to the save. On every step the controller reads the last three slots and
// stores the valve state. A button takes its direction of travel from its lamp, so lamp and button
// must share a slot number. The riddle controller must exist before a lamp, button or reset
// touches the board.
struct Slot {
    std::string_view led, button;
    LevelKey key;
    double led_x, button_x;
};
// The order here is the order on the board: an entry's index is its slot number for the lamp, the
// button and the saved peg alike. The valve looks at the last three entries, so moving a row
// changes the puzzle.
constexpr Slot slots[] = {
    {"obj_15_2_water_switch_led_0", "obj_15_2_water_switch_button_0", "water_switch_button_0", 398.31, 396.18},
    {"obj_15_2_water_switch_led_1", "obj_15_2_water_switch_button_1", "water_switch_button_1", 482.8, 477.83},
    {"obj_15_2_water_switch_led_2", "obj_15_2_water_switch_button_2", "water_switch_button_2", 563.74, 560.9},
    {"obj_15_2_water_switch_led_3", "obj_15_2_water_switch_button_3", "water_switch_button_3", 646.1, 642.55},
    {"obj_15_2_water_switch_led_4", "obj_15_2_water_switch_button_4", "water_switch_button_4", 793.07, 790.94},
    {"obj_15_2_water_switch_led_5", "obj_15_2_water_switch_button_5", "water_switch_button_5", 878.27, 876.14},
    {"obj_15_2_water_switch_led_6", "obj_15_2_water_switch_button_6", "water_switch_button_6", 957.79, 955.66},
};
constexpr int slot_total = std::size(slots);

using Board = std::array<int, slot_total>;
constexpr int gap = 0;
// Pegs 4 to 6 start on the left and travel right, 1 to 3 start on the right and travel left, and
// the single gap lies between them. The last three slots hold 1, 2 and 3, so this layout feeds the
// drain.
constexpr Board start_layout{4, 5, 6, gap, 1, 2, 3};

constexpr bool goes_right(int peg) { return peg >= 4 && peg <= 6; }
constexpr bool goes_left(int peg) { return peg >= 1 && peg <= 3; }

/// Holds the board while it is played. The lamps write it back to the save.
struct obj_15_2_water_switch_riddle_controller : Object {
    Board buttons_list{};

    void create() override {
        for (int i = 0; i < slot_total; ++i) buttons_list[i] = saves().integer(slots[i].key);
    }
    void step() override { scr_15_2_water_switch_success_checker(); }

    // A gap belongs to neither kind, so one gap or a mixed set among the last three shuts the
    // valve. For example, 1, 2, 3 gives to_drain, gap, 2, 3 gives shut, and 4, 5, 6 in any order
    // gives to_shaft.
    void scr_15_2_water_switch_success_checker() {
        const auto last_three = std::span(buttons_list).last<3>();
        const Valve setting = std::ranges::all_of(last_three, goes_right)  ? Valve::to_shaft
                              : std::ranges::all_of(last_three, goes_left) ? Valve::to_drain
                                                                           : Valve::shut;
        saves().scr_savefile_set("water_switches_valve_state", static_cast<int>(setting));
    }
};

// Hands out the controller's own array, so changes take effect at once. The controller is not
// tested for, and must be in the room.
Board& board(Game& game) { return game.first<obj_15_2_water_switch_riddle_controller>()->buttons_list; }

/// The lamp that shows what one slot holds.
struct obj_15_2_water_switch_led_parent_dad : Object {
    // The values are used directly as image indexes, so their order must match the frames of the
    // lamp sprite.
    enum Frame { rightward, leftward, empty, stuck };

    explicit obj_15_2_water_switch_led_parent_dad(int slot) : list_index(slot), save_var(slots[slot].key) {}

    int list_index;
    LevelKey save_var;
    // 1 for a peg that goes right, -1 for one that goes left, and no value for the gap. The slot's
    // button reads it in move_peg.
    std::optional<int> check_direction;
    bool error_state = false;
    Alarm end_error{*this, [this] { error_state = false; }};
    Alarm begin_error{*this, [this] {
                          error_state = true;
                          end_error.set(6);
                      }};

    void create() override { scr_15_2_water_button_init(); }
    void step() override { scr_15_2_set_water_switch_led(); }

private:
    void scr_15_2_water_button_init() {
        set_sprite("spr_15_2_water_switch_led");
        // Has to come before the step is run, because the step writes the board's entry over the
        // saved one. Filled first, the entry simply goes back unchanged.
        scr_15_2_populate_water_switch_led();
        scr_event_run_step(*this);
    }
    void scr_15_2_populate_water_switch_led() { board(game())[list_index] = saves().integer(save_var); }
    void scr_15_2_set_water_switch_led() {
        // The peg is read before the save is overwritten, so after a move the picture, direction
        // and collision follow one step behind the board. All three come from this one reading and
        // agree with each other.
        const int peg = saves().integer(save_var);
        saves().scr_savefile_set(save_var, board(game())[list_index]);

        check_direction.reset();
        if (peg != gap) check_direction = goes_right(peg) ? 1 : -1;
        const Frame holds = peg == gap ? empty : goes_right(peg) ? rightward : leftward;
        scr_image_index_set_still(*this, error_state ? stuck : holds);
        set_collision(*this, peg != gap && !error_state);
    }
};
using SlotLamp = obj_15_2_water_switch_led_parent_dad;

struct obj_15_2_water_switch_button_parent : Hotspot {
    enum Frame { up, jammed };

    explicit obj_15_2_water_switch_button_parent(int slot) : slot(slot) {}

    int slot;
    Handle<SlotLamp> my_led;
    Alarm spring_back{*this, [this] { image_index = up; }};
    Alarm jam{*this, [this] {
                  image_index = jammed;
                  spring_back.set(2);
              }};

    void create() override {
        Hotspot::create();
        set_sprite("spr_15_2_water_switch_button");
        scr_image_index_set_still(*this, up);
        scr_item_cursor_to_use_set(CursorKind::press);
        // Looks the lamp up by name, so the lamp must already have been made.
        my_led = game().first<SlotLamp>(slots[slot].led);
    }
    void click() override { scr_obj_15_2_water_switch_button_click(); }

private:
    void scr_obj_15_2_water_switch_button_click() {
        // The order of the tests matters: move_peg changes the board, and it is not reached with
        // an item in hand. Only a refused move goes on to flash the lamp and jam the button.
        if (!bare_handed(game()) || move_peg()) return;
        my_led->begin_error.set(1);
        jam.set(1);
    }

    bool move_peg() {
        if (!my_led->check_direction) return false;
        Board& pegs = board(game());
        // The gap beside the peg is tried first, then the one beyond a single peg. From 4, 5, 6,
        // gap, 1, 2, 3, pressing slot 2 moves peg 6 into slot 3. Pressing slot 4 then finds 6 in
        // slot 3 but the gap in slot 2, so peg 1 jumps to give 4, 5, 1, 6, gap, 2, 3.
        for (const int stride : {1, 2}) {
            const int target = slot + stride * *my_led->check_direction;
            // The range is checked before the board is indexed, as a peg near either end can aim
            // past it.
            if (target < 0 || target >= slot_total || pegs[target] != gap) continue;
            std::swap(pegs[slot], pegs[target]);
            return true;
        }
        return false;
    }
};

void scr_obj_15_2_water_switch_reset_click(Game& game) {
    // Only the board is replaced. The lamps carry the new layout to the save on their next step.
    if (bare_handed(game)) board(game) = start_layout;
}

/// Lit while the valve feeds its pipe.
struct obj_15_2_water_valve_led_parent_dad : Object {
    explicit obj_15_2_water_valve_led_parent_dad(Valve lit_by) : lit_by(lit_by) {}

    Valve lit_by;

    void create() override { scr_event_run_step(*this); }
    void step() override { scr_image_index_set_still(*this, valve(game()) == lit_by ? 0 : 1); }
};

struct obj_15_2_water_switch_exit : CloseUpExit {};

struct obj_15_2_water_switch_zoom_controller : CloseUp {
    double camera_zoom_holder = 1;

    void create() override {
        CloseUp::create();
        // The controller's step has to keep running while the panel is open, or the valve would
        // not follow the pegs.
        pause_add_dont_pause_object(any<obj_15_2_water_switch_riddle_controller>);
    }
    void build() override {
        stay_open_on(add_picture("spr_15_2_water_switch_board", centred(middle), in_front(5)));
        for (const Slot& slot : slots) {
            // The lamp goes in ahead of its button, whose create() looks for it.
            add_piece(slot.led, centred({slot.led_x, 407.54}), in_front(6));
            add_piece(slot.button, centred({slot.button_x, 472.15}), in_front(6));
        }
        add_piece("obj_15_2_water_switch_reset", centred({674.5, 577.94}), in_front(6));
        add_piece("obj_15_2_water_valve_led_left", centred({472.15, 302.46}), in_front(6));
        add_piece("obj_15_2_water_valve_led_right", centred({892.47, 302.46}), in_front(6));
        add_exit<obj_15_2_water_switch_exit>(Closing::next_frame);
    }
    void hold_room() override {
        scr_camera_zoom_force(game(), 1);
        CloseUp::hold_room();
    }
    void release_room() override {
        CloseUp::release_room();
        // Puts back the zoom that the click on the box stored, after the room has been released;
        // hold_room does the reverse, setting the zoom first.
        scr_camera_zoom_force(game(), camera_zoom_holder);
    }
};

void scr_obj_15_2_water_box_click(Game& game) {
    if (!bare_handed(game)) return;
    auto& view = *game.first<obj_15_2_water_switch_zoom_controller>();
    // Taken before the zoom is undone, since release_room needs the earlier value.
    view.camera_zoom_holder = camera(game).wTo;
    camera(game).unzoom();
    // A burst still running would otherwise pass to the other pipe when the valve setting changed.
    shut_off_steam(game);
    view.open();
}

}  // namespace

void create_water_switch(Game& game) {
    scr_instance_create_controller<obj_15_2_water_switch_riddle_controller>(game);
    scr_instance_create_controller<obj_15_2_water_switch_zoom_controller>(game);
}

void add_water_switch(Catalog& catalog) {
    catalog.add<obj_15_2_water_switch_riddle_controller, obj_15_2_water_switch_zoom_controller,
                obj_15_2_water_switch_exit>();
    catalog.add_as<Scripted>("obj_15_2_water_box", CursorKind::zoom, scr_obj_15_2_water_box_click);
    catalog.add_as<Scripted>("obj_15_2_water_switch_reset", CursorKind::press, scr_obj_15_2_water_switch_reset_click);
    catalog.add_as<obj_15_2_water_valve_led_parent_dad>("obj_15_2_water_valve_led_left", Valve::to_drain);
    catalog.add_as<obj_15_2_water_valve_led_parent_dad>("obj_15_2_water_valve_led_right", Valve::to_shaft);
    for (int i = 0; i < slot_total; ++i) {
        // Lamp and button are registered with the same index, which ties both to one entry of
        // slots and one place on the board.
        catalog.add_as<SlotLamp>(slots[i].led, i);
        catalog.add_as<obj_15_2_water_switch_button_parent>(slots[i].button, i);
    }
}

}  // namespace ambrelo
