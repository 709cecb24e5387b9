/*
 * Makes the small parts that the tower scenes share: models, shadows and particle emitters, each
 * on a new child object, and plain meshes that callers tint, move and add together into larger
 * ones.
 */
#include "scenes/tower/pieces.h"

#include "core/scene/delay_destroyer.h"
#include "engine/scene/resources.h"
#include "scenes/kit/palette.h"

namespace scenes::tower {

engine::SpriteRef picture(const std::string& name) { return engine::resources::load<engine::Sprite>("Image/" + name); }

engine::MeshRenderer& addModel(const ObjectRef& parent, std::string name, MeshRef mesh, engine::Material look) {
    return Object::create(std::move(name), parent)->add<engine::MeshRenderer>(std::move(mesh), std::move(look));
}

engine::MeshRenderer& addShadow(const ObjectRef& parent, std::string name, MeshRef mesh) {
    auto& shadow = addModel(parent, std::move(name), std::move(mesh), {.unlit = true, .transparent = true});
    shadow.order = shadowOrder;
    return shadow;
}

engine::ParticleSystem& addParticles(const ObjectRef& parent, std::string name, Vec3 at) {
    const ObjectRef object = Object::create(std::move(name), parent);
    object->setLocalPosition(at);
    return object->add<engine::ParticleSystem>();
}

void destroyAfter(Object& object, float seconds) { object.add<DelayDestroyer>()._delay = seconds; }

// The full turn is split by the count, so 12 copies stand 30 degrees apart, and the first keeps
// the place of the original. A count of 0 gives an empty mesh.
Mesh allAround(const Mesh& mesh, int count) {
    Mesh all;
    for (int i = 0; i < count; ++i) all += mesh.turned({0, 360.f * float(i) / float(count), 0});
    return all;
}

// Evenly dark out to 55% of the radius, then fading to nothing at the rim, so that the edge is
// soft without a texture.
Mesh blob(float radius, float darkness) {
    const Color core = kit::palette::night.withAlpha(darkness);
    return shapes::disc(0, radius * 0.55f, core, core, 14) +
           shapes::disc(radius * 0.55f, radius, core, core.withAlpha(0), 14);
}

Mesh cone(float radius, float height, int segments) { return shapes::lathe({{radius, 0}, {0, height}}, segments); }

}  // namespace scenes::tower
