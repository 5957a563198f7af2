// The giraffe is painted in autumn, young in summer and spring, old in winter, and has left her picture by today.
#include "levels/level_13/room_13_3.h"
#include "levels/level_13/rooms.h"
#include "levels/level_13/toy.h"

namespace ambrelo {
namespace {

// Decides from one save key, painting_painted, and the current time state which giraffe the canvas
// shows; the picture and its shadows ask again every frame. A click on the sketch with wet paint
// hands that key to spend_item, after which the sketch fades and paint_opacity turns what is left
// of its alpha into the opacity of the picture beneath. Feeding the young giraffe sets
// giraffe_apple_given, which giraffe_idle reads to choose the pose. The room's controller calls
// scr_13_3_transform_paint_item each frame, so the held paint set itself says whether it can
// paint.
enum class Age { absent, wet_paint, young, old };

// The key is tested first, so a blank canvas is absent at any time. After that the default case
// takes the time states not listed: giraffe, but also orvo and mother. An answer of wet_paint
// therefore does not prove that paint_is_wet is true.
Age painted_giraffe(const Game& game) {
    if (!game.saves.is_set("painting_painted")) return Age::absent;
    switch (time_state(game)) {
        case TimeState::clock: return Age::absent;
        case TimeState::house: return Age::old;
        case TimeState::tree:
        case TimeState::walk: return Age::young;
        default: return Age::wet_paint;
    }
}

bool paint_is_wet(const Game& game) { return time_state(game) == TimeState::giraffe; }

struct obj_13_3_paint_set : PickUp {
    obj_13_3_paint_set() : PickUp(Item::paint_set_dry, "paint_taken") {}

    void click() override { scr_obj_13_3_paint_set_click(); }

    void scr_obj_13_3_paint_set_click() {
        // Chosen before PickUp::click runs, so that the pick-up hands over the variant for the
        // current time. The dry set given to the constructor is just a starting value.
        item = paint_is_wet(game()) ? Item::paint_set : Item::paint_set_dry;
        PickUp::click();
    }
};

// The time is not asked here, because the held item already carries it: Item::paint_set is the wet
// variant, and that is the one that can finish the picture.
void scr_obj_13_4_painting_click(Game& game) {
    switch (scr_selected_item(game)) {
        case Item::none: return scr_player_speak(game, "l_13_aveth_checks_unfinished_painting");
        case Item::paint_set_dry: return scr_player_speak(game, "l_13_aveth_uses_dry_paint_on_unfinished_painting");
        case Item::paint_set: return spend_item(game, Item::paint_set, "painting_painted");
        default: return scr_get_use_sth_on_item_random(game);
    }
}

/// The sketch. It lies over the finished picture, and fades from it.
struct obj_13_3_painting : Hotspot {
    void create() override {
        Hotspot::create();
        // On a later visit there is nothing left to fade. With the sketch gone, paint_opacity
        // answers 1 and the picture is there in full from the start.
        if (saves().is_set("painting_painted")) destroy();
    }
    void step() override {
        Hotspot::step();
        if (!saves().is_set("painting_painted")) return;
        // Unusable from the first frame of the fade, so that a second click cannot land on a
        // sketch that is already painted over.
        set_usable(false);
        scr_image_alpha_out(*this, 0.01);
        scr_instance_destroy_on_zero_alpha(*this);
    }
    void click() override { scr_obj_13_4_painting_click(game()); }
};

/// How much of the finished picture shows through the sketch.
double paint_opacity(Game& game) {
    // The two opacities add up to 1: a sketch at alpha 0.75 gives 0.25. No sketch counts as fully
    // faded and gives 1.
    const auto* sketch = game.first<obj_13_3_painting>();
    return sketch ? 1 - sketch->alpha : 1;
}

// Shared end of both feedings. Clearing player_has_apple makes the apples in the room usable again
// unless giraffe_apple_given is set, so an apple wasted on the old giraffe can be replaced. The
// game is saved last, to include what was set before.
void give_up_apple(Game& game, std::string_view line) {
    monologue(game, line, Avatar::aveth);
    scr_drop_item(game, Item::green_apple);
    game.saves.scr_set_savefile_var("player_has_apple", false);
    game.saves.savegame();
}

void scr_obj_13_4_giraffe_on_paiting_click(Game& game) {
    const Age age = painted_giraffe(game);
    switch (scr_selected_item(game)) {
        case Item::none:
            if (age == Age::old) return scr_player_speak(game, "l_13_aveth_checks_large_giraffe_painting_moving");
            if (age == Age::young) return scr_player_speak(game, "l_13_aveth_checks_small_giraffe_painting_moving");
            return scr_player_speak(game, "l_13_aveth_checks_small_giraffe_painting_still");
        case Item::green_apple:
            if (age == Age::old) return waste_apple(game);
            if (age != Age::young) return scr_player_speak(game, "l_13_aveth_tries_to_feed_still_painting_giraffe");
            // Set before give_up_apple, whose savegame call then stores this together with the
            // loss of the apple.
            game.saves.scr_set_savefile_var("giraffe_apple_given", true);
            return give_up_apple(game, "l_13_aveth_to_herself_on_feeding_apple_to_young_giraffe");
        default: return scr_get_use_sth_on_item_random(game);
    }
}

struct obj_13_3_giraffe_on_paiting : FromSave<Hotspot> {
    void create() override {
        FromSave::create();
        // Blends the two poses into each other when giraffe_idle changes its answer after the
        // apple.
        set_mix("idle", "idle_happy", 0.4);
    }

