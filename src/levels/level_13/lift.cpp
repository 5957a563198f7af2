// The lift back to the hub. It works on the rainy night when it was new, to the code on the painter's poster.
#include <array>

#include "levels/level_13/poster.h"
#include "levels/level_13/room_13_3.h"
#include "levels/level_13/rooms.h"
#include "levels/level_13/time_state.h"

namespace ambrelo {
namespace {

/// The frames of a display.
enum Symbol { blank, sun, moon };

// Compared with the displays in order, so the presses are middle, left, left, middle, and then red
// to try it.
constexpr std::array lift_code{moon, sun, sun, moon};

// Listed from left to right. build() creates the displays in this order, and both enter_symbol and
// try_code count on going through them the same way.
constexpr std::pair<std::string_view, Vec2> displays[] = {
    {"obj_13_3_display_pos_one", {536.05, 250.63}},
    {"obj_13_3_display_pos_two", {635.45, 250.63}},
    {"obj_13_3_display_pos_three", {734.85, 250.63}},
    {"obj_13_3_display_pos_four", {834.25, 250.63}},
};

// Describes a button and the shadow picture that build() lays down with it.
struct Button {
    std::string_view object;
    Vec2 at;
    std::string_view shadow;
    Vec2 shadow_at;
    std::optional<Symbol> enters;  ///< nothing for the one that tries the code
};

constexpr Button buttons[] = {
    {"obj_13_3_button_left", {541.02, 440.91}, "spr_13_3_shadow_b", {620.54, 438.78}, sun},
    {"obj_13_3_button_middle", {675.92, 443.04}, "spr_13_3_shadow_a", {490.61, 436.65}, moon},
    {"obj_13_3_button_red", {820.76, 444.46}, "spr_13_3_shadow_c", {762.54, 450.85}, std::nullopt},
};

struct Display : Object {
    void create() override {
        set_sprite("spr_13_3_display");
        scr_image_index_set_still(*this, blank);
    }
    // The frame shown is the symbol entered; there is no second record to keep in step. A display
    // must therefore show no frame outside Symbol.
    Symbol symbol() const { return static_cast<Symbol>(static_cast<int>(image_index)); }
};

// Fills the first blank display and stops. With all four filled, a further symbol changes nothing.
void enter_symbol(Game& game, Symbol symbol) {
    for (Display* display : game.all<Display>()) {
        if (display->symbol() == blank) return scr_image_index_set_still(*display, symbol);
    }
}

void try_code(Game& game) {
    // A blank matches no place in the code, so moon, sun, sun, blank fails like any wrong entry. A
    // failed try clears all the displays.
    if (std::ranges::equal(game.all<Display>(), lift_code, {}, &Display::symbol)) {
        return leave_for(game, "level_13_0", Trip::through_loader);
    }
    scr_image_index_set_still(game, any<Display>, blank);
}

// One type serves all three buttons; an empty enters makes it the button that tries the code.
struct obj_13_3_button_parent : Object {
    explicit obj_13_3_button_parent(std::optional<Symbol> enters) : enters(enters) {}

    std::optional<Symbol> enters;
    Handle<> shadow_obj;

    void left_pressed() override {
        show_pressed(true);
        game().sounds.sound_start("snd_level_13_lift_button", false);
        // A symbol goes in at once, while the try waits a frame, since it may leave the room or
        // clear the displays.
        enters ? enter_symbol(game(), *enters) : after(1, [this] { try_code(game()); });
    }
    void step() override {
        // Tests the mouse button and not the pointer's place, so a press that slides off the
        // button still springs back on release.
        if (!scr_mouse_left_check(game())) show_pressed(false);
    }

    void show_pressed(bool pressed) {
        set_scale(pressed ? 0.95 : 1);
        // Dereferenced without a test, and step gets here whenever the mouse is up, so shadow_obj
        // has to be set before the first step. build() does it right after making the piece.
        shadow_obj->set_scale(pressed ? 0.9 : 1);
    }
};

struct obj_13_3_body : Object {};
struct obj_13_3_exit_elevator_mechanism : CloseUpExit {};

struct obj_13_3_elevator_mechanism_controller : CloseUp {
    void build() override {
        stay_open_on(add_piece<obj_13_3_body>(centred({681.6, 422.45}), "Mechanism_body"));
        for (const auto& [display, at] : displays) add_piece(display, centred(at), "Mechanism_display");
        for (const Button& button : buttons) {
            Instance& shadow = add_picture(button.shadow, centred(button.shadow_at), "Mechanism_shadows");
            Instance& piece = add_piece(button.object, centred(button.at), "Mechanism_buttons");
            // The cast holds only because add_lift registers each name in buttons as
            // obj_13_3_button_parent. A name registered as another type would make it undefined
            // behaviour.
            static_cast<obj_13_3_button_parent&>(piece).shadow_obj = shadow;
        }
        add_exit<obj_13_3_exit_elevator_mechanism>(Closing::at_once);
    }
};

struct obj_13_3_exit_hint_poster : CloseUpExit {};

struct obj_13_3_hint_poster_controller : CloseUp {
    void build() override {
        stay_open_on(add_picture("spr_13_3_hint_poster", centred(middle), poster_layer));
        add_exit<obj_13_3_exit_hint_poster>(Closing::at_once);
    }
};

// The single test behind the click, the cursor and the picture, so the three agree on whether the
// lift is usable.
bool lift_works(const Game& game) { return time_state(game) == TimeState::orvo; }

void scr_obj_13_elevator_click(Game& game) {
    // Comes first, so with something in hand the click neither makes her speak nor opens the
    // mechanism.
    if (!bare_handed(game)) return;
    if (!lift_works(game)) return scr_player_speak(game, "l_13_broken_elevator_check");
    open_close_up<obj_13_3_elevator_mechanism_controller>(game);
}

struct obj_13_3_elevator : FromSave<Hotspot> {
    // Asked again on each step, so cursor and picture follow when the time state changes while she
    // is in the room.
    void step() override {
        Hotspot::step();
        scr_item_cursor_to_use_set(lift_works(game()) ? CursorKind::zoom : CursorKind::look);
        scr_image_index_set_still(*this, lift_works(game()) ? 1 : 0);
    }
    void click() override { scr_obj_13_elevator_click(game()); }
};

}  // namespace

// Makes the controllers of both views; the click on the lift and the poster then open them by
// type.
void create_lift_views(Game& game) {
    scr_instance_create_controller<obj_13_3_elevator_mechanism_controller>(game);
    scr_instance_create_controller<obj_13_3_hint_poster_controller>(game);
}

void add_lift(Catalog& catalog) {
    catalog.add<obj_13_3_elevator>();
    // Its click, scr_obj_13_0_elevator_hint_click, opens the poster's view.
    catalog.add_as<Poster<obj_13_3_hint_poster_controller>>("obj_13_3_elevator_hint");
    for (const auto& [display, at] : displays) catalog.add_as<Display>(display);
    // Passes each row's enters to the constructor, so build() can create a button from its name
    // alone.
    for (const Button& button : buttons) catalog.add_as<obj_13_3_button_parent>(button.object, button.enters);
}

}  // namespace ambrelo
