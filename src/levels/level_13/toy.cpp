/*
 * Runs the toy's close-up, in which a fitted button chooses the time. A click writes the chosen
 * time to the save, and the buttons, the lights and the window each read it back on their own
 * steps, so none of them has to tell another. The `sockets` table drives both the registration of
 * the pieces and the building of the close-up, which creates them by name, so registration has to
 * come first. The swapping of carried items that age with time is also kept here, for other parts
 * of the level to call.
 */
#include "levels/level_13/toy.h"

#include "levels/level_13/rooms.h"
#include "play/close_up.h"

namespace ambrelo {
namespace {

struct Socket {
    TimeState time_state_assigned;
    std::string_view button, light;
    LevelKey button_state;  ///< set once the button is fitted
    // A click compares the selected item with this one.
    Item item;              ///< none for the buttons that the toy comes with
    Vec2 button_at;
    double light_x;
};

// clang-format off
constexpr Socket sockets[] = {
    {TimeState::clock, "obj_13_toy_button_1_clock", "obj_13_toy_led_1_clock", "toy_button_clock_1_installed",
     Item::none, {587.17, 497}, 489.9},
    {TimeState::house, "obj_13_toy_button_2_house", "obj_13_toy_led_2_house", "toy_button_house_2_installed",
     Item::none, {678.76, 497.71}, 551.67},
    {TimeState::tree, "obj_13_toy_button_3_tree", "obj_13_toy_led_3_tree", "toy_button_tree_3_installed",
     Item::toy_button_tree_3, {768.22, 498.42}, 613.44},
    {TimeState::walk, "obj_13_toy_button_4_walk", "obj_13_toy_led_4_walk", "toy_button_walk_4_installed",
     Item::toy_button_walk_4, {547.41, 586.46}, 676.63},
    {TimeState::giraffe, "obj_13_toy_button_5_giraffe", "obj_13_toy_led_5_giraffe", "toy_button_giraffe_5_installed",
     Item::toy_button_giraffe_5, {638.29, 586.46}, 741.95},
    {TimeState::orvo, "obj_13_toy_button_6_orvo", "obj_13_toy_led_6_orvo", "toy_button_orvo_6_installed",
     Item::toy_button_orvo_6, {729.88, 586.46}, 806.56},
    {TimeState::mother, "obj_13_toy_button_7_mother", "obj_13_toy_led_7_mother", "toy_button_mother_7_installed",
     Item::toy_button_mother_7, {817.92, 586.46}, 869.04},
};
// clang-format on
constexpr double light_y = 246.37;

struct obj_13_toy_button_parent : FromSave<Hotspot> {
    // The values are the frame numbers of the button's sprite, so their order must follow its
    // pictures.
    enum Picture { fitted, current, missing };

    explicit obj_13_toy_button_parent(const Socket& socket) : socket(socket) {}

    Socket socket;

    void step() override {
        Hotspot::step();
        const bool installed = saves().is_set(socket.button_state);
        // False for the button of the time she is in. That also decides the picture below, before
        // the fitted key is looked at. With the house chosen, its button shows frame 1, a fitted
        // clock button frame 0 and an empty tree socket frame 2.
        active = time_state(game()) != socket.time_state_assigned;
        scr_item_cursor_to_use_set(installed ? CursorKind::press : CursorKind::look);
        scr_image_index_set_still(*this, !active ? current : installed ? fitted : missing);
    }

    /// The click of every button: scr_obj_13_toy_button_1_clock_click, scr_obj_13_toy_button_2_house_click,
    /// scr_obj_13_toy_button_3_tree_click, scr_obj_13_toy_button_4_walk_click, scr_obj_13_toy_button_5_giraffe_click,
    /// scr_obj_13_toy_button_6_orvo_click and scr_obj_13_toy_button_7_mother_click.
    void click() override {
        const Item held = scr_selected_item(game());
        if (held == Item::none) return scr_13_toy_button_generic_click();
        // `held` is not none by now, so the clock and house sockets, whose item is none, refuse
        // whatever she holds.
        held == socket.item ? scr_13_toy_button_install(held) : scr_13_toy_button_dont_fit_text();
    }

