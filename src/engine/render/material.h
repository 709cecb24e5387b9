#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

/// How a mesh looks. Each renderer has its own copy, and renderers whose materials differ in nothing but colour, gloss,
/// glow, lighting or haze are still drawn together.
struct Material {
    /// The name under which `setTexture` knows `texture`.
    static constexpr std::string_view mainTexture = "Pattern";

    std::string name;
    Color color;              ///< An alpha below 1 makes the mesh see-through.
    float gloss = 0.5f;       ///< The strength of highlights and of the bright rim: 0 is chalk, 1 is candy.
    Color emissive{0, 0, 0};  ///< Light of its own, added to the rest.
    bool unlit = false;
    bool hazy = true;  ///< Whether distance fades it.
    /// Blend even at full alpha, for a texture or vertex colours with clear parts.
    bool transparent = false;
    /// Adds its light to what is behind it.
    bool additive = false;

    /// Multiplies the colour, and repeats. It has one pixel for each of the sprite's units.
    SpriteRef texture;
    Vec2 textureTiling{1}, textureOffset{0};

    /// An unknown property is ignored, with a warning.
    void setTexture(std::string_view property, SpriteRef picture);

    bool isSeeThrough() const { return transparent || additive || color.a < 1; }
};

/// A material as a resource, to be copied into renderers.
using MaterialRef = std::shared_ptr<const Material>;

}  // namespace engine
