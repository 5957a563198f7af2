// The moment that the toy has chosen, and the things that are only there at some moments.
#pragma once

#include "levels/patterns.h"

namespace ambrelo {

/// Named after the toy's buttons. Each lies further in the past, and in a season of its own.
enum class TimeState {
    clock,    ///< today
    house,    ///< winter
    tree,     ///< spring
    walk,     ///< summer
    giraffe,  ///< autumn
    orvo,     ///< a rainy night
    mother,   ///< the first morning
};

inline TimeState time_state(const Game& game) {
    return static_cast<TimeState>(game.saves.integer("time_travel_toy_state"));
}

/// Makes its very first picture follow the save, by stepping once as it is created.
template <class Base>
struct FromSave : Base {
    using Base::Base;

    void create() override {
        Base::create();
        if (this->is_alive()) scr_event_run_step(*this);
    }
};

/// A hotspot that is there at one time only. Its frame 0 shows it there, and frame 1 gone.
template <class Base>
struct OnlyAt : FromSave<Base> {
    template <class... Args>
    explicit OnlyAt(TimeState time, Args... args) : FromSave<Base>(args...), time(time) {}

    TimeState time;

    void step() override {
        Base::step();
        const bool here = time_state(this->game()) == time;
        this->set_usable(here);
        scr_image_index_set_still(*this, here ? 0 : 1);
    }
};

/// Scenery with one frame for each time state. It melts from one into the next.
struct obj_13_seasonal : Object {
    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

private:
    double former_frame = 0;
    double melted = 1;
};

}  // namespace ambrelo
