/*
 * Gives the menu rooms their shared behaviour: a view centred on the design, a visible pointer,
 * and actions for going back.
 */
#include "front_end/menu_room.h"

#include "core/display.h"
#include "runtime/services.h"

namespace ambrelo {

void centre_on_design(Game& game) {
    // The 1366 design has its centre at x = 683, so a view 1600 wide runs from -117 to 1483.
    game.screen.view = Box::around(design_size.extent() / 2, base_view_size(game).extent());
}

void MenuController::room_start() {
    obj_room_controller_parent::room_start();
    centre_on_design(game());
    visible = false;
}

void MenuController::step() { show_system_cursor(game()); }

void MenuController::key_pressed(Key key) {
    // A controller made without an action has an empty one, which must not be called.
    if (key == Key::back && back) back(game());
}

Action back_to(std::string_view room) {
    // On iOS the action does nothing at all, not even the click.
    return [room](Game& game) {
        if (!off_ios(game)) return;
        play_menu_click(game);
        game.go_to_room(room);
    };
}

void return_to_menu(Game& game) {
    game.translator.scr_translator_init();
    game.go_to_room("menu");
}

bool off_ios(Game& game) { return game.services.system() != System::ios; }

void add_menu_rooms(Catalog& catalog) {
    catalog.add<obj_menu_titles_parent>();
    catalog.add_as<MenuController>("obj_menu_2_controller", back_to("menu"));
    catalog.add_as<TextButton>("obj_menu_2_back", TextButton::Plan{"back_label", leads_to("menu")});
}

}  // namespace ambrelo
