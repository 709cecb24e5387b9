/*
 * Draws meshes in batches of instances, lit at each vertex and faded into the sky with distance.
 * modelOf and textureOf upload a mesh or sprite on first use and cache it by address, with a weak
 * reference that lets forgetDeadResources drop it later. setView stores camera, light, haze and
 * sky in both programs, and `draw` then sends a batch through the one that fits it, so setView has
 * to come first. One instance buffer serves every model and is refilled for each batch.
 */
#include "engine/render/backend/mesh_painter.h"

#include <algorithm>
#include <string>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_access.hpp>

namespace engine {
namespace {

/// Fades a premultiplied colour into the sky that lies behind that row of pixels.
constexpr std::string_view hazeFunction = R"(
uniform vec4 skyRange, skyBase, skySlope, skyBend;

vec4 hazed(vec4 color, float haze, float row) {
    float height = max((row - skyRange.x) * skyRange.y, 0.0);
    vec3 sky = skyBase.rgb + (skySlope.rgb + skyBend.rgb * height) * height;
    return vec4(mix(color.rgb, sky * color.a, clamp(haze, 0.0, 1.0)), color.a);
})";

// Lighting happens in camera space, with the eye at the origin and z growing into the distance.
// The cofactors of the instance's matrix keep normals perpendicular to their surfaces under uneven
// scaling, and the sign of its determinant turns them back when it mirrors. `switches` holds 1 or
// 0 for lit, hazy, covering and see-through. An additive instance has cover 0, so it writes alpha
// 0 and only adds light.
constexpr std::string_view vertexShader = R"(
uniform mat4 projection;
uniform vec4 toKey, keyColor, toFill, fillColor, ambientColor, hazeRange, viewportRows, tilingAndOffset;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in vec4 rowX;
layout(location = 5) in vec4 rowY;
layout(location = 6) in vec4 rowZ;
layout(location = 7) in vec4 color;
layout(location = 8) in vec4 emissiveAndGloss;
layout(location = 9) in vec4 switches;
out vec4 surface;
#ifdef TEXTURED
out vec2 uv, hazeAndCover;
out vec3 glow;
#endif

void main() {
    vec3 point = vec4(position, 1.0) * mat3x4(rowX, rowY, rowZ);
    mat3 cofactors = mat3(cross(rowY.xyz, rowZ.xyz), cross(rowZ.xyz, rowX.xyz), cross(rowX.xyz, rowY.xyz));
    vec3 n = normalize(normal * cofactors) * sign(dot(rowX.xyz, cofactors[0]));
    vec3 toEye = normalize(-point);

    // The key light wraps a little way round, which keeps the shaded sides from going flat.
    float key = max(dot(n, toKey.xyz) * 0.8 + 0.2, 0.0);
    vec3 light = ambientColor.rgb + keyColor.rgb * key + fillColor.rgb * max(dot(n, toFill.xyz), 0.0);
    float highlight = pow(max(dot(n, normalize(toKey.xyz + toEye)), 1e-4), 10.0);
    float rim = pow(clamp(1.0 - dot(n, toEye), 1e-4, 1.0), 3.0);
    vec3 shine = keyColor.rgb * highlight * 0.9 + (fillColor.rgb + 0.1) * rim * 0.7;

    // A colour's strongest channels lose least in the shade, so that yellow deepens to amber and not to mud.
    vec4 paint = color * vertexColor;
    float strongest = max(max(paint.r, paint.g), max(paint.b, 1e-3));
    vec3 excess = (paint.rgb - min(min(paint.r, paint.g), paint.b)) / strongest;
    light = mix(light, vec3(1.0), 0.1 + excess * excess * 0.55);
    surface = vec4(paint.rgb * mix(vec3(1.0), light, switches.x), mix(1.0, paint.a, switches.w));
    vec3 added = emissiveAndGloss.rgb + shine * emissiveAndGloss.a * switches.x;
    float haze = (point.z - hazeRange.x) * hazeRange.y * switches.y;
    gl_Position = projection * vec4(point, 1.0);
#ifdef TEXTURED
    vec2 tiled = vertexUv * tilingAndOffset.xy + tilingAndOffset.zw;
    uv = vec2(tiled.x, 1.0 - tiled.y);
    glow = added;
    hazeAndCover = vec2(haze, switches.z);
#else
    float opacity = clamp(surface.a, 0.0, 1.0);
    float row = viewportRows.x + viewportRows.y * clamp(gl_Position.y / max(gl_Position.w, 1e-4), -1.0, 1.0);
    // A solid colour may pass white, which keeps a highlight bright between its vertices.
    vec3 lit = min(surface.rgb + added, 2.0 - switches.w);
    surface = hazed(vec4(lit, switches.z) * opacity, haze, row);
#endif
})";

constexpr std::string_view plainFragmentShader = "in vec4 surface; out vec4 result; void main() { result = surface; }";

// Glow travels apart from `surface`, so that the pattern does not tint the highlights. The pattern
// is premultiplied, so `color.a` already holds both alphas while the colour still needs
// `surface.a`.
constexpr std::string_view texturedFragmentShader = R"(
uniform sampler2D pattern;
in vec4 surface;
in vec2 uv, hazeAndCover;
in vec3 glow;
out vec4 result;

void main() {
    vec4 color = surface * texture(pattern, uv);
    vec3 lit = (color.rgb + glow * color.a) * surface.a;
    result = hazed(vec4(lit, color.a * hazeAndCover.y), hazeAndCover.x, gl_FragCoord.y);
})";

void enclose(MeshPainter::Model& model, const Mesh& mesh) {
    if (mesh.vertices.empty()) return;
    Vec3 low = mesh.vertices.front().position, high = low;
    for (const MeshVertex& vertex : mesh.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    model.centre = (low + high) / 2.f;
    model.halfSize = (high - low) / 2.f;
}

}  // namespace

