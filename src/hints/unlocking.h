// Unlocking a hint is free but rationed by a countdown, unless the settings ask for an eraser instead.
// On the page that is: a countdown, then a coin, then a question with yes and no.
#pragma once

#include "core/camera.h"
#include "core/instances.h"
#include "hints/hint.h"

namespace ambrelo {

bool hints_are_free(const Game& game);
/// In seconds, near enough.
double next_hint_timer(const Game& game);
int erasers_count(const Game& game);

struct UnlockWidget : PageContent {
    explicit UnlockWidget(obj_hint_parent_v2& hint) : hint_obj(hint) {}

    /// It has had its answer (go_to_coin for no, go_to_unlock for yes; go_to_decision while neither is given): it
    /// fades away and takes no more presses.
    bool answered = false;

    void step() override;

protected:
    void write(Canvas& canvas, std::string_view text, Vec2 offset, double scale, Align align = Align::centre) const;

    /// The hint that made it, which a hint's this_obj named.
    Handle<obj_hint_parent_v2> hint_obj;
};

struct obj_hint_available_timer : UnlockWidget {
    using UnlockWidget::UnlockWidget;

    void step() override;
    void draw(Canvas& canvas) override;
};

struct obj_unlock_hint_coin : UnlockWidget {
    using UnlockWidget::UnlockWidget;

    void left_pressed() override;
    void draw(Canvas& canvas) override;
};

struct obj_unlock_hint_text : UnlockWidget {
    using UnlockWidget::UnlockWidget;

    void draw(Canvas& canvas) override;
};

struct UnlockAnswer : UnlockWidget {
    using UnlockWidget::UnlockWidget;

    /// The label and both buttons, which leave together.
    std::array<Handle<UnlockWidget>, 3> question;

    void click() override;
    virtual void answer(obj_hint_parent_v2& hint) = 0;
};

struct obj_unlock_hint_yes : UnlockAnswer {
    using UnlockAnswer::UnlockAnswer;

    void answer(obj_hint_parent_v2& hint) override;
};

struct obj_unlock_hint_no : UnlockAnswer {
    using UnlockAnswer::UnlockAnswer;

    void answer(obj_hint_parent_v2& hint) override { hint.offer_widget(); }
};

/// Runs the countdown down, also while the room is frozen.
struct obj_hint_timer_calculator : Object, parent_dont_pause {
    void step() override;
};

/// The HUD's count of erasers.
struct obj_eraser : Object {
    void create() override { scr_event_run_step(*this); }
    void step() override;
    void right_pressed() override;
};

/// In the first level of all, she has yet to find it.
bool has_diary(const Game& game);

}  // namespace ambrelo
