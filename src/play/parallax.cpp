/*
 * Moves the scenery against Aveth's walk. A step compares her x with the last one used and shifts
 * the four planes at their own speeds, going by her direction and not by how far she went. Layers
 * and the objects standing on them are moved separately but by the same amount, which keeps
 * hotspots on their pictures.
 */
#include "play/parallax.h"

#include "play/desktop_icons.h"
#include "play/player_control.h"

namespace ambrelo {

void obj_parallaxa::create() {
    xview_snap = scr_player_get_x(game()).value_or(0);
    next_report.set(1);
    // Waits a step, so that start offsets and layer names set after `game.create` returns are in
    // place.
    after(1, [this] {
        middleground.offset += middleground.start_offset;
        shift_middleground(middleground.start_offset);
        for (const Plane* plane : planes()) shift_layers(*plane, plane->start_offset);
    });
}

void obj_parallaxa::step() {
    const double walked_to = scr_player_get_x(game()).value_or(xview_snap);
    const double margin = design_size.width / 2.0;
    const int way = sign(xview_snap - walked_to);
    // Within half a design width of either end of the room the planes rest. The snapshot is left
    // alone there, so her next x inside is compared with the last one that scrolled.
    if (way == 0 || walked_to <= margin || walked_to >= game().room().size.width - margin) return;
    for (Plane* plane : planes()) {
        // Walking right makes `way` -1: at the default speeds the foreground goes 6 to the left,
        // the far background 0.3.
        plane->offset += way * plane->speed;
        shift_layers(*plane, way * plane->speed);
    }
    shift_middleground(way * middleground.speed);
    shift({any<obj_mobile_interact_icon>}, way * middleground.speed);
    shift({any<obj_background_parent_parallaxa>}, way * background.speed);
    xview_snap = walked_to;
}

void obj_parallaxa::scr_set_parallaxa_speed(double far, double back, double middle, double front) {
    background_far.speed = far;
    background.speed = back;
    middleground.speed = middle;
    foreground.speed = front;
}

void obj_parallaxa::shift_layers(const Plane& plane, double by) {
    for (const std::string_view name : plane.layers) {
        if (Layer* shifted = game().layer(name)) shifted->offset.x += by;
    }
}

void obj_parallaxa::shift(std::initializer_list<Target> families, double by) {
    for (const Target& family : families) {
        for (Instance* instance : game().all(family)) instance->x += by;
    }
}

void obj_parallaxa::shift_middleground(double by) {
    shift({any<obj_wall_parent>, any<obj_mouse_click>, any<obj_parent_item>, any<obj_small_icons_master_parent>,
           any<obj_middle_parent_parallaxa>},
          by);
}

void obj_parallaxa::report() {
    for (const Plane* plane : planes()) game().log("{}_offset = {}", plane->name, plane->offset);
    next_report.set(250);
}

obj_parallaxa& scr_parallaxa_init(Game& game, double startbgOffSet, double startmdOffSet, double startfgOffSet) {
    auto& scroller = game.create<obj_parallaxa>(offstage, 0);
    scroller.background.start_offset = startbgOffSet;
    scroller.middleground.start_offset = startmdOffSet;
    scroller.foreground.start_offset = startfgOffSet;
    return scroller;
}

}  // namespace ambrelo
