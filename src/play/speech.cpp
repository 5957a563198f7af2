#include "play/speech.h"

#include "play/player_control.h"

namespace ambrelo {
namespace {

struct BoxLayout {
    Font font;
    int font_size;
    int max_length;
    double white_box_padding;

    int line_break_height() const { return font_size + font_size / 2; }
    TextStyle style() const { return {font, black, 1, Align::centre, Align::start, line_break_height(), max_length}; }
};

constexpr BoxLayout bubble{fnt_default, 14, 400, 13};
constexpr BoxLayout riddle_box{fnt_default_large, 26, 890, 24};
constexpr Vec2 corner_radii{60, 20};
constexpr Vec2 riddle_box_corner{177, 708};
constexpr double beside_her = 55;
constexpr double room_for_a_bubble = 520;

const BoxLayout& layout_of(obj_text::Type type) { return type == obj_text::Type::riddle ? riddle_box : bubble; }

obj_text& replace_text(Game& game, Vec2 at, obj_text::Type type, std::string text) {
    game.destroy(any<obj_text>);
    return game.create<obj_text>(at, layers::dialogs, type, std::move(text));
}

}  // namespace

void obj_text::create() {
    game().log("obj_text: instance created");
    after(2, [this] { removable = true; });
}

void obj_text::step() {
    if (dialog_type == Type::riddle && expire_time_out-- < 0) destroy();
}

void obj_text::global_left_pressed() {
    if (flags().g_cursor_enabled && removable) destroy();
}

Box obj_text::box() const {
    const BoxLayout& layout = layout_of(dialog_type);
    // The text's size (text_width, text_height) and the padding on both sides make box_width and box_height.
    const Vec2 size = game().typesetter.measure(text, layout.style()) + Vec2{2, 2} * layout.white_box_padding;
    return Box::at({dialog_type == Type::left ? x - size.x : x, y - size.y}, size);
}

void obj_text::draw(Canvas& canvas) {
    const BoxLayout& layout = layout_of(dialog_type);
    const Box paper = box();
    const double tail_y = y - 6;
    canvas.rounded_rectangle(paper, corner_radii, {white});
    switch (dialog_type) {
        case Type::right: canvas.sprite("spr_bubble_tail", 1, {x - 10, tail_y}); break;
        case Type::left: canvas.sprite("spr_bubble_tail", 0, {x - layout.white_box_padding, tail_y}); break;
        case Type::riddle: canvas.sprite("spr_riddle_tail", 0, {x, tail_y}); break;
    }
    canvas.text(text, {paper.centre().x, paper.top + layout.white_box_padding}, layout.style());
}

void obj_unsaved_notice::step() {
    // Past the fade that opens a room, and never in a room that is gone in a moment.
    constexpr int settled = 45;
    const bool passing = game().room_name() == "splash" || game().room_name() == "loader" || game().is_leaving_room();
    if (passing || ++frames_in_room < settled || !saves().first_write_failure_untold()) return;
    constexpr std::string_view key = "saves_not_kept";
    // Long enough to be read twice over, unless a tap takes it away.
    constexpr int stays = 300;
    obj_text* box = scr_text_riddle(game(), game().scr_translate(key), Priority::high);
    box->expire_time_out = stays;
    shown = box;
    in_view = box->position() - game().screen.view.corner();
    game().last_line = key;
}

// A riddle box stands still in the room, and the view may not.
void obj_unsaved_notice::end_step() {
    if (obj_text* box = shown.get()) box->move_to(game().screen.view.corner() + in_view);
}

void scr_player_speak(Game& game, std::string_view text_key, Priority priority) {
    const RoomType room = game.get_room_type();
    const obj_text* said = nullptr;
    if (game.in_first_person()) {
        said = scr_text_riddle(game, game.scr_translate(text_key), priority);
    } else if (room != RoomType::menu && room != RoomType::cutscene) {
        said = scr_text_small(game, game.scr_translate(text_key));
    }
    if (said) game.last_line = text_key;
}

// Rounding makes the middle two twice as likely as the outer ones.
void scr_get_use_sth_on_item_random(Game& game, Priority priority) {
    scr_player_speak(game, random_texts[std::lround(game.random.real(std::size(random_texts) - 1))], priority);
}

obj_text* scr_text_small(Game& game, std::string text) {
    const auto* body = aveth(game);
    if (!body) return nullptr;
    const bool on_her_left = body->x + room_for_a_bubble > game.room().size.width;
    const double above = -body->sprite_size().y;
    const Vec2 at = body->position() + Vec2{on_her_left ? -beside_her : beside_her, above};
    obj_text& said =
        replace_text(game, at, on_her_left ? obj_text::Type::left : obj_text::Type::right, std::move(text));
    // A narrow view may end before the room does: a bubble that would run over its edge goes to her other side,
    // unless it runs further over the other edge there.
    const Box& view = game.screen.view;
    if (const double over = said.box().right - view.right; !on_her_left && over > 0) {
        said.dialog_type = obj_text::Type::left;
        said.move_to(body->position() + Vec2{-beside_her, above});
        if (view.left - said.box().left > over) {
            said.dialog_type = obj_text::Type::right;
            said.move_to(at);
        }
    }
    return &said;
}

obj_text* scr_text_riddle(Game& game, std::string text, Priority priority) {
    const auto* shown = game.first<obj_text>();
    if (priority == Priority::normal && shown && shown->text_priority == Priority::high && !shown->removable) {
        return nullptr;
    }
    obj_text& box =
        replace_text(game, game.screen.view.corner() + riddle_box_corner, obj_text::Type::riddle, std::move(text));
    box.text_priority = priority;
    // On a narrow view a long line would run over the edge.
    box.x -= std::max(0.0, box.box().right + riddle_box.white_box_padding - game.screen.view.right);
    return &box;
}

}  // namespace ambrelo
