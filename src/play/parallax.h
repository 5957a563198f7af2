// Scrolls four planes against Aveth's walk, floors and hotspots included. This episode's rooms let their layers lag
// behind the camera instead; see docs/assets.md.
#pragma once

#include <array>
#include <vector>

#include "core/object.h"

namespace ambrelo {

struct obj_middle_parent_parallaxa : Object {};
struct obj_background_parent_parallaxa : Object {};

struct obj_parallaxa : Object {
    /// A plane's speed, start offset, offset and layers: for the far one background_far_speed, startbgFarOffSet,
    /// background_far_offset and layer_array_bg_far, whose size is layer_count_bg_far; likewise background_speed,
    /// background_offset, middleground_speed, middleground_offset, foreground_speed and foreground_offset.
    struct Plane {
        std::string_view name;
        double speed = 0;
        double start_offset = 0;
        double offset = 0;
        std::vector<std::string_view> layers;
    };

    Plane background_far{"background_far", 0.3};
    Plane background{"background", 1};
    Plane middleground{"middleground", 3};
    Plane foreground{"foreground", 6};

    void create() override;
    void step() override;

    void scr_parallaxa_far_bg_start(double offset) { background_far.start_offset = offset; }
    void scr_parallaxa_add_bg_far_layers(std::vector<std::string_view> names) {
        background_far.layers = std::move(names);
    }
    void scr_parallaxa_add_bg_layers(std::vector<std::string_view> names) { background.layers = std::move(names); }
    void scr_parallaxa_add_mg_layers(std::vector<std::string_view> names) { middleground.layers = std::move(names); }
    void scr_parallaxa_add_fg_layers(std::vector<std::string_view> names) { foreground.layers = std::move(names); }
    void scr_set_parallaxa_speed(double far, double back, double middle, double front);

private:
    std::array<Plane*, 4> planes() { return {&background_far, &background, &middleground, &foreground}; }
    void shift_layers(const Plane& plane, double by);
    void shift(std::initializer_list<Target> families, double by);
    void shift_middleground(double by);
    void report();

    double xview_snap = 0;
    Alarm next_report{*this, [this] { report(); }};
};

obj_parallaxa& scr_parallaxa_init(Game& game, double startbgOffSet, double startmdOffSet, double startfgOffSet);

}  // namespace ambrelo
