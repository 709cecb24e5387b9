/*
 * Swaps a material's texture by property name; a name that does not match leaves the material
 * unchanged.
 */
#include "engine/render/material.h"

#include <fmt/format.h>

#include "engine/platform/log.h"

namespace engine {

void Material::setTexture(std::string_view property, SpriteRef picture) {
    if (property == mainTexture) {
        texture = std::move(picture);
    } else {
        log::warning(fmt::format("The material \"{}\" has no texture named \"{}\"", name, property));
    }
}

}  // namespace engine