// glm stores columns, so the rows are picked out; the fourth is left off, being 0 0 0 1 for an
// affine matrix. The layout has to match the shader's locations 4 to 9.
MeshPainter::Instance::Instance(const Mat4& toCamera, const Material& material)
    : rows{glm::row(toCamera, 0), glm::row(toCamera, 1), glm::row(toCamera, 2)},
      color(material.color),
      emissiveAndGloss(material.emissive.r, material.emissive.g, material.emissive.b, material.gloss),
      switches(!material.unlit, material.hazy, !material.additive, material.isSeeThrough()) {}

// The plain program fades at the vertices and the textured one at each pixel, so hazeFunction goes
// to a different stage in each. The raw strings begin with a line break, which ends the #define.
MeshPainter::MeshPainter()
    : plain_(std::string(hazeFunction).append(vertexShader), plainFragmentShader),
      textured_(std::string("#define TEXTURED").append(vertexShader),
                std::string(hazeFunction).append(texturedFragmentShader)) {}

// This deletes GL objects, so the context has to be current. What modelOf or textureOf returned
// for a dead resource must not be used afterwards.
void MeshPainter::forgetDeadResources() {
    std::erase_if(models_, [](const auto& item) { return item.second.mesh.expired(); });
    std::erase_if(patterns_, [](const auto& item) { return item.second.sprite.expired(); });
}

const MeshPainter::Model& MeshPainter::modelOf(const MeshRef& mesh) {
    Model& model = models_[mesh.get()];
    // A new entry has an empty reference, and one whose mesh died at the same address has an
    // expired one, so both get filled below.
    if (!model.mesh.expired()) return model;

    model.mesh = mesh;
    model.indexCount = mesh->indices.size();
    enclose(model, *mesh);

    glBindVertexArray(model.layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, model.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh->indices).size_bytes(), mesh->indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, model.vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh->vertices).size_bytes(), mesh->vertices.data(), GL_STATIC_DRAW);
    gl::feedFloats(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    gl::feedFloats(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    gl::feedFloats(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    gl::feedFloats(3, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));

    // The vertex array records the shared buffer and not its contents, so `draw` can refill it.
    // Divisor 1 moves on once per instance and not per vertex.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
        gl::feedFloats(4 + i, 4, sizeof(Instance), i * sizeof(Vec4));
        glVertexAttribDivisor(4 + i, 1);
    }
    return model;
}

const gl::Texture& MeshPainter::textureOf(const SpriteRef& sprite) {
    auto found = patterns_.find(sprite.get());
    if (found == patterns_.end()) {
        found = patterns_.emplace(sprite.get(), Pattern{sprite, gl::Texture::repeating(sprite->pixels(1))}).first;
    }
    return found->second.texture;
}

void MeshPainter::setView(const Mat4& projection, const Lighting& lighting, Haze haze, const Sky& sky, Rect viewport) {
    // The sky is the parabola through its three colours, so that no crease shows at the middle one.
    const auto channels = [](Color color) { return Vec4{color.r, color.g, color.b, color.a}; };
    const Vec4 low = channels(sky.horizon), middle = channels(sky.middle), high = channels(sky.top);
    // Rows count from the bottom, like gl_FragCoord. A viewport from 0 to 1000 with horizonHeight
    // 0.4 puts the horizon at row 400, so row 700 has height 0.5 and rows below 400 take the
    // horizon's colour.
    const float horizon = viewport.min.y + viewport.size().y * sky.horizonHeight;

    for (const gl::Program* program : {&textured_, &plain_}) {
        program->use();
        program->set("projection", projection);
        program->set("toKey", Vec4(glm::normalize(lighting.keyDirection), 0));
        program->set("keyColor", lighting.key);
        program->set("toFill", Vec4(glm::normalize(lighting.fillDirection), 0));
        program->set("fillColor", lighting.fill);
        program->set("ambientColor", lighting.ambient);
        // The lower limit keeps an empty range from dividing by zero. From 10 to 30 the factor is
        // 1/20, so z = 20 is half hazed.
        program->set("hazeRange", Vec4(haze.start, 1 / std::max(haze.end - haze.start, 1e-3f), 0, 0));
        program->set("viewportRows", Vec4(viewport.centre().y, viewport.size().y / 2, 0, 0));
        program->set("skyRange", Vec4(horizon, 1 / std::max(viewport.max.y - horizon, 1.f), 0, 0));
        program->set("skyBase", low);
        // Slope and bend make the curve meet `middle` at height 0.5 and `high` at 1. For 0.2, 0.5
        // and 0.6 they are 0.8 and -0.4, and 0.2 + (0.8 - 0.4 * 0.5) * 0.5 is 0.5 again.
        program->set("skySlope", 4.f * middle - 3.f * low - high);
        program->set("skyBend", 2.f * (low + high) - 4.f * middle);
    }
}

void MeshPainter::draw(const Batch& batch, std::span<const Instance> instances) {
    if (batch.texture) {
        textured_.use();
        textured_.set("tilingAndOffset", batch.tilingAndOffset);
        batch.texture->bind();
    } else {
        plain_.use();
    }
    batch.seeThrough ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    // See-through batches write no depth, or they would hide what is drawn behind them later. The
    // mask stays as it is after the call, and clearing the depth buffer needs it on.
    glDepthMask(!batch.seeThrough);
    glEnable(GL_CULL_FACE);
    // Mirroring reverses the winding. The setting holds for the whole call, so a batch cannot mix
    // mirrored and plain instances.
    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);

    glBindVertexArray(batch.model->layout);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
    gl::drawTriangles(0, batch.model->indexCount, instances.size());
}

}  // namespace engine
