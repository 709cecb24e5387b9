/*
 * Finds the main camera and builds the matrices that take the world into its space and then into
 * clip space.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/scene/scene.h"

namespace engine {

Ref<Camera> Camera::main() {
    for (Camera* camera : findComponents<Camera>()) {
        if (camera->isEnabled() && camera->object().tag == mainTag) return camera;
    }
    return {};
}

float Camera::aspect() const { return screen::width / screen::height; }

Size Camera::pixelSize() const { return screen::pixels(); }

Mat4 Camera::view() const {
    // The inverse of the object's placement: move first, then turn back. The object's scale plays
    // no part.
    return glm::translate(glm::mat4_cast(glm::inverse(object().rotation())), -object().position());
}

Mat4 Camera::projection(float pictureAspect) const {
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), pictureAspect, nearPlane, farPlane);
    // With a size of 5 and an aspect of 1.6, the view reaches 8 units to each side and 5 up and
    // down.
    const Vec2 half{orthographicSize * pictureAspect, orthographicSize};
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

}  // namespace engine
