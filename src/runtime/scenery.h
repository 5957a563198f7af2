#pragma once

#include "runtime/instance.h"

namespace ambrelo {

/// A picture in a room with no code of its own. The room's file may let it sway, bob, drift, flicker or spin.
class Scenery : public Instance {
public:
    void create() override;
    void step() override { ++age_; }
    void draw(Canvas& canvas) override;

private:
    double sway_ = 0, flicker_ = 0, spin_ = 0;
    Vec2 wander_;
    double period_ = 1;
    double phase_ = 0;
    long age_ = 0;
};

}  // namespace ambrelo
