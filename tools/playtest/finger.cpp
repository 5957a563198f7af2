/*
 * Finds where to press and carries the press out frame by frame. Points in the room and spots in
 * the window are converted through the current view, so a spot should be pressed before the view
 * moves on. The finders hand an area and a wish to `safest_spot`, which weighs a grid of
 * candidates with `risk_at`.
 */
#include "playtest/finger.h"

#include "play/hotspot.h"
#include "play/hud.h"
#include "play/inventory.h"
#include "play/tap_icon.h"
#include "playtest/script.h"

namespace ambrelo::playtest {
namespace {

/// A fingertip's width from every edge that matters.
constexpr double margin = 4;

Vec2 room_point(const Game& game, Vec2 spot) {
    const Box& view = game.screen.view;
    return view.corner() + Vec2{spot.x * view.width(), spot.y * view.height()};
}

/// How much a press here risks doing what was not meant.
int risk_at(Game& game, Vec2 point, const Instance* meant) {
    const auto others = [&](const Target& family) {
        return static_cast<int>(std::ranges::count_if(
            game.all(family), [&](const Instance* other) { return other != meant && other->covers(point); }));
    };
    const bool in_band = spot_of(game, point).y * game.screen.gui_size.height < bar_band + margin;
    // The bar's band outweighs up to nine icons, and an icon up to nine items: in the band with
    // one icon and two items the risk is 112.
    return 100 * in_band + 10 * (others(any<obj_mobile_interact_icon>) + others(any<obj_action_icon_parent>)) +
           others(any<obj_parent_item>);
}

/// Tries a grid over `area`; among equals the point nearest to `wish` wins.
std::optional<Vec2> safest_spot(Game& game, const Box& area, Vec2 wish, const Instance* meant) {
    constexpr int steps = 24;
    std::vector<Vec2> points;
    for (int row = 0; row <= steps; ++row) {
        // An area without width needs one column: 25 points instead of 625.
        for (int column = 0; column <= (area.width() > 0 ? steps : 0); ++column) {
            points.push_back(area.corner() + Vec2{area.width() * column, area.height() * row} / steps);
        }
    }
    // Nearest first. Below, only a strictly lower risk replaces the best, so ties go to the nearer
    // point and the first one without risk ends the search.
    std::ranges::stable_sort(points, {}, [&](Vec2 point) { return (point - wish).length(); });

    std::optional<Vec2> best;
    int least_risk = 0;
    for (const Vec2 point : points) {
        const Vec2 spot = spot_of(game, point);
        // With nothing meant no point is skipped, so there is always a result; `spot_on_floor` and
        // `spot_beside_slots` rely on that when they dereference it.
        if (meant && !meant->covers(room_point(game, spot))) continue;
        if (const int risk = risk_at(game, point, meant); !best || risk < least_risk) {
            best = spot;
            least_risk = risk;
        }
        if (least_risk == 0) break;
    }
    return best;
}

Box reachable_view(const Game& game) {
    return Box::around(game.screen.view.centre(), game.screen.view.size() - Vec2{2 * margin, 2 * margin});
}

}  // namespace

std::vector<Instance*> instances_named(Game& game, const std::string& name) {
    const std::size_t colon = name.find(':');
    const std::string object = name.substr(0, colon);
    std::vector<Instance*> found = game.all(std::string_view(object));
    if (colon == std::string::npos) return found;
    const int number = Words(name.substr(colon + 1)).whole_number();
    // Numbers count from 1; 0 or one past the end gives an empty list, not a failure.
    return number >= 1 && number <= std::ssize(found) ? std::vector{found[number - 1]} : std::vector<Instance*>();
}

Vec2 spot_of(const Game& game, Vec2 point) {
    const Box& view = game.screen.view;
    return {(point.x - view.left) / view.width(), (point.y - view.top) / view.height()};
}

std::optional<Vec2> spot_on(const Instance& instance) {
    auto& game = static_cast<Game&>(instance.world());
    // An instance with a press area on the GUI is measured in GUI pixels, without mask or risk;
    // the area's centre has to lie in the window.
    if (const auto area = instance.gui_press_area()) {
        const Vec2 spot{area->centre().x / game.screen.gui_size.width, area->centre().y / game.screen.gui_size.height};
        return Box{0, 0, 1, 1}.contains(spot) ? std::optional(spot) : std::nullopt;
    }
    const Box view = reachable_view(game), bounds = instance.bounds();
    if (instance.mask().empty() || !bounds.overlaps(view)) return std::nullopt;
    const Box seen{std::max(bounds.left, view.left), std::max(bounds.top, view.top), std::min(bounds.right, view.right),
                   std::min(bounds.bottom, view.bottom)};
    // The grid stays 3% off each side of what is seen. There may still be no spot, if the mask
    // misses every grid point.
    return safest_spot(game, Box::around(seen.centre(), seen.size() * 0.94), seen.centre(), &instance);
}

Vec2 spot_on_floor(Game& game, double x) {
    const Box view = reachable_view(game);
    x = std::clamp(x, view.left, view.right);
    // Well above the corners, where buttons and popups live.
    return *safest_spot(game, {x, view.top, x, view.bottom}, {x, view.top + view.height() * 0.7}, nullptr);
}

Vec2 spot_beside_slots(Game& game) {
    const Box view = reachable_view(game);
    // Four GUI pixels inside the band. All candidates share the band's 100, so icons and items
    // alone decide.
    const double y = room_point(game, {0, (bar_band - margin) / game.screen.gui_size.height}).y;
    return *safest_spot(game, {view.left, y, view.right, y}, {view.centre().x, y}, nullptr);
}

void press(Machine& machine, Vec2 spot, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Pressed on the first frame but held on all of them, which makes one long press rather
        // than several.
        machine.run_frame({.pointer = spot, .left_pressed = frame == 0, .left_held = true});
    }
    if (!machine.game().is_over()) machine.wait();
}

void press(Machine& machine, const std::string& object, int frames) {
    std::optional<Vec2> spot;
    const auto find_spot = [&] {
        // Takes the first of them that has a spot, so one that is out of view does not stand in
        // the way of the next.
        return std::ranges::any_of(instances_named(machine.game(), object),
                                   [&](const Instance* instance) { return (spot = spot_on(*instance)).has_value(); });
    };
    machine.persist(find_spot, [&] {
        return object + (instances_named(machine.game(), object).empty() ? " is not there" : " has no mask in view");
    });
    press(machine, *spot, frames);
}

void press(Machine& machine, Key key, int frames) {
    const auto code = static_cast<std::size_t>(key);
    for (int frame = 0; frame < frames; ++frame) {
        // The pointer stays where the last input left it, so a key press does not move it.
        Input input{.pointer = machine.game().input().pointer};
        input.keys_pressed[code] = frame == 0;
        input.keys_held[code] = true;
        machine.run_frame(input);
    }
    if (!machine.game().is_over()) machine.wait();
}

}  // namespace ambrelo::playtest
