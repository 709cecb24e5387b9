/*
 * Turns quads into vertices and into runs, where a run is a row of quads that share a texture and
 * a clip and is drawn with one call. add asks the sheet for the sprite's region and stores texels
 * and premultiplied colours; flush waits for the sheet's pixels, uploads, draws the runs in the
 * order they were added and empties both lists. Runs hold bare pointers to textures, so the sheet
 * must not be prepared or started afresh between add and flush.
 */
#include "engine/render/backend/quad_batch.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr std::string_view vertexShader = R"(
uniform mat4 toClipSpace;
uniform vec4 textureSize;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
out vec2 uv;
out vec4 tint;

void main() {
    uv = texel / textureSize.xy;
    tint = color;
    gl_Position = toClipSpace * vec4(position, 1.0);
})";

constexpr std::string_view fragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;

void main() { result = texture(picture, uv) * tint; })";

constexpr std::string_view plainFragmentShader = "in vec4 tint; out vec4 result; void main() { result = tint; }";

/// Without a graphics card, looking up the sheet is most of what a pixel costs. From this many pixels on, a quad of
/// plain colour is worth a call of its own that skips it.
constexpr float widePlainQuad = 256 * 256;

// Half the cross product of the diagonals: 2 by 3 units has diagonals (2, 3) and (2, -3), whose
// product has length 12, so the area is 6.
float areaOf(const Quad3D& quad) {
    return glm::length(glm::cross(quad[2].position - quad[0].position, quad[3].position - quad[1].position)) / 2;
}

/// How long the whole sprite would be along its u and its v, in the units of the quad that shows a part of it.
Vec2 wholeSize(const Quad3D& quad) {
    // Solves the two diagonals for the edges that a full unit of u and of v would make. A quad 10
    // wide and 20 high that shows u from 0 to 0.5 and all of v gives 20 by 20.
    const Vec3 edgeA = quad[2].position - quad[0].position, edgeB = quad[3].position - quad[1].position;
    const Vec2 uvA = quad[2].uv - quad[0].uv, uvB = quad[3].uv - quad[1].uv;
    const float area = std::abs(uvA.x * uvB.y - uvA.y * uvB.x);
    if (area < 1e-9f) return Vec2{0};
    return Vec2{glm::length(edgeA * uvB.y - edgeB * uvA.y), glm::length(edgeB * uvA.x - edgeA * uvB.x)} / area;
}

/// The part of a quad that a picture with empty corners can cover, when the quad shows the whole of it in one colour:
/// three quads, from the bottom up. The middle one has no height when the corners meet.
std::optional<std::array<Quad3D, 3>> octagonWithin(const Quad3D& quad, float cut) {
    std::array<std::array<Vec3, 2>, 2> corners;  // By u, then v.
    int found = 0;
    for (const auto& [position, uv, color] : quad) {
        const bool isCorner = (uv.x == 0 || uv.x == 1) && (uv.y == 0 || uv.y == 1);
        if (!isCorner || color != quad[0].color) return std::nullopt;
        corners[int(uv.x)][int(uv.y)] = position;
        // One bit for each corner, so (1, 0) sets bit 2. A quad that names a corner twice leaves a
        // bit unset and is drawn whole.
        found |= 1 << int(uv.x * 2 + uv.y);
    }
    if (found != 0b1111) return std::nullopt;

    const auto corner = [&](Vec2 uv) {
        const Vec3 below = glm::mix(corners[0][0], corners[1][0], uv.x);
        const Vec3 above = glm::mix(corners[0][1], corners[1][1], uv.x);
        return Vertex3D{glm::mix(below, above, uv.y), uv, quad[0].color};
    };
    // With a cut of 0.25 the quads end at v 0.25, 0.75 and 1, and the four triangles left out make
    // up 2 * 0.25 * 0.25, an eighth of the whole.
    return std::array<Quad3D, 3>{{
        {corner({cut, 0}), corner({0, cut}), corner({1, cut}), corner({1 - cut, 0})},
        {corner({0, cut}), corner({0, 1 - cut}), corner({1, 1 - cut}), corner({1, cut})},
        {corner({0, 1 - cut}), corner({cut, 1}), corner({1 - cut, 1}), corner({1, 1 - cut})},
    }};
}

