// The title picture with its entries, and the question before leaving.
#include "core/instances.h"
#include "front_end/menu_music.h"
#include "front_end/menu_room.h"
#include "front_end/screens.h"
#include "front_end/services/links.h"
#include "front_end/slots.h"
#include "runtime/particles.h"

namespace ambrelo {

namespace {

using Plan = TextButton::Plan;

// Wraps the member call in a plain function, so that it can stand as the action in an entry's
// plan.
void end_game(Game& game) { game.end_game(); }

struct obj_menu_controller : MenuController {
    // Back leads to the question before leaving instead of ending the game outright.
    obj_menu_controller() : MenuController(back_to("exit_game")) {}

    void create() override { create_single(game(), "obj_mobile_achievement_login", offstage, 0); }
};

/// Stardust that drifts across the title.
struct obj_menu_title_fx : Object {
    // The system is created as an object of its own, so it has to be remembered here and destroyed
    // when the room ends.
    Handle<ParticleSystem> ps;

    void create() override {
        const ParticleType pt_Effect1{.sprite = "spr_menu_particle",
                                      .size = {1, 2},
                                      .speed = {1, 1},
                                      .direction = {-8, 5},
                                      .orientation = {-44, 39, 1, 2},
                                      .shortest_life = 50,
                                      .longest_life = 180,
                                      .alpha = {0.12, 1, 0},
                                      .color = {{206, 224, 225}, {191, 255, 255}, {213, 255, 255}}};
        // The region is 900 by 240 around the place where this object stands when it is created;
        // moving the object later does not move the emitter.
        const Emitter pe_Effect1{.region = Box::around(position(), {900, 240}), .gaussian = true, .rate = 1};
        ps = game().create<ParticleSystem>({}, -1, pt_Effect1, pe_Effect1);
    }
    void room_end() override { ps.destroy(); }
};

/// The entry that most players want stands between two flourishes.
struct LeadingEntry : TextButton {
    using TextButton::TextButton;

    // Stays true unless a derived entry clears it. The Continue entry keeps it, and New game
    // clears it once a slot is chosen, so the two do not both carry the flourishes.
    bool leads = true;

    void paint(Canvas& canvas) override {
        TextButton::paint(canvas);
        if (!leads) return;
        // The distance comes from the width of the text, so it fits every language: a text 200
        // wide puts the flourishes 128 to the left and right of x. The negated scale mirrors the
        // right one, so that the pair is symmetrical.
        for (const double side : {-1, 1}) {
            const Vec2 at{x + side * (text_size().x / 2 + 28), y};
            canvas.sprite("spr_menu_flourish", 0, at, {.scale = {-side, 1}});
        }
    }
};

struct obj_menu_start_text : LeadingEntry {
    static constexpr Vec2 place_when_first{662, 551};

    obj_menu_start_text() : LeadingEntry({"new_game_label", leads_to("savefile_selector")}) {}

    // With no slot there is nothing to continue, so New game moves to the leading place. With a
    // slot it stays where the room put it. The move comes after the base create, so that nothing
    // done there can undo it.
    void create() override {
        LeadingEntry::create();
        leads = !slot_chosen(game());
        if (leads) move_to(place_when_first);
    }
};

// Leads to the same slot selector as obj_menu_start_text, under another label.
struct obj_menu_start_part_3 : TextButton {
    obj_menu_start_part_3() : TextButton({"new_game_e_3_label", leads_to("savefile_selector")}) { down = true; }
};

struct obj_go_to_dev_menu : Object {
    void create() override {
        // Outside development mode the object removes itself as soon as it is created, so the way
        // to dev_menu is gone before it can be pressed.
        if (!flags().g_development_mode) destroy();
    }
    void left_pressed() override {
        play_menu_click(game());
        game().go_to_room("dev_menu");
    }
};

// The page is captured by value, because the action runs long after this call has returned.
Action opens(StorePage page) {
    return [page](Game& game) { open_store(game, page); };
}

// Back and No both return to the menu, and Yes ends the game. The two answers depend on off_ios,
// as does the Back key that leads here from the main menu.
void add_exit_question(Catalog& catalog) {
    constexpr auto late = TextButton::Click::with_action;
    catalog.add_as<MenuController>("obj_menu_exit_screen_controller", leads_to("menu"));
    catalog.add_as<obj_menu_titles_parent>("obj_menu_exit_main_text", "want_to_exit");
    catalog.add_as<TextButton>("obj_menu_exit_yes", Plan{"yes_label", end_game, off_ios, late});
    catalog.add_as<TextButton>("obj_menu_exit_no", Plan{"no_label", leads_to("menu"), off_ios, late});
}

}  // namespace

void add_main_menu(Catalog& catalog) {
    catalog.add<obj_menu_controller, obj_menu_music_controller, obj_menu_black_mask, obj_menu_title_fx,
                obj_menu_start_text, obj_menu_start_part_3, obj_go_to_dev_menu>();
    // Registered apart from the table below, because the loop there makes plain TextButtons and
    // this entry needs the flourishes.
    catalog.add_as<LeadingEntry>("obj_menu_continue_text", Plan{"continue_label", continue_game, slot_chosen});
    // The third value of a plan, where there is one, is the entry's condition: loading and level
    // selection need a chosen slot, and leaving the game needs a system other than iOS.
    const std::pair<std::string_view, Plan> entries[] = {
        {"obj_menu_load_text", {"load_game_label", leads_to("savefile_load"), slot_chosen}},
        {"obj_menu_select_level_text", {"select_level_label", leads_to("level_selector"), slot_chosen}},
        {"obj_menu_settings_text", {"settings_label", leads_to("settings")}},
        {"obj_menu_get_part_1", {"get_e_1_label", opens(StorePage::episode_1)}},
        {"obj_menu_get_part_2", {"get_e_2_label", opens(StorePage::episode_2)}},
        {"obj_menu_exit_text", {"exit_game_label", end_game, off_ios}},
    };
    for (const auto& [name, plan] : entries) catalog.add_as<TextButton>(name, plan);
    // Setting up the menu loads the chosen slot again, so the entries work on its saved state.
    // Without a slot there is no save to load.
    Game::add_room(catalog, "menu", [](Game& game) {
        if (slot_chosen(game)) game.saves.scr_create_and_load_savefile();
    });
    add_exit_question(catalog);
}

}  // namespace ambrelo
