/*
 * Draws the world through a camera. lookThrough sets up matrices and planes, then collect lets the
 * visuals call back into add, which drops meshes out of view and files the rest as solid meshes,
 * see-through meshes or pictures. draw paints the sky, the solid meshes and then the blended
 * things; ready gathers in the same way but only queues the pictures, so that their sprites are
 * asked for. Batches hold bare pointers to models and textures, so dead ones are forgotten before
 * collecting, not between that and drawing.
 */
#include "engine/render/backend/world_pass.h"

#include <algorithm>
#include <climits>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/scene.h"

namespace engine {
namespace {

bool belongsToCanvas(ObjectRef object) {
    while (object && !object->isFlat()) object = object->parent();
    return bool(object);
}

void clearTo(Color color) {
    // glClear leaves the depth alone while its mask is off, and QuadBatch::flush leaves it off.
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// How far a box extends from its centre in that direction.
float reachAlong(Vec3 direction, const glm::mat3& halfSides) {
    // Adds up how far each half side goes along the direction: half sides of 1, 2 and 3 on the
    // axes and direction (0.6, 0.8, 0) give 0.6 + 1.6 = 2.2.
    return glm::dot(glm::abs(direction * halfSides), Vec3{1});
}

/// From -1 to 1 across and from 0 to 1 up, in enough bands for their corners to trace the sky's gradient.
Mesh skyWall() {
    constexpr std::uint32_t bands = 8;
    Mesh wall;
    for (std::uint32_t band = 0; band <= bands; ++band) {
        for (float x : {-1.f, 1.f}) wall.vertices.push_back({{x, float(band) / bands, 0}});
        const std::uint32_t left = band * 2;
        if (band > 0) wall.indices.insert(wall.indices.end(), {left - 2, left, left + 1, left - 2, left + 1, left - 1});
    }
    return wall;
}

}  // namespace

void WorldPass::draw(const Camera& camera, Rect viewport) {
    meshes_.forgetDeadResources();
    lookThrough(camera, viewport.size());
    collect(camera);

    clearTo(camera.sky.horizon);
    drawSky(camera.sky, viewport);
    // drawSky sets a view of its own, so the camera's has to come after it.
    meshes_.setView(projection_, camera.lighting, camera.haze, camera.sky, viewport);
    drawSolid();
    drawSeeThrough();
}

void WorldPass::ready(const Camera& camera, Rect viewport) {
    meshes_.forgetDeadResources();
    lookThrough(camera, viewport.size());
    collect(camera);
    for (const QuadItem& picture : pictures_) {
        quads_.add(picture.sprite, picture.quad, picture.blend, pixelsPerUnitAt(picture.quad[0].position));
    }
    solid_.clear();
    seeThrough_.clear();
    pictures_.clear();
}

// Draws a speck in several states. It clears the bound target and flushes quads_, so neither may
// hold anything that is still wanted.
void WorldPass::warmUp(std::span<const SpriteRef> textures) {
    for (const SpriteRef& texture : textures) guarded([&] { meshes_.textureOf(texture); });

    const Vec3 a{0, 0, 0.5f}, b{0, 0.01f, 0.5f}, c{0.01f, 0, 0.5f};
    const MeshRef speck = share({{{a}, {b}, {c}}, {0, 1, 2}});
    const SpriteRef pattern = Sprite::fromBitmap("speck", Bitmap::filled({4, 4}, {}), {4, 4});
    const MeshPainter::Instance instance(Mat4{1}, {});

    meshes_.setView(Mat4{1}, {}, {}, {}, {});
    for (auto [textured, seeThrough] : {std::pair{false, false}, {false, true}, {true, false}}) {
        clearTo({});
        const gl::Texture* texture = textured ? &meshes_.textureOf(pattern) : nullptr;
        meshes_.draw({&meshes_.modelOf(speck), texture, Vec4{1}, seeThrough}, {&instance, 1});
    }
    quads_.add(nullptr, {Vertex3D{a}, Vertex3D{b}, Vertex3D{c}, Vertex3D{c}}, DrawList::Blend::Normal, 1);
    quads_.flush(Mat4{1});
}

void WorldPass::lookThrough(const Camera& camera, Vec2 pixels) {
    view_ = camera.view();
    projection_ = camera.projection(pixels.x / pixels.y);
    toClipSpace_ = projection_ * view_;
    facing_ = camera.object().rotation();
    pixelHeight_ = pixels.y;
    for (int i = 0; i < 6; ++i) {
        // Inside the view, w plus or minus each of x, y and z is at least 0. For i = 3 this is row
        // 3 minus row 1, the upper plane. Dividing by the normal's length makes distances
        // comparable with reachAlong.
        const Vec4 plane = glm::row(projection_, 3) + glm::row(projection_, i / 2) * (i % 2 ? -1.f : 1.f);
        frustum_[i] = plane / glm::length(Vec3(plane));
    }
}

bool WorldPass::isInView(Vec3 centre, const glm::mat3& halfSides) const {
    // A box is out only when it lies wholly behind one plane, so some near the corners of the view
    // pass although they do not show.
    return std::ranges::all_of(
        frustum_, [&](Vec4 plane) { return glm::dot(plane, Vec4(centre, 1)) >= -reachAlong(Vec3(plane), halfSides); });
}

float WorldPass::pixelsPerUnitAt(Vec3 point) const {
    const float distance = glm::dot(glm::row(toClipSpace_, 3), Vec4(point, 1));
    // A height of 1000 pixels, a projection factor of 2 and a w of 10 give 500 * 2 / 10 = 100
    // pixels. The lower limit avoids dividing by zero level with the camera.
    return pixelHeight_ / 2 * projection_[1][1] / std::max(std::abs(distance), 1e-3f);
}

void WorldPass::collect(const Camera& camera) {
    solid_.clear();
    seeThrough_.clear();
    pictures_.clear();
    for (Visual* visual : findComponents<Visual>()) {
        Object& object = visual->object();
        if (!visual->isRunning() || !(camera.layerMask >> (object.layer & 31) & 1) || belongsToCanvas(object)) continue;
        // Both are read when the visual calls add, so they must be set before it draws.
        order_ = visual->order;
        depth_ = (view_ * object.worldMatrix()[3]).z;
        guarded([&] { visual->draw(*this); });
    }
}

void WorldPass::add(const MeshRef& mesh, const Material& material, const Mat4& toWorld) {
    const MeshPainter::Model& model = meshes_.modelOf(mesh);
    const Mat4 toCamera = view_ * toWorld;
    const Vec3 centre = toCamera * Vec4(model.centre, 1);
    const glm::mat3 halfSides(glm::scale(toCamera, model.halfSize));
    if (halfSides == glm::mat3(0) || !isInView(centre, halfSides)) return;

    // A scale such as (-1, 1, 1) has a negative determinant and reverses the winding of triangles,
    // so mirrored copies get a batch of their own.
    MeshPainter::Batch batch{&model, nullptr, Vec4{0}, material.isSeeThrough(),
                             glm::determinant(glm::mat3(toWorld)) < 0};
    if (material.texture) {
        batch.texture = &meshes_.textureOf(material.texture);
        batch.tilingAndOffset = {material.textureTiling, material.textureOffset};
    }
    // Solid meshes go by their far side, which puts a floor after all that stands on it.
    const float depth = batch.seeThrough ? centre.z : centre.z + reachAlong(forwardAxis, halfSides);
    (batch.seeThrough ? seeThrough_ : solid_).push_back({batch, {toCamera, material}, order_, depth});
}

void WorldPass::add(const SpriteRef& sprite, const Quad3D& quad, DrawList::Blend blend) {
    pictures_.push_back({sprite, quad, blend, order_, depth_});
}

/// Each batch is drawn where its first item stands, with its items in their order.
void WorldPass::drawMeshes(std::span<const MeshItem> items) {
    using Group = std::pair<MeshPainter::Batch, std::vector<MeshPainter::Instance>>;
    std::vector<Group> groups;
    for (const MeshItem& item : items) {
        // Items with batches A, B, A make two calls: A with two instances, then B.
        auto group = std::ranges::find(groups, item.batch, &Group::first);
        if (group == groups.end()) group = groups.insert(group, {item.batch, {}});
        group->second.push_back(item.instance);
    }
    for (const auto& [batch, instances] : groups) meshes_.draw(batch, instances);
}

/// The sky is a wall behind everything, lost in the haze. Below the horizon, the cleared target already has its colour.
void WorldPass::drawSky(const Sky& sky, Rect viewport) {
    if (sky.horizonHeight >= 1 || (sky.top == sky.horizon && sky.middle == sky.horizon)) return;
    static const MeshRef wall = share(skyWall());
    Mat4 place{1};
    // Stretches the wall from the horizon to the top: a height of 0.25 gives a factor of 1.5 and a
    // shift of -0.5, so it spans -0.5 to 1.
    place[1].y = 2 - sky.horizonHeight * 2;
    place[3] = {0, sky.horizonHeight * 2 - 1, 0.999999f, 1};

    const MeshPainter::Instance instance(place, {});
    meshes_.setView(Mat4{1}, {}, {-1, 0}, sky, viewport);
    // With the test off, depth is not written either, so the solid meshes still find it cleared.
    glDisable(GL_DEPTH_TEST);
    meshes_.draw({&meshes_.modelOf(wall)}, {&instance, 1});
    glEnable(GL_DEPTH_TEST);
}

/// Textured meshes, such as a ground, have few vertices and many costly pixels. Handing them over first lets a software
/// renderer fill those on its other cores while this one works through the vertices of the rest.
void WorldPass::drawSolid() {
    // Nearest first lets the depth test reject what is hidden, and the stable split below keeps
    // that order within both parts.
    std::ranges::sort(solid_, {}, &MeshItem::depth);
    const auto plain = std::ranges::stable_partition(solid_, [](const MeshItem& item) { return item.batch.texture; });
    drawMeshes({solid_.begin(), plain.begin()});
    glFlush();
    drawMeshes(plain);
    glFlush();
}

void WorldPass::drawSeeThrough() {
    // Lower orders come first, and within one the far before the near. The quads of one visual
    // share a depth, and stable sorting leaves them as they were added.
    const auto backToFront = [](const auto& item) { return std::pair(item.order, -item.depth); };
    std::ranges::stable_sort(seeThrough_, {}, backToFront);
    std::ranges::stable_sort(pictures_, {}, backToFront);

    auto picture = pictures_.begin();
    // Only pictures of a lower order go before a group of meshes, so those of the same order are
    // drawn over it.
    const auto drawPicturesBelow = [&](long long order) {
        for (; picture != pictures_.end() && picture->order < order; ++picture) {
            quads_.add(picture->sprite, picture->quad, picture->blend, pixelsPerUnitAt(picture->quad[0].position));
        }
        quads_.flush(toClipSpace_);
    };
    for (auto first = seeThrough_.begin(); first != seeThrough_.end();) {
        const auto last = std::ranges::upper_bound(first, seeThrough_.end(), first->order, {}, &MeshItem::order);
        drawPicturesBelow(first->order);
        drawMeshes({first, last});
        first = last;
    }
    drawPicturesBelow(LLONG_MAX);
    pictures_.clear();
}

}  // namespace engine
