// Heaven's waiting hall, with its tired clerk, and the three small rooms that lead off it.
#include "levels/level_16/rooms.h"

namespace ambrelo {
namespace {

// Points at which she is placed on arrival, chosen in the controller's create.
constexpr Vec2 upper_platform{2596, 650}, lower_platform{3361, 1201};
constexpr Vec2 door_of_16_1{1948, 629}, door_of_16_2{3328, 523};
constexpr Vec2 fixed_view{2547, 627};
/// How near she may walk to an edge of the fixed view before it follows her again.
constexpr double near_the_edge = 150;

constexpr conversation_entry first_talk[] = {
    {"l_16_angle_to_aveth_first_conversation_1", Avatar::angel},
    {"l_16_aveth_to_angle_first_conversation_2", Avatar::aveth},
    {"l_16_angle_to_aveth_first_conversation_3", Avatar::angel},
    {"l_16_aveth_to_angle_first_conversation_4", Avatar::aveth},
    {"l_16_angle_to_aveth_first_conversation_5", Avatar::angel},
    {"l_16_aveth_to_angle_first_conversation_6", Avatar::aveth},
    {"l_16_angle_to_aveth_first_conversation_7", Avatar::angel},
};

// Places her by the way she came in, and holds the view still for as long as she stays well inside
// it.
struct obj_level_16_0_controller : obj_room_controller_parent {
    bool view_held = false;

    void create() override {
        // A platform is used only when its key alone is set; with both or neither, she is not
        // moved on their account.
        const bool upper = saves().is_set("16_0_on_upper_platform"), lower = saves().is_set("16_0_on_lower_platform");
        if (upper && !lower) arrive_under_fixed_view(upper_platform);
        if (lower && !upper) arrive_facing_left(lower_platform);
        // The doors are tested after the platforms, so on a return from a side room the place at
        // the door replaces one given by a key that is still set.
        if (came_from(game(), "level_16_1")) arrive_under_fixed_view(door_of_16_1);
        if (came_from(game(), "level_16_2")) arrive_facing_left(door_of_16_2);
        after(15, [this] {
            if (saves().is_set("player_spoke_at_the_start")) return;
            monologue(game(), "l_16_aveth_to_herself_on_level_start", Avatar::aveth);
            saves().scr_savefile_set("player_spoke_at_the_start", true);
        });
    }

    void arrive_under_fixed_view(Vec2 feet) {
        place_aveth(game(), feet);
        after(1, [this] {
            // The camera must let go of her first, or it would be drawn back to her from the fixed
            // point.
            camera(game()).follow = {};
            scr_camera_go_to_x_force(game(), fixed_view.x);
            scr_camera_go_to_y_force(game(), fixed_view.y);
            // It is framed for the design's width, from the door of 16_1 to the basket.
            if (const double zoom = design_width_zoom(game()); zoom > 1) scr_camera_zoom_force(game(), zoom);
            // Set only once the view is framed, so step cannot release it before then.
            view_held = true;
        });
    }

    // The hall is wider than the fixed view, and its far door lies beyond it: once she walks toward an edge, the
    // view goes with her again rather than cut her off.
    void step() override {
        if (view_held && heads_out_of_view()) {
            // Cleared so that the camera is told to follow her once, not on every later step.
            view_held = false;
            scr_camera_follow(game(), any<obj_player_parent>);
        }
    }

    // Only an edge that she is walking toward counts. With the view's left side at 1900, she frees
    // the camera when moving left with her own left side under 2050; walking right from that same
    // spot does not. Standing still, or having no player object, gives false.
    bool heads_out_of_view() {
        const auto* aveth = game().first<obj_player_parent>();
        if (!aveth || aveth->hspeed == 0) return false;
        const Box& view = game().screen.view;
        const Box body = aveth->bounds();
        return aveth->hspeed < 0 ? body.left < view.left + near_the_edge : body.right > view.right - near_the_edge;
    }

    void arrive_facing_left(Vec2 feet) {
        place_aveth(game(), feet);
        after(1, [this] { scr_player_look_left(game()); });
    }
};

// The whole talk is held once. Its key is saved as the talk starts, and from then on a click gives
// the single looping line.
void scr_obj_16_0_quelm_click(Game& game) {
    if (!bare_handed(game)) return;
    if (game.saves.is_set("quelm_spoken_to"))
        return monologue(game, "l_16_aveth_to_angle_first_conversation_loop", Avatar::angel);
    scr_conversation(game, first_talk);
    game.saves.scr_savefile_set("quelm_spoken_to", true);
}

struct obj_16_0_quelm : Hotspot {
    void create() override {
        Hotspot::create();
        scr_item_cursor_to_use_set(CursorKind::talk);
        scr_mobile_icon_offset_y_set(-60);
    }
    void click() override { scr_obj_16_0_quelm_click(game()); }
};

struct obj_16_0_first_floor_mask : OpenWay {
    obj_16_0_first_floor_mask() : OpenWay("level_16_0") {}

    void leaving() override {
        // Both keys are written, because the hall's controller places her on a platform only when
        // the other one's key is off. She then arrives on the lower platform, facing left.
        saves().scr_set_savefile_var("16_0_on_upper_platform", false);
        saves().scr_set_savefile_var("16_0_on_lower_platform", true);
    }
};

}  // namespace

// The plain ways share one class and differ only in name and target room, so a new one needs just
// a line here. The way to level_16_10 alone passes through the loader.
void add_cloud_rooms(Catalog& catalog) {
    catalog.add<obj_level_16_0_controller, obj_16_0_quelm, obj_16_0_first_floor_mask>();
    catalog.add_as<OpenWay>("obj_16_0_second_floor_mask", "level_16_9");
    catalog.add_as<OpenWay>("obj_go_to_16_1_mask", "level_16_1");
    catalog.add_as<OpenWay>("obj_go_to_16_2_mask", "level_16_2");
    catalog.add_as<OpenWay>("obj_go_to_16_0_mask", "level_16_0");
    catalog.add_as<OpenWay>("obj_go_to_16_10", "level_16_10", Trip::through_loader);
    // These rooms have no behaviour of their own and get the base controller under their own
    // names.
    for (const char* controller :
         {"obj_level_16_1_controller", "obj_level_16_2_controller", "obj_level_16_9_controller"}) {
        catalog.add_as<obj_room_controller_parent>(controller);
    }
}

}  // namespace ambrelo
