#pragma once

#include <string_view>

#include "engine/scene/scene.h"

namespace engine {
class Armature;
class Text;
}  // namespace engine

// The template's pickups and the labels that celebrate them.

struct ScoreInfo {
    int Score = 0;
    engine::Vec3 HitPoint{0};
};

/// Collected, it leaves its effect in its place.
class Coin : public engine::Component {
public:
    engine::Template _collectEffect;

    void Collect();
};

/// Completed, it leaves its effect in its place.
class LevelCompleteBox : public engine::Component {
public:
    engine::Template _effect;

    void Complete();
};

class PointsFeedback : public engine::Component {
public:
    engine::Ref<engine::Text> _text;

    int Value() const { return _value; }
    /// Shown with a plus sign when above 0, and otherwise with a minus.
    void setValue(int value);

private:
    int _value = 0;
};

class PerfectFeedback : public engine::Component {
public:
    engine::Ref<engine::Text> _diamondTxt;

    int CoinsReward() const { return _coinsReward; }
    void setCoinsReward(int coins);

private:
    int _coinsReward = 0;
};

/// A projectile drawn by the armature on its object. It ends when it leaves the field.
class Bullet : public engine::Component {
public:
    engine::Ref<engine::Armature> _armatureComponent, _effectComponent;
    engine::Vec3 _speed{0};  ///< Units a frame.

    /// The angle is in radians, clockwise from the right. With a name, an effect of that name is left at the muzzle.
    void Init(std::string_view effectName, float angle, float speed);

protected:
    void onWake() override;

private:
    void onFrame() override;
    void addEffect(std::string_view name, float degrees);
};
