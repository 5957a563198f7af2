// The duct behind the nest. Its fan blows the egg's stink at the worm, and its buttons open the manhole.
#include "levels/level_15/tunnels.h"
#include "runtime/particles.h"

namespace ambrelo {
namespace {

// Runs the duct from flags in the save: clicks change the flags, and the objects read them on
// every step to set their picture, movement, sound or smoke. The egg has to go in while the fan
// stands still, and the switch then turns the fan on or off. The smoke waits for ready_to_cross,
// which also takes the switch out of use. The manhole has a flag of its own, which does not depend
// on the fan.
bool vent_runs(const Game& game) { return game.saves.is_set("vent_switch_on"); }

void scr_obj_15_2_vent_blades_click(Game& game) {
    // The egg is accepted only with the fan stopped. The return keeps her from also speaking the
    // panel line in the same click.
    if (scr_selected_item(game) == Item::smelly_egg && !vent_runs(game)) {
        return spend_item(game, Item::smelly_egg, "egg_placed_in_vent");
    }
    if (bare_handed(game)) scr_player_speak(game, "l_15_2_click_on_vent_panel");
}

struct obj_15_2_vent_blades : Scripted {
    obj_15_2_vent_blades() : Scripted(CursorKind::look, scr_obj_15_2_vent_blades_click) {}

    void step() override {
        Scripted::step();
        if (vent_runs(game())) scr_move_rotate_counter_clockwise(*this, 6);
    }
};

struct obj_15_2_smelly_egg_vent : Object {
    void step() override { set_shown(*this, saves().is_set("egg_placed_in_vent")); }
};

void scr_obj_15_2_switch_click(Game& game) {
    if (!bare_handed(game)) return;
    scr_sound_play_once(game, "snd_level_15_ac_switch");
    game.saves.scr_savefile_set("vent_switch_on", !vent_runs(game));
}

struct obj_15_2_switch : Scripted {
    obj_15_2_switch() : Scripted(CursorKind::press, scr_obj_15_2_switch_click) {}

    void create() override {
        Scripted::create();
        // Frame 0 is the running fan and frame 1 the stopped one. It is set here too, so the
        // picture agrees with the save before the first step.
        scr_image_index_set_still(*this, vent_runs(game()) ? 0 : 1);
    }
    void step() override {
        Scripted::step();
        scr_image_index_set_still(*this, vent_runs(game()) ? 0 : 1);
        // The collision goes while ready_to_cross holds, the same test that starts the smoke in
        // obj_15_2_ac_particle.
        set_collision(*this, !ready_to_cross(game()));
    }
};

void scr_obj_15_2_buttons_click(Game& game) {
    if (!bare_handed(game)) return;
    scr_sound_play_once(game, "snd_level_15_hatch_button");
    // Set to true and not toggled: the buttons lose their collision once this holds, so the
    // manhole is opened once.
    game.saves.scr_savefile_set("manhole_is_open", true);
}

struct obj_15_2_buttons : Scripted {
    obj_15_2_buttons() : Scripted(CursorKind::press, scr_obj_15_2_buttons_click) {}

    void step() override {
        Scripted::step();
        set_collision(*this, !saves().is_set("manhole_is_open"));
    }
};

struct ManholeLeaf : Object {
    explicit ManholeLeaf(double travel) : travel(travel) {}

    double travel;
    double org_go_x = 0, go_to_x = 0;

    // Both ends are worked out from the placed x before x itself is changed. A leaf placed at 400
    // with a travel of -75 closes at 400 and opens at 325. If the manhole is already open in the
    // save, the leaf starts at its open end instead of sliding there again.
    void create() override {
        org_go_x = x;
        go_to_x = x + travel;
        if (saves().is_set("manhole_is_open")) x = go_to_x;
    }
    void step() override { scr_15_2_manhole_opening_logic("manhole_is_open"); }
    void scr_15_2_manhole_opening_logic(LevelKey key) {
        scr_move_go_to_x(*this, saves().is_set(key) ? go_to_x : org_go_x, 3);
    }
};

/// The fan's hum. A fan that stood still when she entered the room runs silently for that visit.
struct obj_15_2_ac_sound : Object {
    static constexpr std::string_view hum = "snd_level_15_ac_sound";

    double sound_power = 0;

    // Read once on entry and not refreshed, so switching the fan on later leaves this at 0.
    void create() override { sound_power = vent_runs(game()) ? 1 : 0; }
    void step() override {
        if (!vent_runs(game())) return scr_sound_stop(game(), hum);
        scr_audio_effect_mask(*this, hum);
        // Scales the volume as it stands after the effect mask: a power of 1 leaves it alone, and
        // 0 mutes it.
        scr_audio_set_volume(game(), hum, game().sounds.sound_get_volume(hum) * sound_power);
    }
};

// The sprite is drawn at random once per call, so a particle system keeps one of the three for its
// whole life, and two systems may differ.
ParticleType scr_15_2_green_smoke_particle_init(Game& game) {
    return {
        .sprite = game.random.choose({"spr_15_2_green_smoke_1", "spr_15_2_green_smoke_2", "spr_15_2_green_smoke_3"}),
        .animated = true,
        .size = {0.8, 1, 0.004},
        .speed = {1.5, 2.5, -0.025},
        .direction = {0, 359, 0.02},
        .orientation = {0, 359, 0.1},
        .orientation_follows_motion = true,
        .shortest_life = 100,
        .longest_life = 130,
        .alpha = {0, 0.8, 0}};
}

/// The stink, at the fan and again where the duct opens over the worm's nose.
struct obj_15_2_ac_particle : Object {
    static constexpr int emmision_rate = -2;
    static constexpr double spread = 50;

    Handle<ParticleSystem> part_system;

    void create() override {
        // The spread is measured each way from the centre, so the smoke rises from a square 100
        // wide.
        const Emitter emitter{{x - spread, y - spread, x + spread, y + spread}};
        part_system =
            game().create<ParticleSystem>({}, "Particles_tunnel", scr_15_2_green_smoke_particle_init(game()), emitter);
    }
    void step() override {
        // Returning here matters, because destroyed() also destroys the particle system that the
        // next line would use.
        if (saves().is_set("player_escaped_the_worm_in_tunnels")) return destroy();
        part_system->stream(ready_to_cross(game()) ? emmision_rate : 0);
    }
    // The particle system is an object in its own right, so its owner has to take it along.
    void destroyed() override { part_system.destroy(); }
};

}  // namespace

void add_vent(Catalog& catalog) {
    catalog.add<obj_15_2_vent_blades, obj_15_2_smelly_egg_vent, obj_15_2_switch, obj_15_2_buttons, obj_15_2_ac_sound,
                obj_15_2_ac_particle>();
    catalog.add_as<ManholeLeaf>("obj_15_2_manhole_left", -75.0);
    catalog.add_as<ManholeLeaf>("obj_15_2_manhole_right", 75.0);
}

}  // namespace ambrelo
