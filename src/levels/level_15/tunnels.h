// The first half of the level: the cavern, the bridge, and the five chambers of room 15_2.
#pragma once

#include "levels/patterns.h"

namespace ambrelo {

/// The chambers of room 15_2, in the order in which Aveth comes to them.
enum class SubRoom { cistern = 1, pipe, nest, duct, sewer };

inline SubRoom sub_room(const Game& game) { return SubRoom{game.saves.integer("level_15_2_player_is_in_room")}; }
inline void set_sub_room(Game& game, SubRoom room) {
    game.saves.scr_savefile_set("level_15_2_player_is_in_room", static_cast<int>(room));
}

/// Where she turns up.
namespace tunnel_spot {
inline constexpr Vec2 pipe{2777, 1041};
inline constexpr Vec2 nest_hatch{1856, 1183};
inline constexpr Vec2 under_shell{1380, 1170};
inline constexpr Vec2 duct{1120, 1150};
inline constexpr Vec2 sewer{1709, 1553};
}  // namespace tunnel_spot

/// Where the valve sends the steam.
enum class Valve { to_drain, to_shaft, shut };
inline Valve valve(const Game& game) { return Valve{game.saves.integer("water_switches_valve_state")}; }

/// What the worm has done to the hatch of the nest; also the frame of its leaves.
enum class Damage { intact, struck, giving_way, broken };
inline Damage hatch_damage(const Game& game) { return Damage{game.saves.integer("hatch_doors_damage_state")}; }

inline bool is_hidden(const Game& game) { return game.saves.is_set("aveth_hidden_under_shell"); }
inline bool has_crossed(const Game& game) { return game.saves.is_set("aveth_move_over_the_manhole"); }
/// The worm has the egg's stink to think about, and the way down is open.
inline bool ready_to_cross(const Game& game) {
    const Saves& saves = game.saves;
    return saves.is_set("egg_placed_in_vent") && saves.is_set("vent_switch_on") && saves.is_set("manhole_is_open");
}

/// One of the two leaves of a hatch. It stands `travel` from its place while its key is set.
struct HatchLeaf : Object {
    static constexpr double up = -75, down = 75;

    HatchLeaf(LevelKey open, double travel) : open(open), travel(travel) {}

    LevelKey open;
    double travel;
    double org_go_y = 0, go_to_y = 0;

    void create() override;
    void step() override { scr_15_2_hatch_opening_logic(open); }
    void scr_15_2_hatch_opening_logic(LevelKey key) {
        scr_move_go_to_y(*this, saves().is_set(key) ? go_to_y : org_go_y, 3);
    }
};

/// The squeal of a wheel and the clang of its hatch.
void play_hatch_sounds(Game& game);

// The chambers' parts in the step of the room's controller.
void run_cistern(Game& game);
void run_hatch_damage(Object& controller);
void slide_shell(Game& game);

void create_water_switch(Game& game);
bool scr_15_2_steam_switch_state_check(Game& game);
void shut_off_steam(Game& game);

// Click scripts that no hotspot has.
void scr_obj_15_1_stones_mask_click(Game& game);
void scr_obj_15_2_go_to_room_4_mask_click(Game& game);

void add_room_15_0(Catalog& catalog);
void add_room_15_1(Catalog& catalog);
void add_room_15_2(Catalog& catalog);

// The parts of room 15_2.
void add_cistern(Catalog& catalog);
void add_water_switch(Catalog& catalog);
void add_steam(Catalog& catalog);
void add_hatch_breach(Catalog& catalog);
void add_shell(Catalog& catalog);
void add_vent(Catalog& catalog);

}  // namespace ambrelo
