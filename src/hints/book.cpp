/*
 * Runs the open book: pages turn on a click, and what lies on them fades out meanwhile. The state
 * of a turn is the image_speed of the pages themselves, which the other items read through
 * a_page_is_turning. A click starts the picture and saves the new page number; BookPage::step ends
 * the turn at the last frame. Content can be placed only between turns, with both pages there.
 */
#include "hints/book.h"

#include "core/animation.h"
#include "core/instances.h"
#include "hints/chains.h"

namespace ambrelo {
namespace {

constexpr double fade_step = 0.25;

bool has_page_ahead(const Game& game, int way) {
    // With pages 1 to 3, page 1 has nothing at way -1 and page 3 nothing at way 1.
    const int page = current_diary_page(game);
    return way < 0 ? page > scr_get_level_start_page() : page < scr_get_current_max_page(game);
}

bool lies_open_and_still(Game& game) {
    return game.exists<obj_diary_book_page_left>() && game.exists<obj_diary_book_page_right>() &&
           !a_page_is_turning(game);
}

void place_content(Game& game, std::string_view content, ContentType type, Side side) {
    (type == ContentType::hint ? scr_create_diary_hint_page : scr_create_diary_text_page_entry)(game, content, side);
}

}  // namespace

int depth_in_book(Game& game, int steps) { return game.layer_depth(layers::globals) - steps; }

Vec2 book_point(Game& game, Vec2 full_hd_point) {
    return game.screen.view.corner() + from_full_hd(full_hd_point) + Vec2{scr_get_screen_extra(game), 0};
}

// Both anchors lie 260 from the spine at 960.
Vec2 page_anchor(Game& game, Side side) { return book_point(game, {side == Side::left ? 700.0 : 1220.0, 490}); }

bool a_page_is_turning(Game& game) { return std::ranges::any_of(game.all<BookPage>(), &BookPage::is_turning); }

void BookItem::create() {
    Hotspot::create();
    scr_item_cursor_to_use_set(CursorKind::press);
    highlight_enabled = false;
    player_can_reach = true;
}

void BookItem::fade_with_turns() {
    active = !a_page_is_turning(game());
    // A full fade takes four steps. Content whose turn ended sooner would come back instead of
    // being destroyed.
    alpha = std::clamp(alpha + (active ? fade_step : -fade_step), 0.0, 1.0);
}

void PageContent::create() {
    BookItem::create();
    alpha = 0;
}

void PageContent::step() {
    fade_with_turns();
    if (!active) scr_instance_destroy_on_zero_alpha(*this);
}

void BookPage::create() {
    BookItem::create();
    set_sprite("spr_diary_page");
    scr_image_index_set_still(*this, 0);
    // The left page is the right one, mirrored in the spine.
    xscale = way;
    x = book_point(game(), {960, 0}).x;
}

void BookPage::step() {
    if (at_least(image_index, image_count() - 1)) scr_image_index_set_still(*this, 0);
    active = !a_page_is_turning(game()) && has_page_ahead(game(), way);
}

void BookPage::click() {
    // The active flag dates from the last step, so the state is asked anew: of two pages pressed
    // in one frame, the second finds the first turning.
    if (a_page_is_turning(game()) || !has_page_ahead(game(), way)) return;
    for (auto* page : game().all<BookPage>()) {
        // Each page gets a depth, so one that was turned earlier drops back behind the page now
        // turning.
        page->depth = depth_in_book(game(), page == this ? book_depth::turned_page : book_depth::page);
    }
    image_speed = 1;
    // The number changes as the turn begins, so has_page_ahead already speaks of the new page
    // while the picture runs.
    saves().scr_savefile_global_set("current_diary_page", current_diary_page(game()) + way);
}

void PageArrow::create() {
    BookItem::create();
    set_sprite("spr_diary_page_changer");
    scr_instance_disable_collision_mask(*this);
    xscale = way;
    alpha = 0;
}

void PageArrow::step() {
    fade_with_turns();
    // This comes after the fade, or an arrow with no page ahead would still show.
    if (!has_page_ahead(game(), way)) alpha = 0;
}

void obj_diary_text_entry::create() {
    PageContent::create();
    game().log("obj_diary_text_entry: instance created");
}

void obj_diary_text_entry::draw(Canvas& canvas) {
    canvas.text(text, position(), {fnt_default_small, black, alpha, Align::centre, Align::start, 21, 400});
}

bool scr_create_diary_hint_page(Game& game, std::string_view hint_object, Side side) {
    if (!lies_open_and_still(game)) return false;
    Instance* made =
        create_single(game, hint_object, page_anchor(game, side), depth_in_book(game, book_depth::content));
    if (auto* hint = dynamic_cast<PageContent*>(made)) hint->current_page_side = side;
    return true;
}

bool scr_create_diary_text_page_entry(Game& game, std::string_view text_key, Side side) {
    if (!lies_open_and_still(game)) return false;
    // An entry on that side counts as success even if its text came from another key; it has to go
    // with a turn first.
    if (std::ranges::count(game.all<obj_diary_text_entry>(), side, &PageContent::current_page_side) > 0) return true;
    auto& entry = game.create<obj_diary_text_entry>(page_anchor(game, side), depth_in_book(game, book_depth::content));
    entry.current_page_side = side;
    entry.text = game.scr_translate(text_key);
    return true;
}

void scr_create_diary_page_content_left(Game& game, std::string_view content, ContentType type) {
    place_content(game, content, type, Side::left);
}

void scr_create_diary_page_content_right(Game& game, std::string_view content, ContentType type) {
    place_content(game, content, type, Side::right);
}

}  // namespace ambrelo
