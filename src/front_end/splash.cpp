// The way in: the logo, and on the very first start the question whether to sign in.
#include <utility>

#include "core/display.h"
#include "core/room_flow.h"
#include "front_end/menu_music.h"
#include "front_end/menu_room.h"
#include "front_end/screens.h"
#include "runtime/assets.h"

namespace ambrelo {

namespace {

struct obj_splash_logo : Object {
    static constexpr int reading_begins = 2;

    bool logo_fade_in_finished = false;
    bool trigger_main_music = false;
    Alarm fade{*this, [this] { brighten(); }};

    void create() override {
        alpha = 0;
        fade.set(10);
        after(1, [this] { preload_menu_sounds(game()); });
        // Not in the frame that first paints the logo, which is dear enough.
        after(reading_begins, [this] {
            game().screen.read_ahead(game().assets.pictures_in("menu"));
            // Its skeletons too, which take long to read: not at the menu's first frame, while its music begins.
            read_ahead_room(game(), "menu");
        });
    }

    void brighten() {
        logo_fade_in_finished = at_least(alpha, 1);
        alpha = std::min(1.0, alpha + 0.05);
        if (!logo_fade_in_finished) fade.set(2);
    }

    void step() override {
        if (!logo_fade_in_finished || !scr_wait(50, "spalsh_wait")) return;
        alpha = 0;
        if (!std::exchange(trigger_main_music, true)) after(20, [this] { leave(); });
    }

    void leave() {
        const bool first_start = !saves().scr_get_savefile_settings("play_games_services_sign_in_attempt").is_set();
        if (first_start) {
            saves().scr_set_savefile_settings("play_games_services_sign_in_attempt", true);
            saves().savegame_settings();
        }
        game().go_to_room(first_start && off_ios(game()) ? "play_games_services" : "menu");
    }
};

TextButton::Plan answer(std::string_view text_key, bool sign_in) {
    const auto remember = [sign_in](Game& game) {
        game.saves.scr_set_savefile_settings("play_games_services_auto_sign_in", sign_in);
        game.saves.savegame_settings();
        game.go_to_room("menu");
    };
    return {text_key, remember, off_ios};
}

}  // namespace

void add_splash(Catalog& catalog) {
    catalog.add<obj_splash_logo>();
    Game::add_room(catalog, Game::first_room, [](Game& game) {
        scr_main_init(game);
        hide_cursor(game);
        centre_on_design(game);
    });

    catalog.add_as<MenuController>("obj_play_games_services_controller");
    catalog.add_as<obj_menu_titles_parent>("play_games_services_main_text", "want_to_sign_in_to_play_services");
    catalog.add_as<TextButton>("play_games_services_yes", answer("yes_label", true));
    catalog.add_as<TextButton>("play_games_services_no", answer("no_label", false));
}

}  // namespace ambrelo
