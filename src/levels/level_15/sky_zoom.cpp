/*
 * Builds the picture seen through the telescope out of ZoomPiece objects and takes it down again.
 * The generator's step works from show and current_aim_at: while show is false it clears the
 * pieces, otherwise it builds a picture once and then keeps the saved keys up to date. The only
 * record that a picture is up is the pieces themselves, so a new aim gets its own picture only
 * after a step with show false. The deep-sky backdrop is no piece: it outlives the zoom and is
 * merely shown or hidden.
 */
#include "levels/level_15/sky_zoom.h"

#include <array>

#include "levels/patterns.h"

namespace ambrelo {
namespace {

constexpr Vec2 view_middle{681.6, 383.4};

/// Whatever lasts as long as one zoom.
struct ZoomPiece : Object {};

struct obj_15_5_1_deep_sky : Object {};

Instance& add_piece(Game& game, std::string_view picture, Vec2 at, std::string_view layer) {
    Instance& piece = game.create<ZoomPiece>(at, layer);
    piece.set_sprite(picture);
    return piece;
}

// A room without the backdrop is accepted; the call then does nothing.
void show_deep_sky(Game& game, bool shown) {
    if (auto* backdrop = game.first<obj_15_5_1_deep_sky>()) backdrop->visible = shown;
}

void scr_15_5_1_destroy_zoom_elements(Game& game) {
    game.destroy(any<ZoomPiece>);
    show_deep_sky(game, false);
}

// The four memories.

struct Memory {
    struct Sheet {
        std::string_view picture, layer;
    };

    Aim aim;
    LevelKey found, remarked;
    std::string_view remark;
    std::array<Sheet, 3> sheets;
};

// One row serves three readers: create_zoom_on takes the sheets, the generator's step takes the
// keys and the remark, and all_memories_found counts the row. An Aim other than none and father
// must have its row here, because step looks it up and relies on finding it.
constexpr Memory memories[] = {
    {Aim::planet,
     "star_planet_found",
     "star_planet_found_dialog_played",
     "l_15_5_1_on_planet_zoom",
     {{{"spr_15_5_1_planet_bg", "Zoom_planet_bg"},
       {"spr_15_5_1_planet_globe", "Zoom_planet_globe"},
       {"spr_15_5_1_planet_fg", "Zoom_planet_fg"}}}},
    {Aim::moon,
     "star_moon_found",
     "star_moon_found_dialog_played",
     "l_15_5_1_on_moon_zoom",
     {{{"spr_15_5_1_moon_bg", "Zoom_moon_bg"},
       {"spr_15_5_1_moon_car", "Zoom_moon_elements"},
       {"spr_15_5_1_moon_face", "Zoom_moon_elements"}}}},
    {Aim::time,
     "star_time_found",
     "star_time_found_dialog_played",
     "l_15_5_1_on_time_level_zoom",
     {{{"spr_15_5_1_time_bg", "Zoom_time_bg"},
       {"spr_15_5_1_time_elements", "Zoom_time_elements"},
       {"spr_15_5_1_time_fg", "Zoom_time_fg"}}}},
    {Aim::favelas,
     "star_favelas_found",
     "star_favelas_found_dialog_played",
     "l_15_5_1_on_fawele_zoom",
     {{{"spr_15_5_1_favelas_bg", "Zoom_favelas_bg"},
       {"spr_15_5_1_favelas_building", "Zoom_favelas_building"},
       {"spr_15_5_1_favelas_fg", "Zoom_favelas_fg"}}}},
};

/// The zoom on a memory: scr_15_5_1_create_zoom_on_planet, scr_15_5_1_create_zoom_on_moon,
/// scr_15_5_1_create_zoom_on_time and scr_15_5_1_create_zoom_on_favelas, told apart by their row.
void create_zoom_on(Game& game, const Memory& memory) {
    for (const auto& [picture, layer] : memory.sheets) add_piece(game, picture, view_middle, layer);
}

// Empty sky.

constexpr std::array nebulas{"spr_15_5_1_nebula_1", "spr_15_5_1_nebula_2", "spr_15_5_1_nebula_3"};
constexpr std::array stars{"spr_15_5_1_nebula_star_1", "spr_15_5_1_nebula_star_2", "spr_15_5_1_nebula_star_3",
                           "spr_15_5_1_nebula_star_4"};

/// A piece's place and angle as they go with the scene's number.
struct Scatter {
    Vec2 base, stride;
    Box limits;
    double turn;

