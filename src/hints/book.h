// The open book: its turning pages, and the rule by which whatever lies on them fades with a turn.
#pragma once

#include "play/hotspot.h"

namespace ambrelo {

enum class Side { left, right };

/// Steps in front of the frozen picture.
namespace book_depth {
enum : int { backdrop = 1, left_fake = 3, right_fake = 4, page = 5, turned_page = 6, content = 10, widget = 11 };
}
int depth_in_book(Game& game, int steps);

/// The book is laid out for 1920 by 1080.
constexpr Vec2 from_full_hd(Vec2 point) { return point * (design_size.width / 1920.0); }
Vec2 book_point(Game& game, Vec2 full_hd_point);
Vec2 page_anchor(Game& game, Side side);
inline double scr_get_page_left_x(Game& game) { return page_anchor(game, Side::left).x; }
inline double scr_get_page_left_y(Game& game) { return page_anchor(game, Side::left).y; }
inline double scr_get_page_right_x(Game& game) { return page_anchor(game, Side::right).x; }
inline double scr_get_page_right_y(Game& game) { return page_anchor(game, Side::right).y; }

bool a_page_is_turning(Game& game);

/// Anything in the book that the pointer would press.
struct BookItem : Hotspot {
    void create() override;

protected:
    /// Out during a turn, and in again after it.
    void fade_with_turns();
};

/// What belongs to one double page: it fades in, and goes with the next turn.
struct PageContent : BookItem {
    Side current_page_side = Side::left;

    void create() override;
    void step() override;
};

struct BookPage : BookItem {
    explicit BookPage(int pages_ahead) : way(pages_ahead) {}

    bool is_turning() const { return image_speed > 0; }

    void create() override;
    void step() override;
    void click() override;

private:
    int way;
};

struct obj_diary_book_page_left : BookPage {
    obj_diary_book_page_left() : BookPage(-1) {}
};

struct obj_diary_book_page_right : BookPage {
    obj_diary_book_page_right() : BookPage(1) {}
};

struct obj_diary_book_page_left_fake : Object {};

struct obj_diary_page_frame : BookItem {
    void step() override { fade_with_turns(); }
};

/// Only shows that there is a further page; the page takes the press.
struct PageArrow : BookItem {
    explicit PageArrow(int pages_ahead) : way(pages_ahead) {}

    void create() override;
    void step() override;

private:
    int way;
};

struct obj_diary_page_changer_left : PageArrow {
    obj_diary_page_changer_left() : PageArrow(-1) {}
};

struct obj_diary_page_changer_right : PageArrow {
    obj_diary_page_changer_right() : PageArrow(1) {}
};

struct obj_diary_text_entry : PageContent {
    std::string text;

    void create() override;
    void draw(Canvas& canvas) override;
};

/// These give false, and place nothing, unless the book lies open and still. Asking again changes nothing.
bool scr_create_diary_hint_page(Game& game, std::string_view hint_object, Side side);
bool scr_create_diary_text_page_entry(Game& game, std::string_view text_key, Side side);

enum class ContentType { text, hint };
void scr_create_diary_page_content_left(Game& game, std::string_view content, ContentType type);
void scr_create_diary_page_content_right(Game& game, std::string_view content, ContentType type);

}  // namespace ambrelo
