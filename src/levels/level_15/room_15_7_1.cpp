// Her monsters. The first four only need colour; the second four also need a present, cut from a sheet in 15_7_2.
#include <algorithm>

#include "levels/level_15/heart.h"

namespace ambrelo {
namespace {

// Runs the two sets of posters and moves room_phase on, which the dark room reads to let a blow
// through. Each row of the table joins a monster's two posters to their save keys; the same rows
// register the posters and tell the controller when a set is complete. Crayons set a poster's
// colour key, and a second poster also stores which cut-out it was given. The sheet in 15_7_2 is
// where those cut-outs come from.
struct Monster {
    std::string_view first_poster, second_poster;
    LevelKey first_done, second_done, paper_added;
};

constexpr Monster monsters[] = {
    {"obj_15_7_1_monster_1", "obj_15_7_1_monster_1_2", "monster_1_done", "monster_1_2_done", "monster_1_2_paper_added"},
    {"obj_15_7_1_monster_2", "obj_15_7_1_monster_2_2", "monster_2_done", "monster_2_2_done", "monster_2_2_paper_added"},
    {"obj_15_7_1_monster_3", "obj_15_7_1_monster_3_2", "monster_3_done", "monster_3_2_done", "monster_3_2_paper_added"},
    {"obj_15_7_1_monster_4", "obj_15_7_1_monster_4_2", "monster_4_done", "monster_4_2_done", "monster_4_2_paper_added"},
};

// Used both to register the stickers and to choose the one to show. A new cut-out must be added to
// the switch in the poster's click too, or no poster would accept it.
constexpr std::pair<Item, std::string_view> stickers[] = {
    {Item::paper_heart, "obj_15_7_1_sticker_heart"},
    {Item::paper_heart_twice, "obj_15_7_1_sticker_heart_twice"},
    {Item::paper_flower, "obj_15_7_1_sticker_flower"},
    {Item::paper_sun, "obj_15_7_1_sticker_sun"},
};

// Tells the posters' own room from the dark room, where the same objects hang as pictures.
bool seen_close(const Saves& saves) { return saves.scr_current_level_get() == "level_15_7_1"; }

void draw_with_crayons(Game& game) {
    game.sounds.sound_start("snd_level_15_drawing_colors", false);
    // The crayons are put out of her hand but not dropped, since there are more posters to colour
    // and the sheet needs them too.
    game.flags.g_selected_item = Item::none;
}

struct obj_level_15_7_1_controller : obj_room_controller_parent {
    void create() override { show_poster_layers(game()); }

    void step() override {
        // The four posters fill the design's width.
        hold_design_width(game());
        shake_with_open_heart(game(), 3);
        // Read once for both tests. After the first has moved the phase on, the second still sees
        // the old one and can't fire in the same step.
        const RoomPhase phase = room_phase(saves());
        if (phase == RoomPhase::first_posters && all_have(&Monster::first_done)) {
            // The new phase closes this branch at once, so the leaving below is ordered only once.
            // The layers are chosen on entry alone, and the finished first posters stay in view
            // until she goes.
            begin(RoomPhase::second_posters);
            after(20, [this] { leave_for(game(), "level_15_6_1"); });
        }
        // Colour and present may come in either order, but all eight keys must be set before the
        // heart opens.
        if (phase == RoomPhase::second_posters && all_have(&Monster::second_done) && all_have(&Monster::paper_added))
            begin(RoomPhase::heart_open);
    }

    bool all_have(LevelKey Monster::*key) const {
        // Compared with 0, not with 1, because paper_added holds the number of an item. This
        // counts on no cut-out having the number 0.
        return std::ranges::all_of(monsters,
                                   [&](const Monster& monster) { return saves().integer(monster.*key) != 0; });
    }
    void begin(RoomPhase phase) { saves().scr_savefile_set("room_phase", static_cast<int>(phase)); }
};

/// It also hangs, small, in the dark room, where it is only a picture.
struct Poster : Hotspot {
    Poster(RoomPhase phase, LevelKey coloured) : phase(phase), monster_savefile_var(coloured) {}

    RoomPhase phase;
    LevelKey monster_savefile_var;

    void create() override {
        Hotspot::create();
        scr_item_cursor_to_use_set(CursorKind::look);
        follow_save();
    }
    void step() override {
        Hotspot::step();
        follow_save();
    }
    void click() override { scr_obj_15_7_1_monster_phase_1_click(); }

    virtual void follow_save() {
        // Use is only ever withdrawn here, never given back. That suffices because the phase only
        // moves forward.
        if (room_phase(saves()) != phase || !seen_close(saves())) set_usable(false);
        scr_image_index_set_still(*this, saves().is_set(monster_savefile_var) ? 1 : 0);
    }
    /// False when it has no room for one.
    virtual bool accept(Item /*cut_out*/) { return false; }

