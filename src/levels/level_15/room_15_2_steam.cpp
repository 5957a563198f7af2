// The lever that lets off steam, and the two pipes that the valve chooses between.
#include "levels/level_15/tunnels.h"
#include "runtime/particles.h"

namespace ambrelo {
namespace {

// Fires a timed burst of steam from whichever pipe the valve is set to. A bare-handed click arms
// begin_burst, which starts the sounds, raises switch_on and sets end_burst to 120 to lower it
// again. While switch_on holds, the lever shows frame 1, is inactive and has no collision. The
// pipes keep no state of their own about this: on each step they ask
// scr_15_2_steam_switch_state_check and compare the valve with the setting they were built for.
struct obj_15_2_water_box_switch : Hotspot {
    bool switch_on = false;
    Alarm end_burst{*this, [this] {
                        switch_on = false;
                        scr_sound_stop(game(), "snd_level_15_steam_burst");
                    }};
    Alarm begin_burst{*this, [this] {
                          scr_sound_play_once(game(), "snd_level_15_ac_switch");
                          scr_sound_play(game(), "snd_level_15_steam_burst");
                          switch_on = true;
                          end_burst.set(120);
                      }};

    void create() override {
        Hotspot::create();
        scr_item_cursor_to_use_set(CursorKind::press);
        scr_image_index_set_still(*this, 0);
    }
    void step() override {
        Hotspot::step();
        active = !switch_on;
        set_collision(*this, active);
        scr_image_index_set_still(*this, switch_on ? 1 : 0);
    }
    void click() override { scr_obj_15_2_water_box_switch_click(); }

    void scr_obj_15_2_water_box_switch_click() {
        if (bare_handed(game())) begin_burst.set(1);
    }
};

ParticleType steam_jet(double from_degrees, double to_degrees) {
    return {.sprite = "spr_15_2_steam",
            .animated = true,
            .size = {0.6, 1, 0.01},
            .speed = {10, 20, -0.05},
            .direction = {from_degrees, to_degrees, 0.02},
            .orientation = {0, 359, 0.1},
            .orientation_follows_motion = true,
            .shortest_life = 7,
            .longest_life = 17,
            .alpha = {0, 0.8, 0}};
}
ParticleType scr_15_2_steam_particle_left_init() { return steam_jet(250, 260); }
ParticleType scr_15_2_steam_particle_right_init() { return steam_jet(-10, 0); }

struct SteamPipe : Object {
    SteamPipe(Valve fed_by, ParticleType part_type) : fed_by(fed_by), part_type(std::move(part_type)) {}

    Valve fed_by;
    ParticleType part_type;
    Handle<ParticleSystem> part_system;

    void create() override {
        // Both corners of the emitter are the same point, so the steam leaves from the pipe's own
        // position and not from an area.
        part_system = game().create<ParticleSystem>({}, "Steam_particles", part_type, Emitter{{x, y, x, y}});
    }
    void step() override {
        const bool steaming = scr_15_2_steam_switch_state_check(game()) && valve(game()) == fed_by;
        // The handle is tested first because the G key in development mode can destroy the system
        // while the pipe goes on stepping. A rate of 0 keeps the system but feeds it nothing new.
        if (part_system) part_system->stream(steaming ? 5 : 0);
    }
    void key_pressed(Key key) override {
        if (flags().g_development_mode && key == Key{'G'}) part_system.destroy();
    }
};

}  // namespace

// Without a lever in the room this answers false, so callers need no check of their own.
bool scr_15_2_steam_switch_state_check(Game& game) {
    const auto* lever = game.first<obj_15_2_water_box_switch>();
    return lever && lever->switch_on;
}

void shut_off_steam(Game& game) {
    // Lowers the flag only, and does nothing when there is no lever. The sound is left to
    // end_burst.
    if (auto* lever = game.first<obj_15_2_water_box_switch>()) lever->switch_on = false;
}

void add_steam(Catalog& catalog) {
    catalog.add<obj_15_2_water_box_switch>();
    catalog.add_as<SteamPipe>("obj_15_2_steam_particle_pipe_left", Valve::to_drain,
                              scr_15_2_steam_particle_left_init());
    catalog.add_as<SteamPipe>("obj_15_2_steam_particle_pipe_right", Valve::to_shaft,
                              scr_15_2_steam_particle_right_init());
}

}  // namespace ambrelo
