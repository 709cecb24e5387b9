/*
 * Pickups, reward labels and bullets of the template. A pickup is swapped for its effect in one
 * step, and a label stores its number and shows it at once. A bullet needs its armature from
 * waking before Init sets its course; after that the frame handler moves it until it leaves a
 * square field, where its armature and its effect are released together.
 */
#include "game/template/feedback.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/motion/armature.h"
#include "engine/platform/random.h"
#include "engine/ui/text.h"

namespace {

// Half the side of the square field, measured in the bullet's local position. Exactly 7 is still
// inside.
constexpr float fieldReach = 7;

// The effect is made first because it takes its position from the object about to be destroyed.
void replaceWith(engine::Object& object, const engine::Template& effect) {
    engine::instantiate(effect, object.position(), engine::noRotation);
    object.destroy();
}

}  // namespace

void Coin::Collect() { replaceWith(object(), _collectEffect); }
void LevelCompleteBox::Complete() { replaceWith(object(), _effect); }

void PointsFeedback::setValue(int value) {
    _value = value;
    // The sign is written apart from the digits. Widening to 64 bits lets even the lowest int be
    // made positive without overflow.
    _text->setText(fmt::format("{}{}", value > 0 ? '+' : '-', std::abs(std::int64_t(value))));
}

void PerfectFeedback::setCoinsReward(int coins) {
    _coinsReward = coins;
    _diamondTxt->setText(std::to_string(coins));
}

void Bullet::onWake() { _armatureComponent = object().get<engine::Armature>(); }

void Bullet::Init(std::string_view effectName, float angle, float speed) {
    // Y points up while the angle runs clockwise, hence the minus: a quarter turn at speed 0.1 and
    // time scale 1 gives (0, -0.1, 0), straight down. The time scale slows or hastens the flight
    // along with the animation.
    _speed = engine::Vec3(std::cos(angle), -std::sin(angle), 0) * speed * _armatureComponent->timeScale;
    object().setLocalAngles({0, 0, -glm::degrees(angle)});
    _armatureComponent->play("idle");
    if (!effectName.empty()) addEffect(effectName, glm::degrees(angle));
}

void Bullet::addEffect(std::string_view name, float degrees) {
    engine::Generator& chance = engine::chance();
    // Built under the bullet's parent, not the bullet, so that it stays behind when the bullet
    // moves.
    _effectComponent = engine::Armature::build(name, object().parent());
    _effectComponent->timeScale = _armatureComponent->timeScale;

    engine::Object& effect = _effectComponent->object();
    effect.setLocalPosition(object().localPosition());
    // Half the effects are turned over for variety. Half a turn about x reverses the sense of a
    // turn about z, which is why the two angles have opposite signs.
    effect.setLocalAngles(chance.fraction() < 0.5 ? engine::Vec3(180, 0, degrees) : engine::Vec3(0, 0, -degrees));
    effect.setLocalScale({chance.between(1, 2), chance.between(1, 1.5f), 1});
    _effectComponent->play("idle");
}

void Bullet::onFrame() {
    // After the release there is nothing to draw, and this also prevents a second release.
    if (_armatureComponent->isReleased()) return;
    const engine::Vec3 position = object().localPosition() + _speed;
    object().setLocalPosition(position);
    if (std::abs(position.x) <= fieldReach && std::abs(position.y) <= fieldReach) return;

    _armatureComponent->release();
    if (_effectComponent) _effectComponent->release();
}
