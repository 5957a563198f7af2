/*
 * Keeps a list of short-lived particles, moves them once a frame, and draws each with the colour,
 * opacity and picture that suit the share of its life behind it. `create` has to run before a
 * particle is drawn, since it finds the picture. After that `end_step` goes through `advance`,
 * which moves the living, drops the dead and lets `burst` add new ones, so a particle first moves
 * in the frame after its birth. All chance comes from the world's `Random`, so the number and
 * order of the draws are part of the behaviour.
 */
#include "runtime/particles.h"

#include "runtime/assets.h"
#include "runtime/world.h"

namespace ambrelo {
namespace {

constexpr double wiggle_per_frame = 0.4;

double blended(double from, double to, double share) { return std::lerp(from, to, share); }

Color blended(Color from, Color to, double share) {
    const auto channel = [&](double a, double b) { return static_cast<std::uint8_t>(std::lerp(a, b, share)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

// Needs at least one stop. With three stops and 0.75 of the life gone, `at` is 1.5, halfway from
// the second to the third.
template <class T>
T over_life(const std::vector<T>& stops, double lived) {
    const double at = lived * static_cast<double>(stops.size() - 1);
    const auto before = static_cast<std::size_t>(at);
    return blended(stops[before], stops[std::min(before + 1, stops.size() - 1)], at - std::floor(at));
}

}  // namespace

void ParticleSystem::create() { picture_ = &world().assets.sprite(type_.sprite); }

void ParticleSystem::burst(int count) {
    if (!emitter) return;
    Random& random = world().random;
    const auto draw_lot = [&](const Varying& varying) { return random.between(varying.from, varying.to); };
    const auto across = [&] {
        return emitter->gaussian ? (random.real() + random.real() + random.real()) / 3 : random.real();
    };
    const Box& region = emitter->region;
    for (int i = 0; i < count; ++i) {
        // Braces evaluate from left to right, which fixes the order of the draws: moving a field
        // would give other particles from the same seed. Both ends of the life range can come up,
        // as 20 to 30 gives 20 + index(11).
        particles_.push_back({{region.left + across() * region.width(), region.top + across() * region.height()},
                              draw_lot(type_.size),
                              draw_lot(type_.speed),
                              draw_lot(type_.direction),
                              draw_lot(type_.orientation),
                              random.real(2 * pi),
                              type_.shortest_life + random.index(type_.longest_life - type_.shortest_life + 1)});
    }
}

void ParticleSystem::advance(int frames) {
    // Whatever was born earlier than one life ago is dead by now.
    for (int frame = std::min(frames, type_.longest_life + 1); frame > 0; --frame) {
        for (Particle& particle : particles_) move(particle);
        std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
        const int rate = emitter ? emitter->rate : 0;
        // A rate of -4 adds one particle when index(4) gives 0, the comparison serving as a count
        // of 1 or 0.
        burst(rate >= 0 ? rate : world().random.index(-rate) == 0);
    }
}

void ParticleSystem::move(Particle& particle) const {
    ++particle.age;
    particle.wiggle_phase += wiggle_per_frame;
    particle.size = std::max(0.0, particle.size + type_.size.change);
    particle.speed = std::max(0.0, particle.speed + type_.speed.change);
    particle.direction += type_.direction.change;
    particle.orientation += type_.orientation.change;
    // The wiggle bends this one step only. The stored speed and direction take just the steady
    // change, so the trembling does not add up.
    const double tremble = std::sin(particle.wiggle_phase);
    particle.position = particle.position + Vec2::polar(particle.speed + type_.speed.wiggle * tremble,
                                                        particle.direction + type_.direction.wiggle * tremble);
}

void ParticleSystem::draw(Canvas& canvas) {
    for (const Particle& particle : particles_) {
        const double lived = static_cast<double>(particle.age) / particle.life;
        const double tremble = std::sin(particle.wiggle_phase);
        const double size = particle.size + type_.size.wiggle * tremble;
        const double turned = particle.orientation + type_.orientation.wiggle * tremble +
                              (type_.orientation_follows_motion ? particle.direction : 0);
        // Of eight pictures, a stretched animation shows number 2 after a quarter of the life,
        // however long that life is.
        const double frame = !type_.animated   ? 0
                             : type_.stretched ? lived * static_cast<double>(picture_->frames.size())
                                               : particle.age * picture_->frames_per_step;
        canvas.piece(picture_->frame(frame), Transform::place(particle.position, {size, size}, turned),
                     {over_life(type_.color, lived), over_life(type_.alpha, lived), type_.blend});
    }
}

}  // namespace ambrelo