// Additive colours differ from normal ones only in their alpha of 0, so quads of both kinds can
// share a run.
std::array<std::uint8_t, 4> premultiplied(Color color, DrawList::Blend blend) {
    const float alpha = std::min(color.a, 1.f);
    const auto channel = [alpha](float value) { return toByte(std::clamp(value, 0.f, 1.f) * alpha); };
    return {channel(color.r), channel(color.g), channel(color.b),
            toByte(blend == DrawList::Blend::Additive ? 0 : alpha)};
}

void applyClip(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    // Both edges are rounded before the size is taken, so clips that meet at 10.4 both meet at 10.
    // A clip turned inside out becomes empty, since glScissor rejects negative sizes.
    const Size low = glm::round(clip->min), size = glm::max(Size(glm::round(clip->max)) - low, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, size.x, size.y);
}

}  // namespace

QuadBatch::QuadBatch(SpriteSheet& sheet)
    : sheet_(sheet), textured_(vertexShader, fragmentShader), plain_(vertexShader, plainFragmentShader) {
    // The layout remembers the index buffer and the attributes, but not GL_ARRAY_BUFFER, which
    // upload has to bind again.
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    gl::feedFloats(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    gl::feedFloats(1, 2, sizeof(Vertex), offsetof(Vertex, texel));
    glEnableVertexAttribArray(2);
    const auto* colorOffset = reinterpret_cast<const void*>(offsetof(Vertex, color));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), colorOffset);
}

void QuadBatch::add(const SpriteRef& sprite, const Quad3D& quad, DrawList::Blend blend, float pixelsPerUnit) {
    if (std::ranges::all_of(quad, [](const Vertex3D& corner) { return corner.color.a <= 0; })) return;
    const SpriteSheet::Region region =
        !sprite ? sheet_.blank()
                : sheet_.regionOf(sprite, sprite->isVector() ? wholeSize(quad) * pixelsPerUnit : Vec2{});
    if (!region.texture) return;

    const bool isWideAndPlain = !sprite && areaOf(quad) * pixelsPerUnit * pixelsPerUnit >= widePlainQuad;
    const gl::Texture* texture = isWideAndPlain ? nullptr : region.texture;
    // Only the last run takes new quads, which keeps the drawing order: textures A, B, A make
    // three runs.
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().clip != clip_) {
        runs_.push_back({texture, clip_, vertices_.size() / 4, 0});
    }
    const auto put = [&](const Quad3D& part) {
        ++runs_.back().quads;
        for (const auto& [position, uv, color] : part) {
            // Without the clamp, a uv beyond 0 to 1 would reach the neighbours on the sheet.
            const Vec2 texel = region.origin + region.span * glm::clamp(uv, 0.f, 1.f);
            vertices_.push_back({position, texel, premultiplied(color, blend)});
        }
    };
    // Blended pixels are the costliest of all, even where they add nothing.
    const auto octagon =
        sprite && sprite->emptyCorners() > 0 ? octagonWithin(quad, sprite->emptyCorners()) : std::nullopt;
    if (!octagon) return put(quad);
    for (const Quad3D& part : *octagon) put(part);
}

void QuadBatch::flush(const Mat4& toClipSpace) {
    if (runs_.empty()) return;
    // Regions are handed out before their pixels exist, so those must be put in before the first
    // call.
    sheet_.awaitPixels();
    upload();
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);

    for (const Run& run : runs_) {
        const gl::Program& program = run.texture ? textured_ : plain_;
        program.use();
        program.set("toClipSpace", toClipSpace);
        if (run.texture) {
            run.texture->bind();
            program.set("textureSize", Vec4(run.texture->size(), 0, 0));
        }
        applyClip(run.clip);
        gl::drawTriangles(run.firstQuad * 6, run.quads * 6);
    }
    // The scissor also limits glClear, so leaving it on would clip the next clearing of the
    // target.
    applyClip(std::nullopt);
    forget();
}

void QuadBatch::forget() {
    vertices_.clear();
    runs_.clear();
}

void QuadBatch::upload() {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
    if (vertices_.size() / 4 <= indexedQuads_) return;

    // Indices depend only on a quad's number, so they are rewritten only when there are too few,
    // and then for twice the need: 400 vertices are 100 quads and get indices for 200.
    indexedQuads_ = vertices_.size() / 2;
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < indexedQuads_; ++quad) {
        for (GLuint corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

}  // namespace engine
