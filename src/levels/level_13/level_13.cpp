/*
 * Chooses the level's music and registers its parts with the catalog. The music controller moves
 * one way, from soundtrack through changing to memory, driven by the save key
 * mother_memory_touched.
 */
#include "levels/level_13/level_13.h"

#include "levels/level_13/rooms.h"
#include "levels/patterns.h"

namespace ambrelo {
namespace {

/// The soundtrack, until she touches her mother's memory.
struct obj_level_13_music_controller : Object {
    enum State { soundtrack, changing, memory };

    static constexpr std::string_view soundtrack_name = "snd_level_13_soundtrack";

    // A save in which the memory was already touched starts in the memory state, without the
    // soundtrack or its fade.
    void create() override { state = saves().is_set("mother_memory_touched") ? memory : soundtrack; }

    void step() override {
        scr_sound_play(game(), state == soundtrack ? soundtrack_name : "snd_level_13_memory_buble_loop");
        if (state == soundtrack) {
            if (saves().is_set("mother_memory_touched")) state = changing;
        } else if (state == changing) {
            // The memory loop is already asked for in this state, so the two sounds overlap until
            // the soundtrack has faded out.
            if (scr_music_fade_out(game(), soundtrack_name, 0.01)) state = memory;
        }
    }
};

}  // namespace

void add_level_13(Catalog& catalog) {
    catalog.add<obj_level_13_music_controller>();
    add_seasons(catalog);
    add_time_travel_toy(catalog);
    add_room_13_0(catalog);
    add_tree(catalog);
    add_room_13_0_1(catalog);
    add_room_13_1(catalog);
    add_room_13_2(catalog);
    add_room_13_3(catalog);
    add_painting(catalog);
    add_walking_giraffe(catalog);
    add_lift(catalog);
    add_room_13_4(catalog);
    add_room_13_5(catalog);
}

}  // namespace ambrelo
