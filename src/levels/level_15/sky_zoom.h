// What the telescope shows when it zooms in: one of four memories, Dad, or just nebulas.
#pragma once

#include "core/object.h"

namespace ambrelo {

enum class Aim { none = 0, moon = 2, favelas = 3, planet = 4, time = 5, father = 6 };

struct obj_15_5_1_sky_zoom_generator : Object {
    static constexpr int conversation_start_delay = 30;

    bool show = false;
    Aim current_aim_at = Aim::none;
    /// The same patch of empty sky always shows the same nebulas.
    Vec2 sky_position;

    void step() override;
};

/// From -50 to 50.
int nebula_scene_number(Vec2 sky_position);
bool all_memories_found(const Game& game);

void add_sky_zoom(Catalog& catalog);

}  // namespace ambrelo
