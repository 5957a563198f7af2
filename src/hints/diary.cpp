/*
 * Opens and closes the diary and fills its current page with hints. A press on the icon asks the
 * controller, which prepares the camera and the page, waits one frame, then freezes the room and
 * builds the book. Closing, or giving up before the book is open, goes through release_room, which
 * undoes the preparation. The flag g_first_person_view is borrowed while the diary is up, so its
 * earlier value is kept in the controller and put back at the end.
 */
#include "hints/diary.h"

#include "core/sound.h"
#include "hints/unlocking.h"
#include "play/walk_controllers.h"

namespace ambrelo {
namespace {

// The one value of how_to_play_stage at which a press on the icon counts as onboarding;
// finish_onboarding then stores 8, so later presses pass it by.
constexpr int onboarding_diary_stage = 7;

void lay_out_page(Game& game) {
    // The eighth level shares the seventh's pages.
    const std::string_view level = game.saves.get_current_level_index();
    // A level without a chain gives null here, and the loop below then lays out nothing.
    const Chain* chain = chain_of(level == "8" ? "7" : level);
    for (std::size_t row = 0; chain && row < chain->hints.size(); ++row) {
        const Hint& hint = chain->hints[row];
        if (Chain::page_of(row) != current_diary_page(game)) continue;
        // A row with a shown_once key stays off the page until the level's save has that key set.
        if (!hint.shown_once.empty() && !game.saves.is_set(LevelKey::unchecked(hint.shown_once))) continue;
        const auto place = row % 2 == 0 ? scr_create_diary_page_content_left : scr_create_diary_page_content_right;
        place(game, hint.object, ContentType::hint);
    }
}

}  // namespace

void obj_diary::create() {
    set_sprite("spr_diary_icon");
    visible = false;
}

void obj_diary::step() {
    if (const auto* bar = game().first<obj_inventory>()) move_to(gui_to_room(game(), bar->ride(place_on_bar)));
    // Scaled with the GUI zoom as well as moved, so the press area keeps matching the icon when
    // the camera zooms.
    set_scale(gui_zoom(game()));
}

void obj_diary::left_pressed() {
    finish_onboarding();
    game().destroy("obj_ads_cta_pointer");
    finger_pressed = true;
    release.set(5);
    // The controller is looked up only when the alarm fires, a frame after the press, so one that
    // has gone by then is simply not asked. finger_pressed stays up for five frames.
    after(1, [this] {
        auto* diary = game().first<obj_diary_controller>();
        if (diary && has_diary(game())) diary->ask_to_open();
    });
}

void obj_diary::right_pressed() { game().destroy(any<obj_mouse_click_parent>); }

void obj_diary::finish_onboarding() {
    if (saves().scr_get_savefile_global("how_to_play_stage") != onboarding_diary_stage) return;
    game().destroy("obj_level_1_how_to_play_click_on_dairy_for_help");
    saves().scr_set_savefile_global("how_to_play_stage", onboarding_diary_stage + 1);
    saves().scr_set_savefile_global("how_to_play_done", true);
    saves().savegame_global();
}

void obj_exit_diary::key_pressed(Key key) {
    if (key == Key{'D'}) left_pressed();
}

void obj_diary_controller::create() {
    obj_pause_obj_parent::create();
    // Raises a page left over from an earlier level to this level's first page. A page further on
    // is kept.
    if (current_diary_page(game()) < scr_get_level_start_page()) {
        saves().scr_savefile_global_set("current_diary_page", scr_get_level_start_page());
    }
}

void obj_diary_controller::key_pressed(Key key) {
    if (key == Key{'E'} && flags().g_development_mode) saves().scr_savefile_global_set("erasers_count", 1);
}

void obj_diary_controller::ask_to_open() {
    game().log("Click on diary!");
    if (flags().g_show_settings || show_diary() || opening.pending() || !flags().g_gui_enabled) return;
    // Has to be read before the next line overwrites the flag, or release_room would restore the
    // wrong value. The guard on opening.pending() keeps a second press from doing just that.
    over_first_person_view_ = flags().g_first_person_view;
    flags().g_first_person_view = true;
    camera(game()).unzoom();
    scr_hint_current_set_page(game());
    opening.set(1);
}

void obj_diary_controller::freeze() {
    // A scene may have begun in the frame between, and the diary could not be closed while that holds the GUI.
    if (!flags().g_gui_enabled) return release_room();
    camera(game()).unzoom();
    game_pause_real();
    open();
    game().log("***DIARY CLICK SOUND TEST!***");
    play_click(game());
}

void obj_diary_controller::build() {
    const auto at = [&](double x, double y) { return book_point(game(), {x, y}); };
    const Vec2 pages = at(1010, 560);
    stay_open_on(add_picture("spr_diary_book", at(960, 540), in_front(book_depth::backdrop)));
    add_piece<obj_diary_page_frame>(at(960, 490), in_front(book_depth::content));
    add_piece<obj_diary_page_changer_left>(at(514, 827), in_front(book_depth::content));
    add_piece<obj_diary_page_changer_right>(at(1408, 827), in_front(book_depth::content));
    add_piece<obj_diary_book_page_left_fake>(pages, in_front(book_depth::left_fake));
    add_picture("spr_diary_book_page_right_fake", pages, in_front(book_depth::right_fake));
    add_piece<obj_diary_book_page_left>(pages, in_front(book_depth::page));
    add_piece<obj_diary_book_page_right>(pages, in_front(book_depth::page));
    add_exit<obj_exit_diary>(Closing::after_five_frames, from_full_hd({110, 970}));
    // The book's corner comes round beneath it; above, the corner is cut away, and the bar is hidden.
    move_exit_on_narrow_view(1100, {44, 42});
}

void obj_diary_controller::hold_room() { lay_out_page(game()); }

void obj_diary_controller::release_room() {
    // Taken before game_resume so that it tells the state on entry: true when the diary was really
    // open, false when freeze gave up.
    const bool was_open = isPaused;
    game().destroy(any<PageContent>);
    game_resume();
    flags().g_first_person_view = over_first_person_view_;
    const double camera_zoom_holder = camera(game()).wTo;
    // Zooms back to the camera's target only if the diary lay over the room itself; over a
    // close-up the view is left alone.
    if (camera_zoom_holder != 1 && !over_first_person_view_) scr_camera_zoom_force(game(), camera_zoom_holder);
    if (!was_open) return;
    play_click(game());
    scr_enable_gui(game());
}

void scr_enable_diary(Game& game) {
    game.create<obj_diary_controller>(offstage, layers::gui);
    game.create<obj_diary_book_page_left>(offstage, layers::gui);
    game.create<obj_diary_book_page_right>(offstage, layers::gui);
    game.flags.g_show_diary = true;
}

// Clears the pages by their common type, so it takes both that scr_enable_diary made, along with
// the controller.
void scr_disable_diary(Game& game) {
    game.flags.g_show_diary = false;
    game.destroy(any<obj_diary_controller>);
    game.destroy(any<BookPage>);
}

}  // namespace ambrelo
