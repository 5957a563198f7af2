/*
 * Runs the camera that writes the screen's view, and offers the functions that steer it. Each step
 * eases position and zoom toward their targets, picks the position targets for the next step,
 * keeps the view inside the room, and adds any shake last. Fixed targets win over the followed
 * instance. The forced functions change the current values together with the targets, so nothing
 * is left to ease. Nearly all of them go through camera(), which throws without an obj_camera, so
 * one must exist before they are called.
 */
#include "core/camera.h"

#include <utility>

#include "runtime/error.h"

namespace ambrelo {
namespace {

constexpr std::string_view aveth = "obj_player_parent";
constexpr double lift_above_aveth = 150;
constexpr int start_up_steps = 5;
constexpr int first_report = 60, report_interval = 240;

// A length that rounds to an odd number grows by 1, so 767 becomes 768; a fraction is kept.
double made_even(double length) { return std::lround(length) % 2 == 0 ? length : length + 1; }

// A view that is larger than the room, which only a narrow display's zoom to the design's width makes, shows it
// in the middle.
double inside(double centre, double view_length, double room_length) {
    if (view_length > room_length) return room_length / 2;
    // In a room 2000 long, a view of 1366 keeps its centre between 683 and 1317.
    return std::max(view_length / 2, std::min(centre, room_length - view_length / 2));
}

}  // namespace

void obj_camera::create() {
    game().log("obj_camera initialized");
    const Screen& screen = game().screen;
    original_camera_view_width = camera_view_width = screen.frame_size.width;
    original_camera_view_height = camera_view_height = screen.frame_size.height;
    gui_w_holder = screen.gui_size.width;
    gui_h_holder = screen.gui_size.height;

    follow = game().room().properties.text("follow");
    const Instance* followed = game().first(follow);
    // With nothing to follow, half the frame size as the centre puts the view's corner at the
    // room's origin.
    move_to(followed ? followed->position() : screen.frame_size.extent() / 2);
    xTo = x;
    yTo = y;
    keep_inside_room();
    show_view();
    next_report.set(first_report);
}

void obj_camera::step() {
    if (stop) return;
    ease_position();
    ease_zoom();
    choose_targets();
    keep_inside_room();
    move_to({std::round(x), std::round(y)});
    // Shake comes after the clamping and rounding, so it can carry the view slightly past the
    // room's edge until the next step clamps it again.
    if (shake_effect != 0) {
        x += game().random.between(-shake_effect, shake_effect);
        y += game().random.between(-shake_effect, shake_effect);
    }
    show_view();
}

Size obj_camera::base_size() const {
    return {static_cast<int>(original_camera_view_width), static_cast<int>(original_camera_view_height)};
}

void obj_camera::resize_view(Vec2 size) {
    if (size == Vec2{camera_view_width, camera_view_height}) return;
    camera_view_width = size.x;
    camera_view_height = size.y;
    keep_inside_room();
    show_view();
}

// A room opens on its subject, not on a pan toward it.
void obj_camera::ease_position() {
    if (start_up_done) {
        // Rounding leaves small gaps open: at a speed of 0.05, a gap of 9 would move the camera by
        // 0.45, which rounds away.
        move_to({std::round(x + (xTo - x) * camera_x_speed), std::round(y + (yTo - y) * camera_y_speed)});
    } else {
        move_to({xTo, yTo});
        // The first five calls jump straight to the target, and the sixth is the first to ease.
        start_up_done = ++start_up_count >= start_up_steps;
    }
}

void obj_camera::ease_zoom() {
    const double room_width = game().room().size.width;
    // A view as wide as the room or wider is not eased, whatever wTo says; scr_camera_zoom_force
    // and unzoom can still change it.
    if (at_least(camera_view_width, room_width)) return;
    const double shortfall = original_camera_view_height * wTo - camera_view_height;
    // The height leads and the width follows from the display's aspect. From 768 with wTo at 1.5
    // the goal is 1152, so the first step adds 384 * 0.005 = 1.92. A difference of 2 or less
    // counts as arrived.
    if (std::abs(shortfall) > 2) camera_view_height = made_even(camera_view_height + shortfall * camera_zoom_speed);
    const double width = std::round(camera_view_height * game().screen.display_size().aspect());
    camera_view_width = made_even(std::min(width, room_width));
}

void obj_camera::choose_targets() {
    const Instance* followed = game().first(follow);
    // A fixed target comes first, then the followed instance; with neither, the last target stays.
    xTo = xToGo != 0 ? xToGo : followed ? followed->x : xTo;
    yTo = yToGo != 0 ? yToGo : followed ? followed->y : yTo;
    // The lift applies to whichever y was chosen, a fixed one too: 600 becomes 450, which is
    // higher up in the room.
    if (followed && follow.name() == aveth && yTo != 0) yTo -= lift_above_aveth;
}

void obj_camera::keep_inside_room() {
    const Size room = game().room().size;
    move_to({inside(x, camera_view_width, room.width), inside(y, camera_view_height, room.height)});
}

void obj_camera::show_view() { game().screen.view = Box::around(position(), {camera_view_width, camera_view_height}); }

void obj_camera::report() {
    game().log("camera x = {}", x);
    game().log("camera y = {}", y);
    game().log("camera width = {}", camera_view_width);
    game().log("camera height = {}", camera_view_height);
    // The report sets its own alarm again, which keeps it recurring after the first one that
    // create() sets.
    next_report.set(report_interval);
}

obj_camera& camera(Game& game) {
    auto* found = game.first<obj_camera>();
    if (!found) throw Fatal(fmt::format("rooms/{}.tmj: there is no obj_camera", game.room_name()));
    return *found;
}

void scr_camera_init(Game& game) { game.create<obj_camera>(offstage, layers::globals); }

void scr_camera_follow(Game& game, const Target& target) {
    obj_camera& view = camera(game);
    if (view.follow == target) return;
    view.follow = target;
    // A fixed target left in place would win over the new one in choose_targets.
    view.xToGo = view.yToGo = 0;
    if (const Instance* followed = game.first(target)) {
        view.xTo = followed->x;
        view.yTo = followed->y;
    }
}

void scr_camera_move_force(Game& game, const Target& target) {
    const Instance* followed = game.first(target);
    if (!followed || !scr_camera_initialised(game)) return;
    scr_camera_go_to_x_force(game, followed->x);
    scr_camera_go_to_y_force(game, followed->y);
    // Assigned directly, since scr_camera_follow would clear the fixed targets just set, and those
    // are what hold the camera here when the target moves on.
    camera(game).follow = target;
}

void scr_camera_go_to_x_force(Game& game, double x) {
    obj_camera& view = camera(game);
    view.x = view.xTo = view.xToGo = x;
}

void scr_camera_go_to_y_force(Game& game, double y) {
    obj_camera& view = camera(game);
    view.y = view.yTo = view.yToGo = y;
}

void scr_camera_zoom_force(Game& game, double factor) {
    if (!scr_camera_initialised(game)) return;
    obj_camera& view = camera(game);
    view.wTo = factor;
    // The room's width caps the zoom: a base of 1366 at factor 1.5 asks for 2049, but a room 1600
    // wide allows 1600. The height then follows from the display's aspect.
    const double width = std::min<double>(view.original_camera_view_width * factor, game.room().size.width);
    view.resize_view({width, width / game.screen.display_size().aspect()});
}

void hold_zoom(Game& game, double factor) {
    if (!game.flags.g_first_person_view) scr_camera_zoom_force(game, factor);
}

void scr_set_camera_x_speed(Game& game, double factor) { camera(game).camera_x_speed = factor; }

void scr_set_camera_y_speed(Game& game, double factor) { camera(game).camera_y_speed = factor; }

// Without a factor the vertical speed becomes 0.01, not the 0.05 that a new camera starts with.
void scr_set_camera_move_speed(Game& game, std::optional<double> factor) {
    scr_set_camera_x_speed(game, factor.value_or(obj_camera::usual_x_speed));
    scr_set_camera_y_speed(game, factor.value_or(obj_camera::usual_y_speed));
}

void scr_set_camera_zoom_speed(Game& game, double factor) { camera(game).camera_zoom_speed = factor; }

void scr_set_screen_shake_effect(Game& game, double amplitude, int frames) {
    obj_camera& view = camera(game);
    if (view.shake_effect != 0) return;
    view.shake_effect = amplitude;
    view.end_shake.set(frames);
}

void scr_camera_stop(Game& game) {
    // The exchange logs only a real change, so calling this on every step does not fill the log.
    if (!std::exchange(camera(game).stop, true)) game.log("stopping camera!");
}

void scr_camera_start(Game& game) {
    if (std::exchange(camera(game).stop, false)) game.log("starting camera!");
}

Vec2 camera_corner(Game& game) {
    const obj_camera& view = camera(game);
    return view.position() - Vec2{view.camera_view_width, view.camera_view_height} / 2;
}

}  // namespace ambrelo
