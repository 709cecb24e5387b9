#pragma once

#include <optional>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace engine {

/// A shape that takes part in contacts while it is enabled. Contacts are found after each fixed step, and reported
/// once, as they begin, to `onTrigger` of the components on both objects.
class Collider : public Component {};

/// The surface of a mesh, where its object is. It may move, turn and change size.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(MeshRef mesh);

    /// How far along the way, from 0 to 1, a sphere first touches the surface as it stands now.
    std::optional<float> sweep(Vec3 from, Vec3 to, float radius) const;

private:
    friend void sweepTriggers();
    friend class SphereTrigger;

    void onEnabled() override { lastPlace_.reset(); }
    /// Where a point would be now, had it been fixed to this collider at the last step.
    Vec3 carried(Vec3 point) const;

    MeshRef mesh_;
    Vec3 boundsCentre_{0};
    float boundsRadius_ = 0;
    std::optional<Mat4> lastPlace_;
};

/// A sphere that notices mesh colliders. It is swept along its way between two steps, as seen from each collider, so
/// however fast the two move they cannot pass through each other. Of several contacts the earliest is reported first.
class SphereTrigger : public Collider {
public:
    /// In world units, whatever the object's scale.
    float radius;

    explicit SphereTrigger(float worldRadius) : radius(worldRadius) {}

private:
    friend void sweepTriggers();

    void onEnabled() override;
    void sweepAgainst(const std::vector<MeshCollider*>& colliders);

    Vec3 lastPosition_{0};
    std::vector<Ref<MeshCollider>> touching_;
};

/// Called by the frame loop.
void sweepTriggers();

}  // namespace engine
