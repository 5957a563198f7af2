// Behind the metatron's teeth the oneiromancer is waiting. He says his piece and turns to dust.
#include "levels/level_14/house.h"
#include "runtime/particles.h"

namespace ambrelo {
namespace {

// The six lines take turns, Aveth first. Her seventh line is not part of the table:
// obj_14_5_onieromancer_mask speaks it as a monologue once he is gone.
constexpr conversation_entry reckoning[] = {
    {"bt_3_aveth_to_onejromanta_1", Avatar::aveth}, {"bt_3_onejromanta_to_aveth_2", Avatar::oneiromancer},
    {"bt_3_aveth_to_onejromanta_3", Avatar::aveth}, {"bt_3_onejromanta_to_aveth_4", Avatar::oneiromancer},
    {"bt_3_aveth_to_onejromanta_5", Avatar::aveth}, {"bt_3_onejromanta_to_aveth_6", Avatar::oneiromancer},
};

// The click sets this key as the talk starts, not when it ends, so on its own it means "begun".
// The create methods may rely on it alone, because a room entered with the key set has the talk
// behind it.
bool has_spoken(const Saves& saves) { return saves.is_set("oniermancer_spoken_to"); }
bool talk_is_over(Game& game) { return has_spoken(game.saves) && !scr_conversation_check(game); }

ParticleType scr_14_5_part_dust(Random& random) {
    // One picture is drawn per call, so a system made from this type keeps to that picture for the
    // visit.
    return {.sprite = random.choose({"spr_14_5_dust_1", "spr_14_5_dust_2", "spr_14_5_dust_3", "spr_14_5_dust_4"}),
            .stretched = true,
            .size = {5, 5},
            .speed = {7, 7},
            .direction = {205, 245},
            .shortest_life = 200,
            .longest_life = 200,
            .alpha = {1, 1, 0}};
}

ParticleType scr_14_5_part_onejro_dust(Random& random) {
    return {.sprite = random.choose({"spr_14_5_onejro_dust_1", "spr_14_5_onejro_dust_2", "spr_14_5_onejro_dust_3"}),
            .animated = true,
            .size = {0.6, 1.8, 0.01},
            .speed = {4, 6, -0.05},
            .direction = {25, 155, 0.04},
            .orientation = {0, 359},
            .shortest_life = 75,
            .longest_life = 120,
            .alpha = {0.8, 0}};
}

struct obj_level_14_5_controller : obj_room_controller_parent {
    void step() override { scr_player_set_scale(game(), 0.65); }
};

struct obj_14_5_pass_dust : Object {
    static constexpr int emmision = -8;

    // Kept so that the oneiromancer can cut the stream off as he vanishes.
    Handle<ParticleSystem> ps1;

    void create() override {
        if (has_spoken(saves())) return destroy();
        // Both x values are x + 15, so the region is a line without width, 30 pixels tall, and the
        // grains start from one upright edge.
        const Emitter slit{.region = {x + 15, y - 15, x + 15, y + 15}, .rate = emmision};
        const ParticleType pt_dust = scr_14_5_part_dust(game().random);
        ps1 = game().create<ParticleSystem>({}, "Particles_tunnel", pt_dust, slit);
        // Runs the system far past a grain's life of 200, so the stream is already in full flow
        // when the room opens.
        ps1->advance(10000);
    }
};

struct obj_14_5_onieromancer : Object {
    void create() override {
        if (has_spoken(saves())) return destroy();
        scr_skeleton_play(*this, "idle");
    }

    // Waits for the talk to end, then does everything in one step. The destroy at the end keeps
    // the sound and the burst from coming again.
    void step() override {
        if (!talk_is_over(game())) return;
        scr_sound_play_once(game(), "snd_level_14_oneiro_disappearing");
        const Emitter heart{.region = {x - 5, y - 150, x + 5, y - 90}, .gaussian = true};
        const ParticleType pt_onejro_dust = scr_14_5_part_onejro_dust(game().random);
        game().create<ParticleSystem>({}, -100, pt_onejro_dust, heart).burst(30);
        // Only the emitter goes. The tunnel's system stays, so no new grains come while it lives
        // on.
        if (auto* dust = game().first<obj_14_5_pass_dust>()) dust->ps1->emitter.reset();
        destroy();
    }
};

void scr_obj_14_5_onieromancer_click(Game& game) {
    if (!bare_handed(game)) return;
    scr_conversation(game, reckoning);
    game.saves.scr_savefile_set("oniermancer_spoken_to", true);
}

struct obj_14_5_onieromancer_mask : Hotspot {
    void create() override {
        Hotspot::create();
        scr_item_cursor_to_use_set(CursorKind::talk);
        // Checked on entering only. In the visit where he is spoken to, the mask has to outlive
        // the key, because its step still plays the closing scene.
        if (has_spoken(saves())) destroy();
    }

    void step() override {
        // Until the talk is over this is a plain hotspot. Afterwards the lines below run each
        // frame: 25 frames of pause with control taken, then control back, her last line, and the
        // mask removes itself.
        if (!talk_is_over(game())) return Hotspot::step();
        take_control(game());
        // Without this a click during the pause could start the conversation again.
        set_usable(false);
        if (!scr_wait(25, "play_dialog")) return;
        scr_enable_gui(game());
        monologue(game(), "bt_3_aveth_to_onejromanta_7", Avatar::aveth);
        saves().scr_savefile_set("aveth_spoken_to_herself_after_oneiro_esc", true);
        destroy();
    }

    void click() override { scr_obj_14_5_onieromancer_click(game()); }
};

void scr_obj_14_5_doors_to_15_0_click(Game& game) {
    if (bare_handed(game)) finish_level(game, 14);
}

struct obj_14_5_doors_to_15_0 : Hotspot {
    void create() override {
        Hotspot::create();
        scr_item_cursor_to_use_set(CursorKind::go_to);
    }
    void click() override { scr_obj_14_5_doors_to_15_0_click(game()); }
};

}  // namespace

void add_room_14_5(Catalog& catalog) {
    catalog.add<obj_level_14_5_controller, obj_14_5_pass_dust, obj_14_5_onieromancer, obj_14_5_onieromancer_mask,
                obj_14_5_doors_to_15_0>();
    // Uses the same key that the click on him sets, so the wall and the talk change together.
    catalog.add_as<WallUntil>("obj_14_5_block_access_onieromancer", LevelKey("oniermancer_spoken_to"));
}

}  // namespace ambrelo
