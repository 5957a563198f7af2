// The difficulty selector and the how-to-play selector. No menu of this episode leads to them.
#include "core/room_flow.h"
#include "front_end/screens.h"
#include "front_end/widgets.h"

namespace ambrelo {

namespace {

// One row of the selector: the button's object name, its text keys, and the two values that a
// click saves.
struct Difficulty {
    std::string_view button, label, description;
    int difficulty, next_hint_timer;
};

constexpr Difficulty difficulties[] = {
    {"obj_difficulty_selector_easy", "difficulty_easy_label", "difficulty_easy_desc", 0, 200},
    {"obj_difficulty_selector_normal", "difficulty_normal_label", "difficulty_normal_desc", 1, 500},
    {"obj_difficulty_selector_hard", "difficulty_hard_label", "difficulty_hard_desc", 2, 1200},
};

// The handler outlives this call, so it holds a copy of the row. `room` is copied as a view only,
// and its characters must last as long as the catalog; the callers pass literals.
TextButton::Plan begins(const Difficulty& choice, std::string_view room) {
    const auto begin = [choice, room](Game& game) {
        game.saves.scr_set_savefile_global("difficulty", choice.difficulty);
        game.saves.scr_set_savefile_global("next_hint_timer", choice.next_hint_timer);
        // Saved before the room change is asked for, so the choice stands even if that is refused.
        game.saves.savegame_global();
        scr_go_to_room_with_loader(game, "none", room);
    };
    return {choice.label, begin, {}, TextButton::Click::with_action};
}

Readout::Source description_line(int line) {
    return [line](Game& game) {
        for (const Difficulty& choice : difficulties) {
            const auto* button = game.first<TextButton>(choice.button);
            if (button && button->hover) return game.scr_translate(fmt::format("{}_line_{}", choice.description, line));
        }
        return std::string();
    };
}

}  // namespace

void add_difficulty(Catalog& catalog) {
    catalog.add_as<obj_menu_titles_parent>("obj_difficulty_selector_title", "difficulty_label");
    // Registered under the table's names, by which `description_line` finds the buttons again.
    for (const Difficulty& choice : difficulties) catalog.add_as<TextButton>(choice.button, begins(choice, "prologue"));
    TextStyle half_title = title_style;
    half_title.scale = 0.5;
    for (const int line : {1, 2, 3}) {
        catalog.add_as<Readout>(fmt::format("obj_difficulty_selector_desc_text_line_{}", line), description_line(line),
                                half_title);
    }

    catalog.add_as<obj_menu_titles_parent>("obj_how_to_play_selector_title", "how_to_play_selector_title_label");
    // Takes the first row, so a click saves difficulty 0 and hint timer 200, but enters
    // "level_1_0" instead of the prologue.
    catalog.add_as<TextButton>("obj_how_to_play_selector_yes", begins(difficulties[0], "level_1_0"));
}

}  // namespace ambrelo
