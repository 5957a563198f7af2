// Asks for one to five stars over the frozen room. Only the development key R and the `opening` timer open it.
#pragma once

#include "core/pause.h"

namespace ambrelo {

class obj_rating_request_controller : public PauseOwner {
public:
    Alarm opening{*this, [this] { open_and_report(); }};
    Alarm closing{*this, [this] { close(); }};
    Alarm five_star_closing{*this, [this] { close_and_review(); }};

    void create() override;
    void key_pressed(Key key) override;
    void draw_gui(Canvas& canvas) override { pause_draw_background(canvas); }

private:
    void open();
    void open_and_report();
    void close();
    void close_and_review();

    bool shown_ = false;
};

void add_rating(Catalog& catalog);

}  // namespace ambrelo
