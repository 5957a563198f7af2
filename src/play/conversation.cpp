/*
 * Plays a queue of lines, each cut into pages that fit the window. The controller holds the queue;
 * whenever no page is left it takes the next line, translates it and stacks its pages, and once
 * the queue is empty it destroys itself. A press sets an alarm that destroys the top page, which
 * uncovers the next one or lets the controller move on. The GUI goes off when the controller is
 * created and on when it is destroyed, and its existence alone marks a conversation as running.
 */
#include "play/conversation.h"

#include <ranges>

#include "core/camera.h"
#include "core/display.h"
#include "core/sound.h"
#include "core/switches.h"

namespace ambrelo {
namespace {

constexpr std::string_view ellipsis = "…";
constexpr double window_y = 140;
constexpr std::size_t lines_in_small_window = 4;
constexpr Vec2 portrait_offset{-290, 0};
constexpr Vec2 text_offset{-190, -100};

TextStyle page_style(const Game& game) {
    return {.font = fnt_default,
            .color = black,
            .line_spacing = game.flags.g_conversation_text_line_break_height,
            .wrap_width = game.flags.g_conversation_text_width};
}

bool fits_a_page(Game& game, std::string_view text) {
    return game.typesetter.measure(text, page_style(game)).y <= game.flags.g_break_to_next_dialog_height;
}

obj_conversation_dialog* top_page(Game& game) {
    const auto pages = game.all<obj_conversation_dialog>();
    return pages.empty() ? nullptr : pages.back();
}

}  // namespace

void scr_conversation(Game& game, std::span<const conversation_entry> lines) {
    if (!scr_conversation_check(game)) game.create<obj_conversation_controller>(offstage, layers::globals, lines);
}

void monologue(Game& game, std::string_view text_key, Avatar avatar) {
    // The array ends with this call, but the controller's constructor copies the entries. The keys
    // remain views, so their characters must outlive the conversation.
    const conversation_entry line[] = {{text_key, avatar}};
    scr_conversation(game, line);
}

bool scr_conversation_check(Game& game) { return game.exists<obj_conversation_controller>(); }

void obj_conversation_controller::create() {
    game().log("instance_create: obj_conversation_controller. Instance number: {}",
               game().all<obj_conversation_controller>().size());
    scr_disable_gui(game());
    scr_enable_cursor(game());
    // Larger than any view, so that a camera on the move uncovers no edge.
    set_shape(Shape(Box::around({}, design_size.extent() * 4)));
}

void obj_conversation_controller::step() {
    move_to(game().screen.view.centre());
    // The queue waits here until the last page of the current line is gone. A conversation without
    // lines ends on its first step.
    if (game().exists<obj_conversation_dialog>()) return;
    if (list.empty()) return destroy();
    const conversation_entry dialog_details = list.front();
    list.pop_front();
    game().last_line = dialog_details.text_key;
    scr_create_conversation_dialog(game(), game().scr_translate(dialog_details.text_key), dialog_details.avatar);
}

void obj_conversation_controller::turn_page() {
    auto* page = top_page(game());
    if (!page) return;
    page->destroy();
    play_click(game());
}

void obj_conversation_controller::destroyed() {
    game().log("Enabled GUI from obj_conversation_controller");
    scr_enable_gui(game());
}

void obj_conversation_dialog::create() {
    const auto pages = static_cast<int>(game().all<obj_conversation_dialog>().size());
    game().log("instance_create: obj_conversation_dialog. Instance number: {}", pages);
    depth -= pages;
}

void obj_conversation_dialog::draw_gui(Canvas& canvas) {
    if (top_page(game()) != this) return;
    const Vec2 centre{game().screen.gui_size.width / 2.0, window_y};
    // Only the window follows the zoom, so it may grow but must not shrink away from under its text. The zoom is the
    // view's against the GUI: a narrow view that zooms out to the design's width has drawn the GUI smaller already.
    const double zoom = scr_camera_initialised(game()) ? std::max(1.0, gui_zoom(game())) : 1;
    const bool few_lines = game().typesetter.lines(text, page_style(game())).size() <= lines_in_small_window;
    canvas.sprite("spr_conversation_window", few_lines ? 1 : 0, centre, {.scale = {zoom, zoom}});
    canvas.sprite("spr_avatars_bg", 0, centre + portrait_offset);
    canvas.sprite("spr_avatars", static_cast<int>(avatar_id), centre + portrait_offset);
    canvas.sprite("spr_avatars_frame", 0, centre + portrait_offset);
    canvas.text(text, centre + text_offset, page_style(game()));
}

void scr_create_conversation_dialog(Game& game, std::string text, Avatar avatar) {
    std::vector<std::string> pages;
    while (!fits_a_page(game, text)) {
        const std::string_view page = scr_trim_to_conversation_window_size(game, text);
        pages.push_back(fmt::format("{}{}", page.substr(0, page.size() - page.ends_with(' ')), ellipsis));
        // The page is a view into text, so it has to be stored before text is replaced. If "one
        // two three" is cut after "one two ", the pages read "one two…" and "…three".
        text = fmt::format("{}{}", ellipsis, text.substr(page.size()));
    }
    pages.push_back(std::move(text));
    // The last part is created first, so the page to read first is the newest, and top_page takes
    // the newest.
    for (const std::string& page : std::views::reverse(pages)) {
        game.create<obj_conversation_dialog>(offstage, layers::gui_buttons_top, page, avatar);
    }
}

std::string_view scr_trim_to_conversation_window_size(Game& game, std::string_view text) {
    // A page that holds no more than the ellipsis it was handed would never bring the end nearer.
    const std::size_t least = std::min(text.size(), next_character(text, ellipsis.size()));
    const auto longest = [&](auto next_end) {
        std::size_t end = 0;
        // The length is tested before the fit because substr clips a count that is too large, and
        // an end past the text could then pass as one that fits.
        for (std::size_t next = next_end(least); next <= text.size() && fits_a_page(game, text.substr(0, next));) {
            end = next;
            next = next_end(end);
        }
        return end;
    };
    // With no space left, the minimum is the size and the result lies one past it, which ends the
    // search. A last word with no space after it is therefore not taken: "one two three" gives at
    // most the 8 bytes of "one two ", even where the whole would fit. The caller tests fits_a_page
    // first for that reason.
    std::size_t end = longest([&](std::size_t from) { return std::min(text.find(' ', from), text.size()) + 1; });
    // Zero means that not even the first end at a space fits, as with a very long word, so the cut
    // falls between characters instead.
    if (end == 0) end = longest([&](std::size_t from) { return next_character(text, from); });
    return text.substr(0, std::max(end, least));
}

}  // namespace ambrelo
