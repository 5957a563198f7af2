// The scenery that all of the worm's rooms share: eyes in the walls, and drifting fog. Each is a row of a table:
//     add_moving_eye(catalog, "obj_15_0_eye_1", {{478, 85}, {467, 75}}, 0.4, 90);
#pragma once

#include <vector>

#include "core/object.h"

namespace ambrelo {

/// Goes through its stops and back again, and rests for `break_time` frames at either end.
class RovingEye : public Object {
public:
    enum { at_first, going, at_last, returning };

    RovingEye(double move_speed, int break_time) : move_speed(move_speed), break_time(break_time) {}

    void step() override;

protected:
    virtual int last_stop() const = 0;
    virtual void rest_on(int stop) = 0;
    /// True once it is there.
    virtual bool head_for(int stop) = 0;

    double move_speed;

private:
    void rest(int stop, std::string_view wait_key, int next_state, int next_stop);

    int break_time;
    int current_move_index = 0;
};

class obj_15_moving_eye_parent : public RovingEye {
public:
    obj_15_moving_eye_parent(std::vector<Vec2> positions, double move_speed, int break_time)
        : RovingEye(move_speed, break_time), positions(std::move(positions)) {}

private:
    int last_stop() const override { return static_cast<int>(positions.size()) - 1; }
    void rest_on(int stop) override { move_to(positions[stop]); }
    bool head_for(int stop) override;

    std::vector<Vec2> positions;
};

/// Its angles are listed from the greatest down.
class obj_15_rotating_eye_parent : public RovingEye {
public:
    obj_15_rotating_eye_parent(std::vector<double> angles, double move_speed, int break_time)
        : RovingEye(move_speed, break_time), angles(std::move(angles)) {}

private:
    int last_stop() const override { return static_cast<int>(angles.size()) - 1; }
    void rest_on(int stop) override { angle = angles[stop]; }
    bool head_for(int stop) override;

    std::vector<double> angles;
};

void add_moving_eye(Catalog& catalog, std::string_view name, std::vector<Vec2> positions, double move_speed,
                    int break_time);
void add_rotating_eye(Catalog& catalog, std::string_view name, std::vector<double> angles, double move_speed,
                      int break_time);

/// One link of a chain of fog that drifts left. Its mask must cover its own origin.
struct FogStrip : Object {
    explicit FogStrip(double drift) : drift(drift) {}

    double drift;  ///< pixels for every frame that is drawn

    void step() override;
    void draw(Canvas& canvas) override;
};

/// For a room controller's step: once the chain has left the room's right edge, adds a link `beyond_edge` past it.
void feed_fog(Game& game, std::string_view strip, double beyond_edge);

}  // namespace ambrelo
