#pragma once

#include <optional>
#include <vector>

#include "runtime/instance.h"

namespace ambrelo {

/// A quantity that is drawn between `from` and `to` at birth, changes by `change` a frame, and trembles by `wiggle`.
struct Varying {
    double from = 0, to = 0, change = 0, wiggle = 0;
};

struct ParticleType {
    std::string_view sprite;
    bool animated = false;
    bool stretched = false;  ///< an animation that lasts exactly the particle's life
    Varying size{1, 1};
    Varying speed;
    Varying direction;
    Varying orientation;
    bool orientation_follows_motion = false;
    int shortest_life = 100, longest_life = 100;
    std::vector<double> alpha{1};     ///< spread evenly over its life
    std::vector<Color> color{white};  ///< likewise
    Blend blend = Blend::normal;
};

struct Emitter {
    Box region;
    bool gaussian = false;  ///< thickest at the centre
    int rate = 0;           ///< particles a frame; -n is one chance in n
};

/// Particles of one type. It is an instance, so it is drawn at a depth, freezes with the room and ends with it;
/// `Handle::destroy` releases it, any number of times.
class ParticleSystem : public Instance {
public:
    ParticleSystem(ParticleType type, Emitter source) : emitter(source), type_(std::move(type)) {}

    /// Without one, the particles that are in the air play out.
    std::optional<Emitter> emitter;

    void stream(int rate) {
        if (emitter) emitter->rate = rate;
    }
    void burst(int count);
    /// Lets that many frames pass at once.
    void advance(int frames);
    std::size_t particle_count() const { return particles_.size(); }

    void create() override;
    void end_step() override { advance(1); }
    void draw(Canvas& canvas) override;

private:
    struct Particle {
        Vec2 position;
        double size, speed, direction, orientation, wiggle_phase;
        int life;
        int age = 0;
    };

    void move(Particle& particle) const;

    ParticleType type_;
    const Sprite* picture_ = nullptr;
    std::vector<Particle> particles_;
};

}  // namespace ambrelo
