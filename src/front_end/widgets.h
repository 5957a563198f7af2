// The labels and buttons that every screen is made of. One differs from the next only by a row of data.
#pragma once

#include <functional>
#include <string>

#include "core/object.h"
#include "core/style.h"

namespace ambrelo {

using Action = std::function<void(Game&)>;
using Condition = std::function<bool(Game&)>;

constexpr TextStyle centred_text(Font font) {
    return {.font = font, .horizontal = Align::centre, .vertical = Align::centre};
}
inline constexpr TextStyle title_style = centred_text(fnt_titles);
inline constexpr TextStyle entry_style = centred_text(fnt_menu);
inline constexpr TextStyle label_style{.font = fnt_menu, .vertical = Align::centre};
/// A title that may run over several lines.
inline constexpr TextStyle proclamation_style{
    .font = fnt_titles, .horizontal = Align::centre, .vertical = Align::centre, .line_spacing = 70, .wrap_width = 1000};

/// How far a text keeps from the sides of the picture.
inline constexpr double text_margin = 24;

/// "snd_menu_click".
void play_menu_click(Game& game);
/// A change between menu rooms: no loader, and no save is written.
Action leads_to(std::string_view room);
/// Where a button of that size takes presses: all of it but its lowest quarter.
constexpr Box press_box(Vec2 centre, Vec2 size) { return Box::at(centre - size / 2, {size.x, size.y * 0.75}); }

/// Stands in the room, or on the GUI when it is wrapped in `OnGui`.
class Widget : public Object {
public:
    void draw(Canvas& canvas) final;
    void draw_gui(Canvas& canvas) final;
    bool on_gui() const { return on_gui_; }

protected:
    virtual void paint(Canvas& canvas) { draw_self(canvas); }
    /// Moves in, before it is drawn, as far as it must to be seen whole.
    virtual void keep_in_view() {}
    /// What it stands in: the view of the room, or the GUI.
    Box frame() const;
    Vec2 pointer() const { return on_gui_ ? game().gui_pointer() : game().pointer(); }

    bool on_gui_ = false;
};

/// A place that keeps its share of the GUI's width on any display.
struct GuiPlace {
    double y = 0;
    double dx = 0;
    double share = 0.5;

    Vec2 on(const Game& game) const { return {game.screen.gui_size.width * share + dx, y}; }
};

template <class Base>
class OnGui : public Base {
public:
    template <class... Args>
    explicit OnGui(GuiPlace place, Args... args) : Base(args...), place_(place) {
        this->on_gui_ = true;
    }

    void create() override {
        this->move_to(place_.on(this->game()));
        Base::create();
    }

private:
    GuiPlace place_;
};

/// A text in the language that was in force when it was made.
struct Label : Widget {
    Label(std::string_view key, TextStyle text_style) : text_key(key), style(text_style) {}

    std::string_view text_key;  ///< may be empty
    TextStyle style;
    std::string text;

    void create() override;
    void paint(Canvas& canvas) override { canvas.text(text, position(), style); }
    Vec2 text_size() const { return game().typesetter.measure(text, style); }

protected:
    /// On a narrow display a text that runs out of the picture comes in, and a long one wraps sooner.
    void keep_in_view() override;

private:
    std::optional<Vec2> home_;
    int wrap_width_ = 0;
};

struct obj_menu_titles_parent : Label {
    explicit obj_menu_titles_parent(std::string_view key) : Label(key, title_style) {}
};

/// A text that is looked up anew for every frame.
struct Readout : Label {
    using Source = std::function<std::string(Game&)>;
    explicit Readout(Source from, TextStyle text_style = entry_style)
        : Label({}, text_style), source(std::move(from)) {}

    Source source;

    void step() override { text = source(game()); }
    void create() override { step(); }
};

/// Acts five frames after its last press, and looks pressed from the first one on.
class TextButton : public Label {
public:
    enum class Click { at_press, with_action };
    struct Plan {
        std::string_view text_key;
        Action action;
        Condition offered = {};  ///< where this fails, the button removes itself
        Click click = Click::at_press;
    };

    explicit TextButton(Plan plan) : Label(plan.text_key, entry_style), plan_(std::move(plan)) {}

    bool down = false;
    bool hover = false;

    void create() override;
    void step() override { hover = box().contains(pointer()); }
    void global_left_pressed() override;
    void paint(Canvas& canvas) override;
    std::optional<Box> gui_press_area() const override { return on_gui_ ? std::optional(box()) : std::nullopt; }

protected:
    Box box() const { return press_box(position(), text_size()); }
    void click();
    void act();

private:
    Plan plan_;
    Alarm delay_{*this, [this] { act(); }};
};

/// On while a finger is on its owner, and for five frames after.
class Afterglow {
public:
    explicit Afterglow(Instance& owner) : fading_(owner, [] {}) {}

    void touch() { fading_.set(5); }
    explicit operator bool() const { return fading_.pending(); }

private:
    Alarm fading_;
};

/// A picture that acts in the frame after its press.
class SpriteButton : public Object {
public:
    explicit SpriteButton(double pressed_alpha) : pressed_alpha_(pressed_alpha) {}

    Afterglow finger_down{*this};

    void create() override { image_speed = 0; }
    void left_held() override { finger_down.touch(); }
    void left_pressed() override { delay_.set(1); }
    void draw(Canvas& canvas) override { draw_self(canvas, position(), {.alpha = finger_down ? pressed_alpha_ : 1}); }

protected:
    virtual void act() = 0;

private:
    double pressed_alpha_;
    Alarm delay_{*this, [this] { act(); }};
};

}  // namespace ambrelo
