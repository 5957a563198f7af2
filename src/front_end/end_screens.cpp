// The end of the game, and the end of the episode that only the launcher leads to.
#include "core/switches.h"
#include "front_end/menu_room.h"
#include "front_end/screens.h"
#include "front_end/services/links.h"
#include "hints/diary.h"
#include "runtime/scenery.h"

namespace ambrelo {

namespace {

constexpr char finish_category[] = "Epiosde 3 fisnish screen";

struct obj_end_of_game_controller : MenuController {
    void create() override {
        scr_enable_cursor(game());
        scr_disable_gui(game());
        scr_disable_diary(game());
    }
    void room_start() override {
        MenuController::room_start();
        keep_family_in_view();
    }

private:
    /// A view narrower than the design gives up some of the lake rather than the mother, and the texts stay in its
    /// middle, over the button, which is in the middle of the GUI.
    void keep_family_in_view() {
        Box& view = game().screen.view;
        const auto pieces = game().all<Scenery>();
        const auto mother = std::ranges::find_if(pieces, [](const Scenery* piece) {
            return piece->sprite() && piece->sprite()->name == "spr_16_10_mother";
        });
        if (mother == pieces.end() || view.left <= 0) return;
        constexpr double margin = 40;
        const double her_left = (*mother)->x + (*mother)->sprite()->box.left * (*mother)->xscale;
        const double left = std::max(0.0, std::min(view.left, her_left - margin));
        view = view.moved({left - view.left, 0});
        for (const std::string_view text : {"obj_end_of_ep_text", "obj_end_of_ep_back_to_menu"}) {
            if (auto* entry = game().first(Target(text))) entry->x = view.centre().x;
        }
    }
};

struct obj_end_of_ep_controller : obj_end_of_game_controller {
    void create() override {
        obj_end_of_game_controller::create();
        report(game(), {"Epiosde 3 fisnish screen - shown", finish_category, "game screen shown"});
    }
    // This room has a camera, but nothing for it to follow.
    void end_step() override { centre_on_design(game()); }
};

/// Opens the finish link, once a visit. It keeps its depth and its opacity (original_depth, before_hover_alpha 1)
/// whether hovered or not, so it needs neither remembered.
struct obj_end_of_ep_go_to_fb_button : OnGui<Label> {
    static constexpr Color font_color = black;

    static constexpr double design_y = 510;

    obj_end_of_ep_go_to_fb_button() : OnGui({design_y}, "end_of_game_text_button", entry_style) {
        style.color = font_color;
    }

    bool pressed = false;

    void create() override {
        set_sprite("spr_button_default");
        OnGui::create();
    }
    /// Its height is the design's, and a GUI taller than the view keeps it at that place of the room, under the text.
    void room_start() override {
        const Box& view = game().screen.view;
        y = (design_y - view.top) * game().screen.gui_size.height / view.height();
    }

    std::optional<Box> gui_press_area() const override {
        const auto [w, h] = text_size();
        return Box{x - w / 1.5, y - h, x + w / 1.5, y + h / 1.5};
    }

    void global_left_pressed() override {
        if (pressed || !gui_press_area()->contains(pointer())) return;
        report(game(),
               {"Epiosde 3 fisnish screen - Go to fb button clicked", finish_category, "Go to fb button clicked"});
        pressed = true;
        open_finish_link(game());
    }

    void paint(Canvas& canvas) override {
        const double fit = text_size().x / sprite_size().x;
        canvas.sprite(*sprite(), 1, position(), {.scale = {1.2 * fit, 0.8 * fit}});
        Label::paint(canvas);
    }
};

}  // namespace

void add_end_screens(Catalog& catalog) {
    catalog.add<obj_end_of_game_controller, obj_end_of_ep_controller, obj_end_of_ep_go_to_fb_button>();
    catalog.add_as<Label>("obj_end_of_ep_text", "end_of_game_main_text", proclamation_style);
    catalog.add_as<TextButton>(
        "obj_end_of_ep_back_to_menu",
        TextButton::Plan{"exit_to_menu_label", return_to_menu, {}, TextButton::Click::with_action});
    Game::add_room(catalog, "end_of_ep", scr_at_each_room_start);
}

}  // namespace ambrelo
