/*
 * Freezes the room, shows five stars and a line to skip them, and records the answer in analytics
 * and in the settings. The controller prepares the look of the pause once; opening begins the
 * pause and creates the elements, and closing destroys them through their shared mixin and resumes
 * the room. An element reacts to a press by arming one of the controller's alarms, so the screen
 * is taken down later by the controller and not in the middle of the element's own event.
 */
#include "front_end/rating.h"

#include <utility>

#include "core/instances.h"
#include "front_end/services/links.h"
#include "front_end/widgets.h"

namespace ambrelo {

namespace {

constexpr int most_stars = 5;
constexpr double before_hover_alpha = 0.7;
constexpr std::string_view star_names[most_stars] = {"obj_rating_start_1", "obj_rating_start_2", "obj_rating_start_3",
                                                     "obj_rating_start_4", "obj_rating_start_5"};

/// Mixed into everything on the rating screen.
struct obj_rating_elements_parent {};

// The pointer is dereferenced unchecked, so a controller must exist in the room. The elements that
// call this are created by one.
obj_rating_request_controller& controller(Game& game) { return *game.first<obj_rating_request_controller>(); }

// Skipping goes through here as well, so "rating_given" means that the question was answered in
// some way, not that stars were given. Saved at once, before the screen closes.
void record_answer(Game& game, const std::string& answer) {
    report(game, {"RATING " + answer, "RATING", answer});
    game.saves.scr_set_savefile_settings("rating_given", true);
    game.saves.savegame_settings();
}

/// An element that lights up under the pointer.
template <class Base>
struct Choice : OnGui<Base>, obj_rating_elements_parent {
    using OnGui<Base>::OnGui;

    // Dereferences the optional, so a type built on Choice must return a box and never an empty
    // value.
    bool hover() const { return this->gui_press_area()->contains(this->pointer()); }
    double opacity() const { return hover() ? 1 : before_hover_alpha; }
};

struct obj_rating_main_text : OnGui<Label>, obj_rating_elements_parent {
    obj_rating_main_text() : OnGui({210}, "rating_main_text", proclamation_style) {}
};

struct obj_rating_continue_text : Choice<Label> {
    obj_rating_continue_text() : Choice({685}, "rating_skip", entry_style) {}

    // Larger than what is drawn.
    std::optional<Box> gui_press_area() const override { return press_box(position(), text_size()); }

    void global_left_pressed() override {
        if (!hover()) return;
        controller(game()).closing.set(1);
        record_answer(game(), "screen left without giving rating");
    }

    void paint(Canvas& canvas) override {
        // Painting changes a copy, so the 0.7 scale and the hover alpha don't stay in `style`.
        TextStyle small = style;
        small.scale = 0.7;
        small.alpha = opacity();
        canvas.text(text, position(), small);
    }
};

struct Star : Choice<Widget> {
    // Star 3 sits in the middle: the offset is -260 for star 1, 0 for star 3 and 260 for star 5.
    explicit Star(int stars) : Choice({500, (stars - 3) * 130.0}), number(stars) {}

    int number;
    bool pressed = false;

    void create() override {
        Choice::create();
        set_sprite("spr_rating_star");
        image_speed = 0;
    }

    std::optional<Box> gui_press_area() const override { return Box::around(position(), sprite_size()); }

    void global_left_pressed() override {
        // A miss ends the test before the exchange, so only a hit sets `pressed`. A second hit on
        // the same star then does nothing.
        if (!hover() || std::exchange(pressed, true)) return;
        // Lights the pressed star and those below it: star 4 sets frame 1 on stars 1 to 4 and
        // leaves star 5 as it was.
        for (Star* star : game().all<Star>()) {
            if (star->number <= number) star->image_index = 1;
        }
        // Five stars lead to the store after closing, fewer just close. The count of 15, against 1
        // for skipping, leaves the lit stars in view for a moment.
        auto& screen = controller(game());
        (number == most_stars ? screen.five_star_closing : screen.closing).set(15);
        record_answer(game(), fmt::format("{} stars rating clicked", number));
    }

    void paint(Canvas& canvas) override { draw_self(canvas, position(), {.alpha = opacity()}); }
};

}  // namespace

void obj_rating_request_controller::create() {
    pause_init();
    pause_enable_blur(true);
    pause_set_blur_amount(0.25);
    pause_enable_overlay(true);
    pause_set_overlay_color({10, 7, 21});
    pause_set_overlay_alpha(0.85);
    pause_set_fade_time(0);
}

void obj_rating_request_controller::key_pressed(Key key) {
    if (key != Key{'R'} || !flags().g_development_mode) return;
    // Closing goes through the alarm as it does for skipping. Opening by key calls open()
    // directly, so it sends no "screen shown" report.
    shown_ ? closing.set(1) : open();
}

void obj_rating_request_controller::open() {
    shown_ = true;
    game_pause_ads();
    const auto show = [this](std::string_view element) { create_single(game(), element, {}, depth - 1000); };
    show("obj_rating_main_text");
    show("obj_rating_continue_text");
    std::for_each(std::rbegin(star_names), std::rend(star_names), show);
}

void obj_rating_request_controller::open_and_report() {
    open();
    report(game(), {"RATING rate game request screen shown", "RATING", "Rate game request screen shown"});
}

// Whatever carries the mixin is destroyed here; an element added without it would stay on screen
// after the room resumes.
void obj_rating_request_controller::close() {
    shown_ = false;
    game().destroy(any<obj_rating_elements_parent>);
    game_resume();
}

void obj_rating_request_controller::close_and_review() {
    // Closes first, so the room is already resumed when the review prompt or the store page comes
    // up.
    close();
    requestReview(game(), StorePage::app_store_rating);
}

void add_rating(Catalog& catalog) {
    catalog.add<obj_rating_request_controller, obj_rating_main_text, obj_rating_continue_text>();
    // Stars count from 1 and the names from 0, so star 1 takes star_names[0].
    for (int stars = 1; stars <= most_stars; ++stars) catalog.add_as<Star>(star_names[stars - 1], stars);
}

}  // namespace ambrelo
