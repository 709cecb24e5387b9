#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/random.h"
#include "engine/render/visual.h"

namespace engine {

/// Small pictures that face the camera, fly, and fade. Lengths are in the object's own space; times are seconds.
class ParticleSystem : public Effect {
public:
    /// Each particle draws its own value from the range.
    struct Range {
        Range(float value) : low(value), high(value) {}
        Range(float from, float to) : low(from), high(to) {}
        float low, high;
    };
    struct Burst {
        float time = 0;
        int count = 0;
    };
    enum class Shape {
        Sphere,  ///< In every direction.
        Circle,  ///< Outwards in the x-y plane: the choice for a canvas.
        Ring,    ///< Outwards in the x-z plane, along the ground.
        Cone,    ///< Within `spread` degrees of the y axis.
    };

    ParticleSystem();

    SpriteRef sprite;  ///< A soft dot when there is none.
    float duration = 1;
    bool loops = false;
    bool playsOnEnable = true;
    float rate = 0;  ///< Particles a second.
    std::vector<Burst> bursts;

    Shape shape = Shape::Sphere;
    float spread = 25;
    Range radius = 0;  ///< How far from the origin a particle starts.
    Range lifetime = 1, speed = 1, size = 0.2f;
    Range angle = 0, spin = 0;  ///< Degrees, and degrees a second.
    Vec3 gravity{0};
    float drag = 0;  ///< How fast speed is lost: after 1 / drag seconds about a third is left.
    /// Whether particles move along with the object, or stay behind in the world.
    bool followsObject = true;

    Color startColor;
    std::vector<Color> palette;  ///< When given, each particle's start colour is multiplied by one of these.
    float endScale = 1;
    float fadeIn = 0, fadeOut = 0.5f;  ///< Fractions of a particle's life.

    /// Starts the emission from its beginning, here and in the systems below this object. Living particles live on.
    void play();
    /// Ends the emission, here and below. Living particles live on.
    void stop();
    /// Emitting, or with particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }

    void draw(WorldList& list) override;

private:
    /// What was settled at birth. Its place at any age follows from this, so a particle costs nothing until drawn.
    struct Particle {
        Vec3 origin, velocity;
        Color color;
        float age, lifetime, size, angle, spin;
    };

    void onEnabled() override;
    void onDisabled() override;
    void onAnimate() override;

    void restart();
    void emitFor(float seconds);
    void emit(int count);
    Vec3 drawDirection();
    float drawFrom(Range range) { return chance_.between(range.low, range.high); }

    Generator chance_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float time_ = 0;
    float owed_ = 0;  ///< The fraction of a particle that `rate` has not yet paid out.
};

}  // namespace engine
