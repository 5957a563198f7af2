// Conversations: one line after another in a window at the top, page by page, with the GUI off until the last.
//
//     constexpr conversation_entry greeting[] = {{"l_13_hello_1", Avatar::watchmaker}, {"l_13_hello_2",
//     Avatar::aveth}}; scr_conversation(game, greeting);
#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "core/object.h"

namespace ambrelo {

/// Frames of `spr_avatars`.
enum class Avatar {
    aveth_to_herself = 0,
    aveth = 1,
    mother = 2,
    oneiromancer = 5,
    watchmaker = 22,
    painter = 23,
    angel = 24,
    god = 25,
};

struct conversation_entry {
    std::string_view text_key;
    Avatar avatar;
};

/// Dropped while another runs. At its end the GUI comes on, whatever it was before.
void scr_conversation(Game& game, std::span<const conversation_entry> lines);
/// A conversation of one line, in which she talks to herself.
void monologue(Game& game, std::string_view text_key, Avatar avatar = Avatar::aveth_to_herself);
bool scr_conversation_check(Game& game);

/// For a conversation whose lines depend on the story so far.
class ConversationBuilder {
public:
    void scr_conversation_init() { conversation_holding_var.clear(); }
    void scr_conversation_add(std::string_view text_key, Avatar avatar) {
        conversation_holding_var.push_back({text_key, avatar});
    }
    void scr_conversation_play(Game& game) const { scr_conversation(game, conversation_holding_var); }

private:
    std::vector<conversation_entry> conversation_holding_var;
};

/// A press anywhere turns the page.
struct obj_conversation_controller : Object {
    explicit obj_conversation_controller(std::span<const conversation_entry> lines)
        : list(lines.begin(), lines.end()) {}

    void create() override;
    void step() override;
    void left_pressed() override { turn.set(1); }
    void destroyed() override;

private:
    void turn_page();

    std::deque<conversation_entry> list;
    Alarm turn{*this, [this] { turn_page(); }};
};

/// One page. The pages of a line lie in a stack, the first on top.
struct obj_conversation_dialog : Object {
    obj_conversation_dialog(std::string page, Avatar speaker) : text(std::move(page)), avatar_id(speaker) {}

    std::string text;
    Avatar avatar_id;

    void create() override;
    void draw_gui(Canvas& canvas) override;
};

void scr_create_conversation_dialog(Game& game, std::string text, Avatar avatar);
/// The longest beginning that fits a page: up to a space if there is one, and never empty.
std::string_view scr_trim_to_conversation_window_size(Game& game, std::string_view text);

}  // namespace ambrelo
