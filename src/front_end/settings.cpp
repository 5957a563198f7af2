// The settings room: volumes, language, and the hidden switch of the development mode.
#include <cctype>

#include "core/instances.h"
#include "front_end/screens.h"
#include "front_end/volume.h"
#include "save/language.h"

namespace ambrelo {

namespace {

// Pressing an arrow runs the Action it was registered with, which for the language changes the
// number in the settings and saves it. The value shown is read back from the same setting, while
// the translator takes up the new language only as the room ends. The development switch stands
// apart and counts presses on an object that starts out invisible.
int language_number(const Game& game) { return game.saves.scr_get_savefile_settings("language").integer(); }

Action language_step(int by) {
    return [by](Game& game) {
        constexpr int count = languages.size();
        const int number = language_number(game);
        // A stored number outside the list is left alone, so the arrows do nothing then.
        if (number < 1 || number > count) return;
        // Numbers start at 1, so the step is taken from 0 and shifted back. Adding `count` keeps
        // the left side of % from going negative: with three languages, one back from 1 gives (0 -
        // 1 + 3) % 3 + 1 = 3, and one on from 3 gives 1.
        game.saves.scr_set_savefile_settings("language", (number - 1 + by + count) % count + 1);
        game.saves.savegame_settings();
    };
}

std::string language_code(Game& game) {
    // A copy of the code, as the letters are changed in place.
    std::string code(language_numbered(language_number(game)).code);
    for (char& letter : code) letter = static_cast<char>(std::toupper(letter));
    return code;
}

struct obj_language_value : Readout {
    obj_language_value() : Readout(language_code) {}

    // However the room is left, the next one speaks the chosen language.
    void room_end() override { game().translator.scr_translator_init(); }
};

struct obj_settings_arrow_parent : Object {
    explicit obj_settings_arrow_parent(Action on_press) : change(std::move(on_press)) {}

    Action change;
    // Touched while the button is held; draw() uses the full `alpha` as long as it lasts and 0.75
    // otherwise.
    Afterglow finger_down{*this};

    void create() override { image_speed = 0; }
    void step() override { image_index = scr_instance_meeting_mouse(*this) ? 1 : 0; }
    void left_held() override { finger_down.touch(); }
    void left_pressed() override {
        change(game());
        play_menu_click(game());
    }
    void draw(Canvas& canvas) override { draw_self(canvas, position(), {.alpha = finger_down ? alpha : 0.75}); }
};

struct obj_settings_enable_dev_mode : Object {
    static constexpr int presses_needed = 7;

    int presses = 0;

    void create() override { visible = false; }
    void left_pressed() override {
        // The seventh press turns the mode on and shows the object as the sign of it. The count
        // belongs to this instance, so a new one starts from 0; further presses just set the same
        // values again.
        if (++presses >= presses_needed) visible = flags().g_development_mode = true;
    }
};

}  // namespace

void add_settings(Catalog& catalog) {
    catalog.add<obj_language_value, obj_settings_enable_dev_mode>();
    catalog.add_as<obj_menu_titles_parent>("obj_settings_title", "settings_label");
    catalog.add_as<Label>("obj_music_label", "music_label", label_style);
    catalog.add_as<Label>("obj_sound_label", "sound_label", label_style);
    catalog.add_as<Label>("obj_language_label", "language_label", label_style);
    catalog.add_as<Readout>("obj_music_value", volume_percent("music_level"));
    catalog.add_as<Readout>("obj_sound_value", volume_percent("sound_level"));
    // Up raises a volume but lowers the language number, so the up arrow goes to the previous
    // language in the list.
    const std::pair<std::string_view, Action> arrows[] = {
        {"obj_music_up_arrow", volume_step("music_level", +1)},
        {"obj_music_down_arrow", volume_step("music_level", -1)},
        {"obj_sound_up_arrow", volume_step("sound_level", +1)},
        {"obj_sound_down_arrow", volume_step("sound_level", -1)},
        {"obj_lang_up_arrow", language_step(-1)},
        {"obj_lang_down_arrow", language_step(+1)},
    };
    for (const auto& [name, change] : arrows) catalog.add_as<obj_settings_arrow_parent>(name, change);
}

}  // namespace ambrelo