    void scr_obj_15_7_1_monster_phase_1_click() {
        switch (const Item item = scr_selected_item(game())) {
            case Item::none: return scr_player_speak(game(), "l_15_check_the_posters");
            // A poster that is already coloured takes the crayons again: the sound plays and the
            // same key is written once more.
            case Item::crayons: draw_with_crayons(game()); return saves().scr_savefile_set(monster_savefile_var, true);
            case Item::paper_heart:
            case Item::paper_heart_twice:
            case Item::paper_flower:
            case Item::paper_sun:
                // First posters refuse every present, and second posters refuse once they have
                // one. A refusal falls through to the usual remark, and the cut-out stays with
                // her.
                if (accept(item)) return;
                [[fallthrough]];
            default: return scr_get_use_sth_on_item_random(game());
        }
    }
};

struct obj_15_7_1_monster_phase_1_parent : Poster {
    explicit obj_15_7_1_monster_phase_1_parent(const Monster& monster)
        : Poster(RoomPhase::first_posters, monster.first_done) {}
};

struct obj_15_7_1_monster_phase_2_parent : Poster {
    explicit obj_15_7_1_monster_phase_2_parent(const Monster& monster)
        : Poster(RoomPhase::second_posters, monster.second_done), monster_savefile_var_2(monster.paper_added) {}

    LevelKey monster_savefile_var_2;

    // Turns the stored number back into the item that accept wrote.
    Item present() const { return Item{saves().integer(monster_savefile_var_2)}; }

    void follow_save() override {
        for (const auto& [cut_out, sticker] : stickers) {
            // This runs on each step, so it counts on create_single to keep to one sticker. Going
            // by the save, the present is also there when she comes back, and on the small poster
            // in the dark room.
            if (cut_out == present()) create_single(game(), sticker, position(), "Paper_elements");
        }
        Poster::follow_save();
    }

    bool accept(Item cut_out) override {
        // One present for each monster; the first can't be replaced.
        if (saves().integer(monster_savefile_var_2) != 0) return false;
        scr_drop_item(game(), cut_out);
        // The double heart serves two monsters: giving it away leaves her a single one. With the
        // flower and the sun, the three cut-outs from the sheet are thus enough for all four.
        if (cut_out == Item::paper_heart_twice) scr_pickup_item(game(), Item::paper_heart);
        // The item's own number is saved, not just a yes, because the sticker is chosen by it
        // later.
        saves().scr_savefile_set(monster_savefile_var_2, static_cast<int>(cut_out));
        return true;
    }
};

struct obj_15_7_1_sticker_parent : Object {
    void create() override {
        // In the dark room the posters hang small, and the sticker is brought down to a fifth to
        // suit them.
        if (!seen_close(saves())) set_scale(0.2);
    }
};

struct obj_level_15_7_2_controller : obj_room_controller_parent {
    void step() override {
        hold_design_width(game());
        shake_with_open_heart(game(), 1);
    }
};

struct obj_15_7_2_sheet : Hotspot {
    void create() override {
        Hotspot::create();
        // Once the cut-outs are made the sheet does not come back, so they can't be made twice.
        if (saves().is_set("player_created_paper_assets")) destroy();
    }
    void click() override { scr_obj_15_7_2_sheet_click(); }

    void scr_obj_15_7_2_sheet_click() {
        switch (scr_selected_item(game())) {
            case Item::none: return scr_player_speak(game(), "l_15_check_the_paper_sheet");
            case Item::crayons:
                draw_with_crayons(game());
                // Flower and sun are handed over before the call that carries the flag, so the
                // sheet is not marked as used while one of them is still to come.
                scr_pickup_item(game(), Item::paper_flower);
                scr_pickup_item(game(), Item::paper_sun);
                take_item(game(), Item::paper_heart_twice, "player_created_paper_assets");
                // The test in create only covers later visits; in this one the sheet has to be
                // removed here.
                return destroy();
            default: return scr_get_use_sth_on_item_random(game());
        }
    }
};

}  // namespace

void show_poster_layers(Game& game) {
    // Everything after the first phase counts as the second set, so the finished second posters
    // stay up when the heart is open.
    const bool first = room_phase(game.saves) == RoomPhase::first_posters;
    scr_layer_show(game, first ? "Phase_1" : "Phase_2");
    scr_layer_hide(game, first ? "Phase_2" : "Phase_1");
}

void add_room_15_7_1(Catalog& catalog) {
    catalog.add<obj_level_15_7_1_controller, obj_level_15_7_2_controller, obj_15_7_2_sheet>();
    catalog.add_as<Object>("obj_15_7_camera_point");
    for (const Monster& monster : monsters) {
        // Both posters of a row share one class for each phase and differ only in the keys they
        // take from the row.
        catalog.add_as<obj_15_7_1_monster_phase_1_parent>(monster.first_poster, monster);
        catalog.add_as<obj_15_7_1_monster_phase_2_parent>(monster.second_poster, monster);
    }
    for (const auto& [cut_out, sticker] : stickers) catalog.add_as<obj_15_7_1_sticker_parent>(sticker);
}

}  // namespace ambrelo
