/*
 * Finds out when moving spheres begin to touch meshes. A call of sweepTriggers sweeps every
 * running trigger from its last position to its present one against the running mesh colliders,
 * with the start first carried along by the collider's own motion. A sweep rules out far meshes
 * and triangles cheaply, then steps the sphere along its way for those that remain. The places of
 * the colliders are recorded after all the sweeps, ready for the next call.
 */
#include "engine/scene/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

float distanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    const float lengthSquared = glm::dot(way, way);
    return glm::distance(point, lengthSquared > 0 ? lerp(from, to, glm::dot(point - from, way) / lengthSquared) : from);
}

float distanceToTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    const auto isInside = [&](Vec3 from, Vec3 to) { return glm::dot(glm::cross(to - from, point - from), normal) > 0; };
    // A triangle without area has a zero normal, so these tests fail and its edges decide; the
    // zero vector is never normalised.
    if (isInside(a, b) && isInside(b, c) && isInside(c, a))
        return std::abs(glm::dot(point - a, glm::normalize(normal)));
    return std::min({distanceToSegment(point, a, b), distanceToSegment(point, b, c), distanceToSegment(point, c, a)});
}

/// Walks the sphere along in strides of the room that it has, which can never carry it through the triangle.
std::optional<float> firstTouch(Vec3 from, Vec3 to, float radius, Vec3 a, Vec3 b, Vec3 c) {
    const float length = glm::distance(from, to), closeEnough = std::max(radius / 50, 1e-4f);
    for (float t = 0; t <= 1;) {
        const float room = distanceToTriangle(lerp(from, to, t), a, b, c) - radius;
        if (room <= closeEnough) return t;
        if (length == 0) break;
        // With a way of 10 and 4 of room, t grows by 0.4. The smallest step bounds the number of
        // rounds when the sphere barely misses the surface.
        t += std::max(room / length, 1e-5f);
    }
    return std::nullopt;
}

}  // namespace

MeshCollider::MeshCollider(MeshRef mesh) : mesh_(std::move(mesh)) {
    Vec3 low = mesh_->vertices.at(0).position, high = low;
    for (const MeshVertex& vertex : mesh_->vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    boundsCentre_ = (low + high) / 2.f;
    boundsRadius_ = glm::distance(low, high) / 2;
}

std::optional<float> MeshCollider::sweep(Vec3 from, Vec3 to, float radius) const {
    const Mat4& place = object().worldMatrix();
    // The largest scale counts: a mesh scaled by 1, 1 and 3 has its bounding radius tripled.
    const float scale = std::max({glm::length(place[0]), glm::length(place[1]), glm::length(place[2])});
    if (distanceToSegment(object().toWorld(boundsCentre_), from, to) > boundsRadius_ * scale + radius)
        return std::nullopt;

    std::vector<Vec3> points;
    points.reserve(mesh_->vertices.size());
    for (const MeshVertex& vertex : mesh_->vertices) points.emplace_back(place * Vec4(vertex.position, 1));

    const Vec3 low = glm::min(from, to) - radius, high = glm::max(from, to) + radius;
    std::optional<float> earliest;
    for (size_t i = 0; i + 2 < mesh_->indices.size(); i += 3) {
        const Vec3 a = points[mesh_->indices[i]], b = points[mesh_->indices[i + 1]], c = points[mesh_->indices[i + 2]];
        const auto isApartIn = [&](int axis) {
            return std::min({a[axis], b[axis], c[axis]}) > high[axis] ||
                   std::max({a[axis], b[axis], c[axis]}) < low[axis];
        };
        if (isApartIn(0) || isApartIn(2) || isApartIn(1)) continue;
        const auto touch = firstTouch(from, to, radius, a, b, c);
        if (touch && (!earliest || *touch < *earliest)) earliest = touch;
    }
    return earliest;
}

// Goes into the mesh's space by the last matrix and out by the present one. If the collider moved
// 3 to the right, a sphere resting at 5 is swept from 8 to 5, which is its way as the collider
// sees it.
Vec3 MeshCollider::carried(Vec3 point) const {
    const Mat4& place = object().worldMatrix();
    // Something that grows from next to nothing would fling the point far away.
    if (!lastPlace_ || std::abs(glm::determinant(*lastPlace_)) < std::abs(glm::determinant(place)) / 2 + 1e-9f)
        return point;
    return place * (glm::inverse(*lastPlace_) * Vec4(point, 1));
}

void SphereTrigger::onEnabled() {
    // The way covered while the trigger was off is not swept, and whatever it touches from now on
    // counts as new.
    lastPosition_ = object().position();
    touching_.clear();
}

void SphereTrigger::sweepAgainst(const std::vector<MeshCollider*>& colliders) {
    const Vec3 to = object().position(), from = std::exchange(lastPosition_, to);
    std::vector<std::pair<float, Ref<MeshCollider>>> contacts;
    for (MeshCollider* collider : colliders) {
        if (!collider->isRunning()) continue;
        if (auto when = collider->sweep(collider->carried(from), to, radius)) contacts.emplace_back(*when, collider);
    }
    std::ranges::stable_sort(contacts, {}, [](const auto& contact) { return contact.first; });

    // The list is built anew in each sweep: a collider still touched stays on it without a second
    // report, and one that was left drops off and can be reported again.
    const auto touchedBefore = std::exchange(touching_, {});
    for (const auto& [when, collider] : contacts) {
        // An earlier contact's handlers may have switched either side off.
        if (!isRunning() || !collider || !collider->isRunning()) continue;
        touching_.push_back(collider);
        if (std::ranges::count(touchedBefore, collider) > 0) continue;
        World::notifyTrigger(object(), *collider);
        // The first handler may have destroyed either side, so both are looked at again.
        if (collider && !isDestroyed()) World::notifyTrigger(collider->object(), *this);
    }
}

void sweepTriggers() {
    const auto colliders = findComponents<MeshCollider>();
    for (SphereTrigger* trigger : findComponents<SphereTrigger>()) {
        if (trigger->isRunning()) trigger->sweepAgainst(colliders);
    }
    // Must come after all the sweeps, because carried needs the places from the step before.
    for (MeshCollider* collider : colliders) {
        if (collider->isRunning()) collider->lastPlace_ = collider->object().worldMatrix();
    }
}

}  // namespace engine