    // The place drifts in a straight line with the scene number and is then held inside the
    // limits, while the angle is not limited. For the first nebula, scene 40 gives (660.3 - 120,
    // 362.1 + 120) = (540.3, 482.1) and an angle of 600. Clamping needs left <= right and top <=
    // bottom.
    void place(Instance& piece, int scene) const {
        const Vec2 at = base + stride * scene;
        piece.move_to({std::clamp(at.x, limits.left, limits.right), std::clamp(at.y, limits.top, limits.bottom)});
        piece.angle = turn * scene;
    }
};

// The factor scales the drift, which is what parts the stars from one another. With factor 5,
// scene 20 gives (1260, 840) and an angle of 160; scene 40 would give (1560, 1140) and is held at
// (1380, 1000).
void scr_15_5_1_create_random_star(Game& game, int scene, std::string_view star, double factor) {
    const Scatter scatter{{960, 540}, Vec2{3, 3} * factor, {580, 100, 1380, 1000}, 8};
    scatter.place(add_piece(game, star, {}, "Nebulas_stars"), scene);
}

void scr_15_5_1_create_nebulas_and_stars(Game& game, int scene) {
    // Rows go with nebulas by index. The second row starts right of its own limit, so that nebula
    // keeps to x 695.658 until the scene number falls to -3, where 702.9 - 9 = 693.9 comes inside.
    constexpr Scatter scatters[] = {{{660.3, 362.1}, {-3, 3}, {411.8, 71, 979.8, 710}, 15},
                                    {{702.9, 404.7}, {3, -3}, {411.8, 71, 695.658, 504.1}, 3},
                                    {{681.6, 383.4}, {3, -3}, {411.8, 71, 979.8, 710}, 8}};
    constexpr double star_factors[] = {5, 3, 8, 2};

    game.log("Nebula pos index is: {}", scene);
    for (std::size_t i = 0; i < nebulas.size(); ++i) {
        // The piece is created at the origin, and place then puts it where it belongs.
        scatters[i].place(add_piece(game, nebulas[i], {}, "Nebulas"), scene);
    }
    for (std::size_t i = 0; i < stars.size(); ++i) {
        scr_15_5_1_create_random_star(game, scene, stars[i], star_factors[i]);
    }
    show_deep_sky(game, true);
}

// Dad.

struct obj_15_5_1_father_in_space : ZoomPiece {
    enum State { far_off, coming, leaving };

    bool conversation_with_father_played = false;

    void step() override {
        scr_skeleton_play(*this, "father_fly");
        switch (state) {
            case far_off:
                take_control(game());
                scr_skeleton_frame_set_first_still(*this);
                if (scr_wait(70)) state = coming;
                break;
            case coming:
                if (scr_move_go_to_cords(*this, {624.8, 411.8}, 6)) hear_her_out();
                break;
            case leaving:
                if (scr_move_go_to_cords(*this, {1349, 0}, 4)) {
                    scr_go_to_room_with_slow_fade_in(game(), "level_15_5_1", "level_15_3_1");
                }
                break;
        }
    }
    // Runs on the steps in which he has arrived, until the talk is over. The flag starts the
    // monologue once; the check after it holds him in `coming` while she speaks.
    void hear_her_out() {
        if (!conversation_with_father_played) monologue(game(), "l_15_5_1_on_dad_zoom", Avatar::aveth);
        conversation_with_father_played = true;
        if (scr_conversation_check(game())) return;
        // Control is taken a second time, since the end of a talk gives it back to the player and
        // he has yet to fly off.
        take_control(game());
        state = leaving;
    }
};

// Unlike empty sky, this picture has fixed places, matched by index to nebulas and stars. Once the
// cutscene key is set he is left out, but the star and the sky around it are still built.
void scr_15_5_1_create_zoom_on_father(Game& game) {
    constexpr Vec2 nebula_places[] = {{497, 497}, {710, 383.4}, {568, 383.4}};
    constexpr Vec2 star_places[] = {{589.3, 468.6}, {702.9, 639}, {546.7, 426}, {724.2, 319.5}};

    if (!game.saves.is_set("father_cutscene_played")) game.create<obj_15_5_1_father_in_space>({71, 852}, "Zoom_father");
    add_piece(game, "spr_15_5_1_father_star", {653.2, 383.4}, "Zoom_father_big_star");
    for (std::size_t i = 0; i < nebulas.size(); ++i) add_piece(game, nebulas[i], nebula_places[i], "Zoom_father_bg");
    for (std::size_t i = 0; i < stars.size(); ++i) add_piece(game, stars[i], star_places[i], "Zoom_father_stars");
    show_deep_sky(game, true);
}

}  // namespace

void obj_15_5_1_sky_zoom_generator::step() {
    if (!show) return scr_15_5_1_destroy_zoom_elements(game());
    const bool just_zoomed = !game().exists<ZoomPiece>();

    if (current_aim_at == Aim::none) {
        if (just_zoomed) scr_15_5_1_create_nebulas_and_stars(game(), nebula_scene_number(sky_position));
    } else if (current_aim_at == Aim::father) {
        if (just_zoomed) scr_15_5_1_create_zoom_on_father(game());
        saves().scr_savefile_set("star_father_found", true);
    } else {
        // The search result is used unchecked, which holds as long as the table covers the aims
        // that reach this branch.
        const Memory& memory = *std::ranges::find(memories, current_aim_at, &Memory::aim);
        if (just_zoomed) create_zoom_on(game(), memory);
        // Saved before the remark is due, so a zoom closed early still counts as a find and leaves
        // the remark for a later look.
        saves().scr_savefile_set(memory.found, true);
        // The key is tested first, so the wait is not even started for a memory already remarked
        // on. The remark's name also names the wait, which keeps the four memories' waits apart.
        if (!saves().is_set(memory.remarked) && scr_wait(conversation_start_delay, memory.remark)) {
            monologue(game(), memory.remark, Avatar::aveth);
            saves().scr_savefile_set(memory.remarked, true);
        }
    }
}

// The remainder takes the sign of the product: (120, 7) gives 840 and so 40, while (-10, 7) gives
// -70 and so -20. Rounding comes last, so 49.6 becomes 50 and both ends of the range can occur.
int nebula_scene_number(Vec2 sky_position) {
    return static_cast<int>(std::lround(std::fmod(sky_position.x * sky_position.y, 50)));
}

// Goes by the found keys alone: Dad has no row in the table and does not count, nor does it matter
// whether a remark was spoken.
bool all_memories_found(const Game& game) {
    return std::ranges::all_of(memories, [&game](const Memory& memory) { return game.saves.is_set(memory.found); });
}

void add_sky_zoom(Catalog& catalog) { catalog.add<obj_15_5_1_deep_sky>(); }

}  // namespace ambrelo
