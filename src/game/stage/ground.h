#pragma once

#include <string>
#include <vector>

#include "engine/render/visual.h"

namespace Nimbrel {

/// Picks the level's ground: each texture in turn for the first levels, then any but the one drawn last.
class HGameBG : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> GroundRenderer;
    std::string MainTextureField;
    std::vector<engine::SpriteRef> Textures;
    static inline int lastIndex = -1;

protected:
    void onStart() override;
};

}  // namespace Nimbrel
