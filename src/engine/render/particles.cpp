/*
 * Emits particles over time and draws each as a quad that faces the camera. `onAnimate` ages the
 * particles, removes the expired and then emits new ones from bursts and a steady rate. A particle
 * stores only how it started and its age; `draw` works out its place, size, turn and colour from
 * those, so the path does not depend on the frame rate.
 */
#include "engine/render/particles.h"

#include <algorithm>

#include "engine/platform/clock.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

const SpriteRef& softDot() {
    static const SpriteRef dot = Sprite::fromSvg("soft dot", R"(<svg width="96" height="96" data-empty-corners="0.29">
        <radialGradient id="fade" cx="48" cy="48" r="48" gradientUnits="userSpaceOnUse">
          <stop offset="0.3" stop-color="#fff"/><stop offset="0.65" stop-color="#fff" stop-opacity="0.35"/>
          <stop offset="1" stop-color="#fff" stop-opacity="0"/>
        </radialGradient>
        <circle cx="48" cy="48" r="48" fill='url(#fade)'/></svg>)");
    return dot;
}

// One shared sequence with a fixed start, from which each new system draws its own seed.
std::uint64_t nextSeed() {
    static Generator seeds(1);
    return seeds.bits();
}

/// Rises from 0 to 1 over `span`.
float ramp(float at, float span) { return at >= span ? 1 : at / span; }

}  // namespace

ParticleSystem::ParticleSystem() : chance_(nextSeed()) {}

void ParticleSystem::play() {
    for (const auto& system : object().componentsInChildren<ParticleSystem>()) system->restart();
}

// Ends emission only. Particles already in flight live out their time, unlike in `onDisabled`,
// which removes them.
void ParticleSystem::stop() {
    for (const auto& system : object().componentsInChildren<ParticleSystem>(Among::All)) system->emitting_ = false;
}

void ParticleSystem::restart() {
    emitting_ = true;
    time_ = owed_ = 0;
}

void ParticleSystem::onEnabled() {
    if (playsOnEnable) restart();
}

void ParticleSystem::onDisabled() {
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::onAnimate() {
    const float seconds = clock::frameTime();
    for (Particle& particle : particles_) particle.age += seconds;
    // Comes before emission, so that new particles are first drawn at age 0.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting_) emitFor(seconds);
}

void ParticleSystem::emitFor(float seconds) {
    const float end = std::min(time_ + seconds, duration);
    const bool ends = end >= duration;
    for (const Burst& burst : bursts) {
        // The end of a step is left to the next step, so that no burst fires twice. The last step
        // has no next one and includes its end, or a burst exactly at `duration` would be lost.
        if (burst.time >= time_ && (burst.time < end || (ends && burst.time == end))) emit(burst.count);
    }

    // A looping system emits for the whole frame, even past the end of a round; the others stop at
    // `duration`.
    owed_ += rate * (loops ? seconds : end - time_);
    emit(int(owed_));
    // The fraction is carried over, so that low rates survive short frames. At 20 a second and
    // 0.03 seconds a frame, 0.6 is owed and none appear; the next frame owes 1.2, emits one and
    // keeps 0.2.
    owed_ -= std::floor(owed_);

    time_ = ends ? 0 : end;
    emitting_ = loops || !ends;
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i) {
        const Vec3 direction = drawDirection();
        // Origin and velocity share one direction, so at positive speeds particles fly outwards
        // from the centre.
        Particle particle{.origin = direction * drawFrom(radius),
                          .velocity = direction * drawFrom(speed),
                          .color = startColor,
                          .age = 0,
                          .lifetime = drawFrom(lifetime),
                          .size = drawFrom(size),
                          .angle = drawFrom(angle),
                          .spin = drawFrom(spin)};
        if (!palette.empty()) particle.color = startColor * palette[chance_.below(0, int(palette.size()))];
        if (!followsObject) {
            particle.origin = object().toWorld(particle.origin);
            // The 0 leaves out the object's position, which must not add to a velocity.
            particle.velocity = object().worldMatrix() * Vec4(particle.velocity, 0);
        }
        // `draw` divides by the lifetime, so it must be above zero.
        if (particle.lifetime > 0) particles_.push_back(particle);
    }
}

Vec3 ParticleSystem::drawDirection() {
    const float turn = glm::radians(chance_.between(0, 360));
    const Vec2 around{std::cos(turn), std::sin(turn)};
    if (shape == Shape::Circle) return {around, 0};

    // The cosine of the cone's half angle is the lowest height on the unit sphere: 90 degrees
    // gives 0, the upper half. Choosing a height rather than a tilt keeps directions from crowding
    // at the pole.
    const float lowest = shape == Shape::Cone ? std::cos(glm::radians(spread)) : -1;
    const float y = shape == Shape::Ring ? 0 : chance_.between(lowest, 1);
    const float across = std::sqrt(std::max(1 - y * y, 0.f));
    return {around.x * across, y, around.y * across};
}

void ParticleSystem::draw(WorldList& list) {
    if (particles_.empty()) return;
    const SpriteRef& picture = sprite ? sprite : softDot();
    // Particles that do not follow the object were put into the world when emitted, and must not
    // be transformed again.
    const Mat4 toWorld = followsObject ? object().worldMatrix() : Mat4{1};
    const Mat4 facing = facingMatrix(list);
    const Vec3 right = facing[0], up = facing[1];
    const float tallness = picture->size().y / picture->size().x;

    for (const Particle& particle : particles_) {
        const float age = particle.age, life = age / particle.lifetime;
        // The distance factor for a speed that decays exponentially. With a drag of 2, one second
        // carries a particle 0.43 times its velocity instead of 1. Gravity is added without drag.
        const float flight = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
        const Vec3 centre = toWorld * Vec4(particle.origin + particle.velocity * flight + gravity * (age * age / 2), 1);

        const float half = particle.size * lerp(1, endScale, life) / 2;
        const float turn = glm::radians(particle.angle + particle.spin * age);
        const float cosine = std::cos(turn) * half, sine = std::sin(turn) * half;
        // `size` is the width, and the height follows the picture's shape: one twice as tall as
        // wide gives a tallness of 2.
        const Vec3 x = right * cosine + up * sine, y = (up * cosine - right * sine) * tallness;

        Color color = particle.color;
        // Fades are fractions of the life. With a `fadeIn` of 0.2, a particle a tenth through its
        // life has half its alpha. A fade of 0 leaves the alpha alone, because `ramp` then returns
        // 1 without dividing.
        color.a *= ramp(life, fadeIn) * ramp(1 - life, fadeOut);
        list.add(picture,
                 {Vertex3D{centre - x - y, {0, 0}, color}, Vertex3D{centre - x + y, {0, 1}, color},
                  Vertex3D{centre + x + y, {1, 1}, color}, Vertex3D{centre + x - y, {1, 0}, color}},
                 blend);
    }
}

}  // namespace engine
