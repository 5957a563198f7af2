// A close-up freezes the room behind its blurred picture and shows a thing or a riddle over it.
//
//     struct obj_13_poster_exit : CloseUpExit {};
//     struct obj_13_poster_controller : CloseUp {
//         void build() override {
//             stay_open_on(add_picture("spr_13_poster_large", centred({681.6, 383.4}), "Poster_large"));
//             add_exit<obj_13_poster_exit>(Closing::at_once);
//         }
//     };
//
// The room's controller creates it, and a click script calls `open_close_up<obj_13_poster_controller>(game)`.
#pragma once

#include <vector>

#include "core/pause.h"
#include "play/inventory.h"

namespace ambrelo {

class CloseUp;

enum class Closing { at_once, next_frame, after_three_frames, after_five_frames };

/// The go-back piece. It does nothing while the GUI is off.
struct CloseUpExit : Object {
    Handle<CloseUp> view;
    Closing closing = Closing::at_once;

    void create() override;
    void left_pressed() override;

private:
    void act();

    Alarm delay{*this, [this] { act(); }};
};

class CloseUp : public obj_pause_obj_parent {
public:
    /// The middle of the 1366 design, and the usual place of the exit.
    static constexpr Vec2 middle{681.6, 383.4};
    static constexpr Vec2 exit_corner{78.1, 688.7};

    /// It is to be open; what the toy's and the posters' views call show_toy, show_poster and show_hint.
    bool show = false;

    void open();
    void close(Closing closing = Closing::at_once);
    bool is_built() const { return built_; }

    void create() override;
    void step() override;
    /// A press that misses the body and the bar closes the view.
    void global_left_pressed() override;
    void draw(Canvas& canvas) override { pause_draw_background(canvas); }

protected:
    /// Makes the pieces, each time the view opens. They go when it closes.
    virtual void build() = 0;
    /// Removes the pieces; a view that is still open builds them again on its next step.
    void dismantle();
    /// Every step while it is open: stops the camera at its base zoom and freezes the room.
    virtual void hold_room();
    /// Lets the room go on.
    virtual void release_room();

    /// The room position of a point of the 1366 design, kept centred on wider and narrower views.
    Vec2 centred(Vec2 design_point) const;
    /// That of a point measured from the view's top-left corner.
    Vec2 cornered(Vec2 view_point) const;
    /// A depth that many steps in front of the frozen picture.
    int in_front(int steps) const { return game().layer_depth(layers::globals) - steps; }

    template <class T, class... Args>
    T& add_piece(Vec2 at, Shelf shelf, Args&&... args) {
        T& piece = game().create<T>(at, shelf, std::forward<Args>(args)...);
        adopt(piece);
        return piece;
    }
    /// An object type of the catalog, such as a row of a table.
    Instance& add_piece(std::string_view object, Vec2 at, Shelf shelf);
    Instance& add_picture(std::string_view picture, Vec2 at, Shelf shelf);
    template <class Exit>
    void add_exit(Closing closing, Vec2 view_point = exit_corner, Shelf shelf = layers::gui_buttons_bottom) {
        exit_ = add_piece<Exit>(cornered(view_point), shelf);
        exit_->view = *this;
        exit_->closing = closing;
    }
    /// A view narrower than `needs_width` has no room for the exit at its usual place beside the picture: it stands
    /// at this point of the view instead, in a corner that the picture leaves free.
    void move_exit_on_narrow_view(double needs_width, Vec2 view_point) {
        if (exit_ && game().screen.view.width() < needs_width) exit_->move_to(cornered(view_point));
    }
    /// Something made elsewhere that is to go with the pieces.
    void adopt(Instance& piece) { pieces_.emplace_back(piece); }
    /// A press on this piece leaves the view open.
    void stay_open_on(Instance& piece) { bodies_.emplace_back(piece); }

    /// Keeps the camera, the bar and its buttons running over the frozen room.
    void scr_dont_pause_on_fpw();

private:
    void scr_fpp_exit_init() { dont_exit = false; }
    void scr_fpp_exit_collision_check(const Target& piece);
    void scr_fpp_exit_try(const Target& exit);

    int steps_until_frozen_ = 0;
    bool built_ = false;
    bool dont_exit = false;
    std::vector<Handle<>> pieces_, bodies_;
    Handle<CloseUpExit> exit_;
};

/// Nothing in a room that has no such controller.
template <class Controller>
void open_close_up(Game& game) {
    if (auto* view = game.first<Controller>()) view->open();
}

/// The badge on an item that has a close-up: `struct obj_13_toy_action_icon : ActionIcon<obj_13_toy_controller> {};`
template <class Controller>
struct ActionIcon : obj_action_icon_parent {
    void left_pressed() override { open_close_up<Controller>(game()); }
};

/// For the create handler of an item's close-up: puts the badge on the item's slot once the bar has settled.
template <class Icon>
void offer_close_up(CloseUp& view, Item item) {
    view.after(5, [&view, item] { scr_add_trigger_to_item<Icon>(view.game(), item); });
}

}  // namespace ambrelo
