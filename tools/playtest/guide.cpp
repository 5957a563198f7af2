/*
 * Reaches a goal by small attempts that are repeated until one succeeds. Each command makes a
 * `Guide` and passes closures to `persist`; an attempt looks at the game as it is now, does a tap
 * or a few, and answers whether the goal is met. Presses run frames of the game, so what was
 * looked up before one may be gone after it. `use` and `open_item` ask `gain_control` first at
 * each attempt, `walk` only at its start.
 */
#include "playtest/guide.h"

#include "core/overlays.h"
#include "core/switches.h"
#include "play/conversation.h"
#include "play/hotspot.h"
#include "play/inventory.h"
#include "play/player.h"
#include "play/tap_icon.h"
#include "play/walk_controllers.h"
#include "playtest/finger.h"
#include "playtest/script.h"

namespace ambrelo::playtest {
namespace {

/// She stops this near to a marker, or nearer.
constexpr double arrival_distance = 14;
/// The next tap comes when she is this near to the last one, so that she keeps her stride.
constexpr double stride = 120;
// Counts the frame with the button up, which `press` adds, and two more: `use_icon` waits 3 - 2 =
// 1 frame, checks that the icon is still there, then waits the last one.
constexpr int icon_delay = 3;

/// One command's attempts. Each method does what can be done now, and answers whether its goal is met; when it is not,
/// `obstacle` says why.
class Guide {
public:
    explicit Guide(Machine& machine) : machine_(machine), game_(machine.game()) {}

    void persist(const std::function<bool()>& attempt) {
        machine_.persist(attempt, [&] { return obstacle_; });
    }

    bool gain_control() {
        if (scr_conversation_check(game_)) turn_page();
        // Asked after the tap, so a conversation that has just ended can already count. The
        // fade-out is tested here because `has_control` does not cover it.
        return (has_control(game_) && !game_.exists<obj_fade_out>()) || blocked("the game does not give control back");
    }

    void turn_page() {
        const auto* conversation = game_.first<obj_conversation_controller>();
        const auto spot =
            conversation && game_.exists<obj_conversation_dialog>() ? spot_on(*conversation) : std::nullopt;
        if (spot) press(machine_, *spot);
    }

    bool walk_to(double x) {
        const auto* aveth = game_.first<obj_player_parent>();
        if (!aveth) return blocked("Aveth is not there");
        // At a speed of 12 she has arrived within 17; up to a speed of 9 the tolerance stays 14.
        const double tolerance = std::max(arrival_distance, aveth->player_speed + 5.0);
        if (std::abs(aveth->x - x) <= tolerance) return stand();

        const Vec2 spot = spot_on_floor(game_, x);
        const Instance* marker = game_.first<obj_mouse_click_parent>();
        // A marker is left alone if it lies on the goal's side of her and is either at the goal or
        // more than a stride ahead and not past it. With her at 0 and the goal at 500, a marker at
        // 300 serves until she reaches 180; then the next tap is due.
        const bool on_her_way = marker && sign(marker->x - aveth->x) == sign(x - aveth->x) &&
                                (std::abs(marker->x - x) < 1 || (std::abs(marker->x - aveth->x) > stride &&
                                                                 sign(x - marker->x) == sign(x - aveth->x)));
        // A far goal takes several taps, since `spot_on_floor` stops at the view's edge.
        if (!on_her_way) press(machine_, spot);
        return blocked(fmt::format("she does not get to x {:.0f}", x));
    }

    bool use(Item item, const std::string& object) {
        Instance* thing = nearest(object);
        if (!thing) return blocked(object + " is not there");
        if (thing->mask().empty() && !thing->gui_press_area()) return blocked(object + " has no mask");
        auto* hotspot = dynamic_cast<obj_parent_item*>(thing);
        // Outside first person a hotspot is used through its tap icon. Other things are pressed
        // directly, and there the press itself counts as success.
        if (hotspot && !game_.in_first_person()) return use_icon(item, *hotspot);

        if (!holds(item)) return pick(item);
        const auto spot = spot_on(*thing);
        if (spot) press(machine_, *spot);
        return spot || blocked(object + " is out of view");
    }

    bool open(Item item) {
        const obj_items* slot = slot_holding(game_, item);
        if (slot && !slot->action_obj) return blocked("the item has no close-up");
        // One press on the slot puts the item in her hand, and a later one opens the close-up.
        if (!holds(item)) return pick(item);
        return press_slot(item) && (game_.flags.g_first_person_view || blocked("the close-up does not open"));
    }

private:
    // Always false, so that `goal || blocked(...)` notes the reason just when the goal is not met.
    bool blocked(std::string obstacle) {
        obstacle_ = std::move(obstacle);
        return false;
    }

    bool holds(Item item) const { return game_.flags.g_selected_item == item; }

    Instance* nearest(const std::string& object) {
        const std::vector<Instance*> things = instances_named(game_, object);
        const Instance* aveth = game_.first<obj_player_parent>();
        const auto distance = [&](const Instance* thing) {
            // False sorts before true, so things with a mask come first however far away, then the
            // nearest. Without her the distances tie at 0 and the first in the list wins.
            return std::pair(thing->mask().empty(), aveth ? thing->distance_to(*aveth) : 0);
        };
        return things.empty() ? nullptr : std::ranges::min(things, {}, distance);
    }

