#pragma once

#include <cstdint>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace engine {

/// What shows where nothing is drawn: a gradient down the picture, and one colour from the horizon down.
struct Sky {
    Color top{0, 0, 0}, middle{0, 0, 0}, horizon{0, 0, 0};
    float horizonHeight = 0.5f;  ///< A fraction of the picture's height, from its bottom.

    static Sky plain(Color color) { return {color, color, color, 1}; }
};

/// Between these distances ahead of the camera, meshes fade into the sky behind them.
struct Haze {
    float start = 1e6f, end = 2e6f;
};

/// Directions point towards the light and are in the camera's space, so the look holds wherever the camera turns.
struct Lighting {
    Vec3 keyDirection{-0.5f, 0.72f, -0.55f};
    Color key{0.56f, 0.49f, 0.38f};
    Vec3 fillDirection{0.85f, 0.05f, -0.3f};
    Color fill{0.10f, 0.14f, 0.26f};
    Color ambient{0.54f, 0.52f, 0.62f};
};

/// Looks along its object's forward axis. The screen shows what the main camera sees, under the canvases.
class Camera : public Component {
public:
    static constexpr std::string_view mainTag = "MainCamera";

    /// The first enabled camera on an active object tagged `mainTag`; absent when there is none.
    static Ref<Camera> main();

    bool orthographic = false;
    float fieldOfView = 60;      ///< From the bottom of the picture to its top.
    float orthographicSize = 5;  ///< Half the height that an orthographic camera sees.
    /// Depth is kept in 16 bits. Near the far plane, surfaces less than farPlane / nearPlane / 65536 of their distance
    /// apart may show through each other.
    float nearPlane = 0.3f, farPlane = 300;
    std::uint32_t layerMask = ~0u;  ///< Bit n stands for layer n.
    Sky sky;
    Haze haze;
    Lighting lighting;

    /// Width over height, and the size in pixels, of the screen.
    float aspect() const;
    Size pixelSize() const;

    /// From the world into the camera's space.
    Mat4 view() const;
    Mat4 projection(float pictureAspect) const;
};

}  // namespace engine
