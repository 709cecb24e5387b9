#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

/// Holds the template of the flying icons. Registered as `Global::ResCtr` when it starts.
class ResCtr : public engine::Component {
public:
    engine::Template diaTemplate;

    engine::ObjectRef getPreDia() const;

protected:
    void onStart() override;
};

class GetSprite : public engine::Component {
public:
    /// Null, with an error line, when the atlas has no such sprite. The atlas itself must exist.
    static engine::SpriteRef GetAtlasSprite(const std::string& AtlasName, const std::string& SpriteName);
};
