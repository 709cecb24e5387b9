#pragma once

#include "engine/scene/object.h"

namespace engine {
class Camera;
}

/// Keeps the camera behind the cannon, looking a little ahead of it.
class CameraFollower : public engine::Component {
public:
    engine::Vec3 _baseOffset{0};  ///< In the target's own frame.
    engine::ObjectRef _target;
    engine::Ref<engine::Camera> _camera;

    /// The main camera when none was given.
    engine::Camera& Camera();
    bool Active() const { return _active; }
    /// Switching it on makes the camera jump to the target.
    void setActive(bool active);

protected:
    void onStart() override { setActive(true); }

private:
    void onLateFrame() override;

    bool _active = false;
};

/// Moves over the ground with the camera without turning, so that what it carries seems infinitely far away. Build it
/// after whatever moves the camera.
class Backdrop : public engine::Component {
public:
    engine::ObjectRef camera;

private:
    void onLateFrame() override { object().setPosition(camera->position() * engine::Vec3{1, 0, 1}); }
};