    void step() override {
        Hotspot::step();
        const Age age = painted_giraffe(game());
        active = age != Age::absent;
        set_collision(*this, active);
        // The young skeleton also stands in for wet_paint, where it is held on its first frame,
        // and for absent, where it is not shown.
        scr_skeleton_change(*this, age == Age::old ? "spr_13_3_giraffe_old" : "spr_13_3_giraffe_young");
        scr_skeleton_attachment_toggle(*this, active, "girrafe_mask");
        if (age == Age::wet_paint) {
            scr_skeleton_frame_set_first_still(*this);
            alpha = paint_opacity(game());
        } else {
            scr_skeleton_play(*this, giraffe_idle(game()));
            set_shown(*this, active);
        }
    }
    void click() override { scr_obj_13_4_giraffe_on_paiting_click(game()); }
};

struct obj_13_3_giraffe_small_shadow : FromSave<Object> {
    void step() override {
        const Age age = painted_giraffe(game());
        // Wet_paint alone is not enough, since painted_giraffe gives it in orvo and mother as
        // well; the second test keeps the small shadow to young giraffes and to autumn.
        alpha = age == Age::young || (age == Age::wet_paint && paint_is_wet(game())) ? paint_opacity(game()) : 0;
    }
};

struct obj_13_3_giraffe_old_shadow : FromSave<Object> {
    void step() override { set_shown(*this, painted_giraffe(game()) == Age::old); }
};

}  // namespace

void scr_13_3_transform_paint_item(Game& game) {
    // There is something to swap just between taking the paints and using them. Without the second
    // test the code would go on changing an item that has been spent.
    if (!game.saves.is_set("paint_taken") || game.saves.is_set("painting_painted")) return;
    age_carried_item(game, "paint_is_now_working", paint_is_wet(game), Item::paint_set, Item::paint_set_dry);
}

void waste_apple(Game& game) { give_up_apple(game, "l_13_aveth_to_herself_on_feeding_apple_to_old_giraffe"); }

std::string_view giraffe_idle(const Game& game) {
    return game.saves.is_set("giraffe_apple_given") ? "idle_happy" : "idle";
}

void add_painting(Catalog& catalog) {
    catalog.add<obj_13_3_paint_set, obj_13_3_painting, obj_13_3_giraffe_on_paiting, obj_13_3_giraffe_small_shadow,
                obj_13_3_giraffe_old_shadow>();
}

}  // namespace ambrelo
