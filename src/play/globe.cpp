/*
 * Handles walking on the turning globe and on the spiral, and seats things on the globe. On the
 * globe a press leaves a marker that picks the turning speed from its own x, and the controller
 * turns the globe by that speed until the marker reaches the middle band. On the spiral the marker
 * records a way, up or down, and goes once the body has touched or passed it. Hotspots and their
 * paired icons take their places from the globe's current angle.
 */
#include "play/globe.h"

#include "core/instances.h"
#include "play/player_control.h"
#include "play/speech.h"

namespace ambrelo {
namespace {

constexpr double surface_factor = 1.4;
constexpr double turning_speed = 0.6;
constexpr double middle_from = 638, middle_to = 728;

bool walks_on_globe(Game& game) { return aveth(game) && aveth(game)->state == player_state::globe_walk; }

struct obj_mobile_interact_globe_icon : TapIcon {
    using TapIcon::TapIcon;

    virtual int side() const { return 1; }

    void follow(const Hotspot& hotspot) override {
        // Negating both radii mirrors the place through the globe's centre, and the extra 180
        // degrees turns the picture to match.
        const GlobeSeat seat{side() * hotspot.pos_globe_x_icon, side() * hotspot.pos_globe_y_icon,
                             hotspot.pos_on_globe_icon, hotspot.image_angle_align_icon + (side() < 0 ? 180 : 0)};
        seat.ride(*this, surface_factor);
    }
    void left_pressed() override {
        Hotspot* hotspot = parent_object_id.get();
        if (!hotspot) return;
        // Copied because press_through resets both of the hotspot's handles. The icons are removed
        // only after the press, so the pressed one is still there when Aveth turns to face it.
        auto first = hotspot->interact_icon_inst, second = hotspot->interact_icon_inst2;
        hotspot->press_through(*this);
        remove_icon(first);
        remove_icon(second);
    }
};

struct obj_mobile_interact_globe_icon_second : obj_mobile_interact_globe_icon {
    using obj_mobile_interact_globe_icon::obj_mobile_interact_globe_icon;

    int side() const override { return -1; }
};

}  // namespace

void obj_globe_movement_mouse_controller::create() {
    WalkController::create();
    set_player_state(game(), player_state::globe_walk);
}

void obj_globe_movement_mouse_controller::begin_step() {
    // Without a marker nobody would set the speed back to 0, and the globe would go on turning.
    if (!game().exists<obj_mouse_click_globe>()) rotate_speed = 0;
    if (!walks_on_globe(game())) return;
    if (auto* globe = game().first<obj_3_0_globe>()) globe->angle += rotate_speed;
    if (!has_press() || !cursor_walks()) return;
    game().log("obj_globe_movement_mouse_controller obj_mouse_click_globe created!");
    if (!press_is_on_bar() && !press_is_on_popup()) replace_marker<obj_mouse_click_globe>();
}

void obj_mouse_click_globe::create() {
    constexpr double above_surface = 19;
    obj_mouse_click_parent::create();
    game().destroy(any<obj_text>);
    const auto* globe = game().first<obj_3_0_globe>();
    if (!globe) return destroy();
    distance = (position() - globe->position()).length() + above_surface;
    dir = (position() - globe->position()).direction();
}

void obj_mouse_click_globe::step() {
    const auto* globe = game().first<obj_3_0_globe>();
    auto* controller = game().first<obj_globe_movement_mouse_controller>();
    if (!globe || !controller || !walks_on_globe(game())) return;
    // This is the speed by which begin_step has just turned the globe, so the marker keeps its
    // place on the surface. The new speed is chosen only afterwards, for the next turn.
    dir += controller->rotate_speed;
    move_to(globe->position() + Vec2::polar(distance, dir));
    // A marker at x 800 turns the globe by 0.6 a step and one at 600 by -0.6; at 700 it has
    // arrived. Both limits, 638 and 728, still turn.
    controller->rotate_speed = x >= middle_to ? turning_speed : x <= middle_from ? -turning_speed : 0;
    if (controller->rotate_speed != 0) return;
    flags().g_selected_item = Item::none;
    destroy();
}

void obj_spiral_movement_mouse_controller::begin_step() {
    if (has_press() && cursor_walks() && !press_is_on_popup()) replace_marker<obj_mouse_click_spiral>();
}

void obj_mouse_click_spiral::create() {
    constexpr double waist = 130;
    obj_mouse_click_parent::create();
    const auto* body = game().first<obj_player_on_spiral>();
    if (!body || marker_is_refused(*this) || scr_instance_meeting_obj(*this, any<obj_stop_mouse_middlegrund>)) {
        return destroy();
    }
    game().destroy(any<obj_text>);
    // With the body at y 600 the limit is 470: a press at 500 leads down, one at 450 up.
    direction_on_spiral = y > body->y - waist ? Way::down : Way::up;
}

void obj_mouse_click_spiral::step() {
    constexpr double passed_going_up = 100, passed_going_down = 180;
    const auto* body = game().first<obj_player_on_spiral>();
    if (!body || touches(*body)) return destroy();
    // The limits lie on either side of the waist's 130, so a fresh marker is not taken for passed
    // at once. One at y 450 going up goes when the body is above 550; one at 500 going down, when
    // it is below 680.
    if (direction_on_spiral == Way::up ? body->y - passed_going_up < y : body->y - passed_going_down > y) destroy();
}

void GlobeSeat::ride(Instance& rider, double radius_factor) const {
    const auto* globe = rider.world().first<obj_3_0_globe>();
    if (!globe) return;
    // Each axis has its own radius, so unequal radii give an ellipse. With a factor of 1.4, a
    // total angle of 0 and pos_globe_x at 300, the rider is 420 to the right of the centre.
    const Vec2 outward = Vec2::polar(radius_factor, globe->angle + pos_on_globe);
    rider.move_to(globe->position() + Vec2{outward.x * pos_globe_x, outward.y * pos_globe_y});
    rider.angle = globe->angle + image_angle_align;
}

void obj_globe_object_parent::create() {
    Hotspot::create();
    scr_item_set_interact_distance(260);
}

void obj_globe_object_parent::step() {
    Hotspot::step();
    // Hotspot::step has already measured the reach, so it used the place from before this move.
    ride(*this, surface_factor);
}

void scr_mobile_interact_globe_icon(Hotspot& hotspot) {
    // The first handle stands for both icons, as they are made together. It is the optional that
    // is tested, not whether the icon still lives.
    if (!hotspot.wants_icon()) {
        remove_icon(hotspot.interact_icon_inst);
        remove_icon(hotspot.interact_icon_inst2);
    } else if (!hotspot.interact_icon_inst) {
        Game& game = hotspot.game();
        const Vec2 at = hotspot.position();
        const int depth = hotspot.mobile_icon_depth;
        hotspot.interact_icon_inst = game.create<obj_mobile_interact_globe_icon>(at, depth, hotspot);
        hotspot.interact_icon_inst2 = game.create<obj_mobile_interact_globe_icon_second>(at, depth, hotspot);
    }
}

}  // namespace ambrelo
