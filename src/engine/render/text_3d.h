#pragma once

#include <string>

#include "engine/render/visual.h"

namespace engine {

/// A line of text in the world, centred on the object in its x-y plane.
class Text3D : public Visual {
public:
    explicit Text3D(std::string content = {}) : text(std::move(content)) {}

    std::string text;
    float size = 0.5f;  ///< Of the font, in the object's own space.
    Color color;
    Color outline{0, 0, 0, 0};
    bool facesCamera = false;  ///< In place of the object's rotation.

    void draw(WorldList& list) override;
};

}  // namespace engine
