// The pause icon at the left end of the bar. It owns the pause under which the pause screens are shown.
#pragma once

#include "core/pause.h"
#include "front_end/widgets.h"

namespace ambrelo {

class obj_pause_game : public PauseOwner {
public:
    static constexpr Vec2 place_on_bar{140, 50};

    Alarm resume{*this, [this] { end_pause(); }};
    /// Nothing in this episode sets it.
    Alarm how_to_play{*this, [this] { open_how_to_play(); }};

    void create() override;
    void step() override;
    void left_held() override { finger_down.touch(); }
    void left_pressed() override;
    void key_pressed(Key key) override;
    void draw(Canvas&) override {}
    void draw_gui(Canvas& canvas) override;

private:
    bool answers() const { return visible && !flags().g_show_diary; }
    void quieten_room();
    void open_menu();
    void open_how_to_play();
    void end_pause();
    void restore_walk_input();

    Afterglow finger_down{*this};
    bool took_walk_input_ = false;
    Alarm give_walk_input_back_{*this, [this] { restore_walk_input(); }};
};

}  // namespace ambrelo