    // An empty socket only gets a remark, and the time stays as it was. Otherwise the time is
    // stored as its number, 2 for the tree, before the game is saved, so that the save includes
    // the new choice.
    void scr_13_toy_button_generic_click() const {
        if (!saves().is_set(socket.button_state)) return scr_player_speak(game(), "l_13_toy_button_is_missing_text");
        saves().scr_set_savefile_var("time_travel_toy_state", static_cast<int>(socket.time_state_assigned));
        saves().savegame();
        scr_13_play_button_sound();
    }
    // Fitting a button does not choose its time. That takes another click with nothing selected.
    void scr_13_toy_button_install(Item item) const { spend_item(game(), item, socket.button_state); }
    void scr_13_toy_button_dont_fit_text() const { scr_player_speak(game(), "l_13_toy_button_doesnt_fit"); }
    void scr_13_play_button_sound() const { game().sounds.sound_start("snd_level_13_toy_button", false); }
};

struct obj_13_toy_led_parent : Object {
    explicit obj_13_toy_led_parent(TimeState time) : time_state_assigned(time) {}

    TimeState time_state_assigned;

    void create() override {
        set_sprite("spr_13_toy_led");
        // Picks the frame at once, so that the light is right before its first ordinary step.
        scr_event_run_step(*this);
    }
    void step() override { scr_image_index_set_still(*this, time_state(game()) == time_state_assigned ? 1 : 0); }
};

struct obj_13_toy_exit : CloseUpExit {};

struct obj_13_toy_controller : CloseUp {
    void build() override {
        stay_open_on(add_picture("spr_13_toy_body", centred(middle), in_front(4)));
        // The room behind is frozen, so the toy shows the season in a window of its own.
        add_piece<obj_13_seasonal>(centred(middle), in_front(5)).set_sprite("spr_13_toy_window");
        for (const Socket& socket : sockets) {
            // Buttons and lights lie one layer in front of the toy's body, which is at 4. The
            // lights share one height, so the table holds only their x.
            add_piece(socket.button, centred(socket.button_at), in_front(5));
            add_piece(socket.light, centred({socket.light_x, light_y}), in_front(5));
        }
        add_exit<obj_13_toy_exit>(Closing::after_three_frames);
    }
};

struct obj_13_toy_action_icon : ActionIcon<obj_13_toy_controller> {};

}  // namespace

void scr_13_time_travel_toy_init(Game& game) {
    auto& toy = game.create<obj_13_toy_controller>(offstage, layers::globals);
    offer_close_up<obj_13_toy_action_icon>(toy, Item::time_travel_toy);
}

void give_time_travel_toy(Game& game) {
    take_item(game, Item::time_travel_toy, "watchmaker_time_travel_toy_taken");
    scr_add_trigger_to_item<obj_13_toy_action_icon>(game, Item::time_travel_toy);
}

void age_carried_item(Game& game, LevelKey key, bool fresh, Item fresh_item, Item stale_item) {
    // `key` is true while she has the fresh item, so a repeated call ends here until the time
    // changes. An unset key counts as stale: a dead tree brought into spring is swapped once and
    // the key set. The caller must make sure that she is carrying one of the two.
    if (game.saves.is_set(key) == fresh) return;
    scr_drop_item(game, fresh ? stale_item : fresh_item);
    scr_pickup_item(game, fresh ? fresh_item : stale_item);
    game.saves.scr_savefile_set(key, fresh);
}

void add_time_travel_toy(Catalog& catalog) {
    for (const Socket& socket : sockets) {
        catalog.add_as<obj_13_toy_button_parent>(socket.button, socket);
        catalog.add_as<obj_13_toy_led_parent>(socket.light, socket.time_state_assigned);
    }
}

}  // namespace ambrelo
