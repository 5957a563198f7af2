/*
 * Plays a game with random input and checks it after every frame. Each whim is a tap, a hold or a
 * key, aimed by choose_spot and followed by a rest. The run fails when she is far outside the
 * room, when check_items does, or when control stays away for longer than the machine's patience.
 */
#include "playtest/monkey.h"

#include "play/player.h"
#include "playtest/finger.h"
#include "playtest/guide.h"
#include "playtest/interruptions.h"
#include "playtest/script.h"

namespace ambrelo::playtest {
namespace {

/// Scenes may carry her a little way past the room's edge.
constexpr double wings = 600;

Vec2 choose_spot(Game& game, Random& random) {
    // Three spots in ten are wholly random. The others lie on a thing that is in view or has a
    // press area in the GUI, with interaction icons preferred four times in ten when there are
    // any.
    const Vec2 anywhere{random.real(), random.real()};
    if (random.real() < 0.3) return anywhere;

    std::vector<Instance*> things = game.all(any<Object>);
    std::erase_if(things, [&](const Instance* thing) {
        const bool in_view = !thing->mask().empty() && thing->bounds().overlaps(game.screen.view);
        return !in_view && !thing->gui_press_area();
    });
    if (things.empty()) return anywhere;
    const std::vector<Instance*> icons = game.all("obj_mobile_interact_icon");
    const auto& choice = !icons.empty() && random.real() < 0.4 ? icons : things;
    return spot_on(*choice[random.index(static_cast<int>(choice.size()))]).value_or(anywhere);
}

void check_aveth(Game& game) {
    const Vec2 room = game.room().size.extent();
    const auto* aveth = game.first<obj_player_parent>();
    // In a room 2000 wide, x may run from -600 to 2600.
    if (aveth && !Box::around(room / 2, room + Vec2{2 * wings, 2 * wings}).contains(aveth->position())) {
        throw Failure("Aveth has left the room");
    }
}

/// Menus and the loader have no control to lose; a pause only puts the question off.
bool is_helpless(Game& game) { return game.exists("object_manager") && !has_control(game); }

}  // namespace

void monkey(Machine& machine, int frames) {
    // The same seed at the same frame gives the same whims, so a failure can be repeated.
    Random random(machine.options.seed + machine.frames());
    Input input;
    int busy = 0;     // frames until the next whim
    int holding = 0;  // of which the button or key stays down
    int helpless_frames = 0;
    for (; frames > 0; --frames, --busy, --holding) {
        // run_frame refuses a game that is over; with the power cut, the next call of game()
        // starts a new one.
        if (machine.game().is_over()) machine.cut_power();
        // Only the held state is carried over, so a press lasts a single frame.
        input = holding > 0
                    ? Input{.pointer = input.pointer, .left_held = input.left_held, .keys_held = input.keys_held}
                    : Input{.pointer = input.pointer};
        if (busy <= 0) {
            // With holding 3 and a rest of 5, busy is 8: three frames down, then five idle. As
            // busy is never below holding, a new whim starts with nothing held.
            holding = random.choose({1, 1, 1, 1, 2, 3, 25});
            busy = holding + random.choose({0, 1, 2, 3, 5, 10, 20, 45});
            if (const double whim = random.real(); whim < 0.05) {
                const Key key = random.choose({Key::escape, Key::back, Key::space, Key::right, Key{'D'},
                                               static_cast<Key>('A' + random.index(26))});
                input.keys_held = input.keys_pressed.set(static_cast<std::size_t>(key));
            } else {
                input.pointer = choose_spot(machine.game(), random);
                input.right_pressed = whim < 0.08;
                input.left_pressed = input.left_held = !input.right_pressed;
            }
        }
        machine.run_frame(input);
        Game& game = machine.game();
        check_aveth(game);
        if (has_control(game) && game.exists("object_manager")) check_items(game);
        // Open settings stop the count without clearing it; only frames in an unbroken run of
        // helplessness add up.
        if (!game.flags.g_show_settings) helpless_frames = is_helpless(game) ? helpless_frames + 1 : 0;
        if (helpless_frames > Machine::patience) throw Failure("control is lost for good");
    }
}

}  // namespace ambrelo::playtest
