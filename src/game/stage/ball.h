#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/event.h"
#include "engine/scene/scene.h"

namespace Game {

/// Flies straight. It takes one health point from the stage that it reaches, and bounces off an enemy.
class Ball : public engine::Component {
public:
    /// A ball that has missed or bounced is far out of sight by then.
    static constexpr float lifeSeconds = 3;

    engine::Template BallEffect;  ///< Attached in invincible mode.
    engine::Event<Ball&> HitFailed;
    engine::AudioClipRef _failClip;
    engine::Vec3 Velocity{0};
    bool isPlayerGod = false;

    engine::Color Color() const { return _color; }
    void setColor(engine::Color color);

    void CheckCastSuccess(engine::Object& other);
    void HitSuccess() { remove(); }
    void HitFail();
    /// It touches nothing from now on, and is gone at the end of the frame.
    void remove();

    static void PlayClipIfCan(const engine::AudioClipRef& clip, float volume);

protected:
    void onWake() override;
    void onTrigger(engine::Collider& other) override;

private:
    void onFixedStep() override;
    void switchCollidersOff();

    engine::Color _color;
    float age_ = 0;
};

}  // namespace Game
