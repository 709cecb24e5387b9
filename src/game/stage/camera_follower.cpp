/*
 * Moves the camera to its target when switched on, then trails it late in each frame while active.
 */
#include "game/stage/camera_follower.h"

#include "engine/platform/clock.h"
#include "engine/render/camera.h"

engine::Camera& CameraFollower::Camera() {
    if (!_camera) _camera = engine::Camera::main();
    return *_camera;
}

void CameraFollower::setActive(bool active) {
    _active = active;
    if (!active) return;
    object().setPosition(_target->position() + _baseOffset);
    object().lookAt(_target->position());
}

void CameraFollower::onLateFrame() {
    if (!_active) return;
    const engine::Vec3 wanted = _target->position() + _target->rotation() * _baseOffset;
    // The share of the gap covered grows with the frame time: at a 60th of a second it is 50/60,
    // about 0.83.
    object().setPosition(engine::lerp(object().position(), wanted, engine::clock::frameTime() * 50));
    object().lookAt(_target->position() + 2.f * _target->forward());
}
