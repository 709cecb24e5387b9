#pragma once

#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/event.h"
#include "engine/scene/scene.h"
#include "game/template/settings_assets.h"

namespace Game {

class Ball;

/// The cannon. It fires straight ahead while it is active, and travels between stages.
class Player : public engine::Component {
public:
    static constexpr float ballSpeed = 15;

    engine::Event<> Died;  ///< One of its balls has touched an enemy.
    engine::Template _ballPrefab;
    int BallLeftCount = 10;  ///< Firing does not use it up.
    bool IsMoving = false;
    bool Active = false;
    /// The skin last chosen in the picker. Kept, and used for nothing else.
    const ::PlayerSkin& PlayerSkin() const { return _playerSkin; }
    void setPlayerSkin(::PlayerSkin skin) { _playerSkin = std::move(skin); }

    int ForwardSpeed() const { return _forwardSpeed; }
    /// Takes the online configuration's value, whatever is passed.
    void setForwardSpeed(int);

    /// One attempt a frame while the finger is held; true when a ball left.
    bool TryFire();
    /// The next attempt fires at once.
    void EndFire() { _timeLeftToShoot = 0; }
    void Fire();
    /// Turns to each point and drives there.
    engine::Routine Move(std::vector<engine::Vec3> points);
    void BallOnHitFailed(Ball& ball);

    static void PlayClipIfCan(const engine::AudioClipRef& clip, float volume, float pitch);

private:
    bool canFire() const { return Active && !IsMoving; }

    ::PlayerSkin _playerSkin;
    int _forwardSpeed = 88;
    float _timeLeftToShoot = 0;
};

}  // namespace Game
