// Aveth's diary: a book of hints that opens over the frozen room, or over a close-up.
#pragma once

#include "play/close_up.h"
#include "play/hud.h"

namespace ambrelo {

/// The press area under the icon that the bar draws.
struct obj_diary : DiaryButton {
    void create() override;
    void step() override;
    void left_pressed() override;
    void right_pressed() override;

private:
    void finish_onboarding();

    Alarm release{*this, [this] { finger_pressed = false; }};
};

struct obj_exit_diary : CloseUpExit {
    void key_pressed(Key key) override;
};

class obj_diary_controller : public CloseUp {
public:
    bool show_diary() const { return show; }
    /// Makes ready now, and opens on the next frame, once the room has been drawn without its zoom.
    void ask_to_open();

    void create() override;
    void key_pressed(Key key) override;

private:
    void freeze();
    void build() override;
    void hold_room() override;
    void release_room() override;

    bool over_first_person_view_ = false;
    Alarm opening{*this, [this] { freeze(); }};
};

void scr_enable_diary(Game& game);
void scr_disable_diary(Game& game);

}  // namespace ambrelo