    /// Only looks: whether she has come to rest.
    bool stand() {
        const auto* aveth = game_.first<obj_player_parent>();
        if (!aveth || game_.in_first_person()) return true;
        const bool in_the_air =
            aveth->state == player_state::falling || aveth->state == player_state::landing || aveth->vspeed > 0;
        const bool walking = game_.exists<obj_mouse_click>() && aveth->hspeed != 0;
        return !(in_the_air || walking) || blocked("she does not come to rest");
    }

    bool halt() {
        const auto* aveth = game_.first<obj_player_parent>();
        if (stand()) return true;
        // A tap at her own x ends the walk. She cannot be null here, since `stand` answers yes
        // without her. In the air with no sideways speed, nothing is pressed and the next attempt
        // looks again.
        if (aveth->hspeed != 0) press(machine_, spot_on_floor(game_, aveth->x));
        return false;
    }

    bool press_slot(Item item) {
        const obj_items* slot = slot_holding(game_, item);
        if (!slot) return blocked(fmt::format("item {} is not in the bar", static_cast<int>(item)));
        if (!scr_inventory_show_check(game_) || slot->y < game_.screen.view.top)
            return blocked("the bar does not come down");
        const auto spot = spot_on(*slot);
        if (spot) press(machine_, *spot);
        return spot || blocked("the item's slot is out of view");
    }

    /// Always answers no, since the taps take time, in which anything may happen.
    bool pick(Item item) {
        blocked("the hand does not keep the item");
        // The end of a walk would empty it again.
        if (!halt()) return false;
        // A hand that holds something is emptied first, beside the slots, and the wanted item is
        // taken at a later attempt. For `Item::none` the emptying is all there is to do.
        if (holds(Item::none)) {
            press_slot(item);
        } else {
            press(machine_, spot_beside_slots(game_));
        }
        return false;
    }

    bool use_icon(Item item, obj_parent_item& hotspot) {
        const std::string name(hotspot.name());
        // A handle and not a pointer, as the icon may vanish during the frames that a press runs.
        const Handle<> icon = hotspot.interact_icon_inst.value_or(Handle<>());
        const auto spot = icon ? spot_on(*icon) : std::nullopt;
        if (!spot && hotspot.player_can_reach && !icon) {
            halt();
            return blocked(name + " is within reach but shows no tap icon");
        }
        if (!spot) {
            // Made before `walk_to`, which may run frames that remove the icon and which writes an
            // obstacle of its own.
            const std::string obstacle =
                icon ? fmt::format("the tap icon of {} stays out of view, at ({:.0f}, {:.0f})", name, icon->x, icon->y)
                     : fmt::format("she does not get within reach of {}", name);
            walk_to(icon ? icon->x : hotspot.bounds().centre().x);
            return blocked(obstacle);
        }
        if (!holds(item)) return pick(item);
        if (!halt()) return false;

        // An icon that goes before its time was withdrawn, not used.
        press(machine_, *spot);
        machine_.wait(icon_delay - 2);
        if (!icon) return blocked("the tap icon of " + name + " goes away when it is tapped");
        machine_.wait();
        return !icon || blocked("the tap icon of " + name + " does not act");
    }

    Machine& machine_;
    Game& game_;
    std::string obstacle_;
};

}  // namespace

bool has_control(Game& game) {
    return game.flags.g_gui_enabled && game.flags.g_cursor_enabled && !scr_conversation_check(game) &&
           !game.is_leaving_room() && game.room_name() != "loader";
}

void walk(Machine& machine, double x) {
    Guide guide(machine);
    Game& game = machine.game();
    guide.persist([&] { return guide.gain_control(); });
    // Noted only now, since the room may still change while control is awaited. Below, control and
    // room are tested before `walk_to`, so no tap is sent once she has lost the one or left the
    // other.
    const std::string room = game.room_name();
    guide.persist([&] { return !has_control(game) || game.room_name() != room || guide.walk_to(x); });
}

void use(Machine& machine, Item item, const std::string& object) {
    Guide guide(machine);
    guide.persist([&] { return guide.gain_control() && guide.use(item, object); });
}

// `open` takes the first-person view as its sign of success, so a close-up left from before would
// pass for the new one.
void open_item(Machine& machine, Item item) {
    Guide guide(machine);
    // One that is just closing must be gone first.
    machine.persist([&] { return !machine.game().flags.g_first_person_view; },
                    [] { return "another close-up is open"; });
    guide.persist([&] { return guide.gain_control() && guide.open(item); });
}

void talk(Machine& machine) {
    Game& game = machine.game();
    machine.persist([&] { return scr_conversation_check(game); }, [] { return "no conversation begins"; });
    // Held so that the end means the end of this one conversation, even if another begins at once.
    const Handle<> conversation = game.first<obj_conversation_controller>();
    const auto read_on = [&] {
        if (conversation) Guide(machine).turn_page();
        return !conversation;
    };
    machine.persist(read_on, [] { return "the conversation does not end"; });
}

}  // namespace ambrelo::playtest
