/*
 * Draws the fixed scenes that the game is compared with. ReferenceFrame clears its BareWindow,
 * draws the lit tower and then the overlays, and lets finish() resolve the samples and wait. The
 * GL objects are made in the constructors, so a window must be open before either class is built.
 */
#include "reference.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/shapes.h"

namespace bench {
namespace {

using namespace engine;

constexpr int tiles = 70, overlays = 3;
constexpr float tileHeight = 0.3f;

// The light direction has length 1, so the dot product runs from -1 to 1 and the brightness from
// 0.2 to 1.
constexpr std::string_view litVertexShader = R"(
uniform mat4 camera, place;
uniform vec4 color;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
out vec4 shade;
void main() {
    shade = vec4(color.rgb * (0.6 + 0.4 * dot(normalize(mat3(place) * normal), vec3(-0.48, 0.64, -0.6))), 1.0);
    gl_Position = camera * place * vec4(position, 1.0);
})";
constexpr std::string_view litFragmentShader = "in vec4 shade; out vec4 result; void main() { result = shade; }";

// Needs no vertex data: ids 0 to 3 give the corners (0,0), (0,1), (1,0) and (1,1), which are then
// stretched to -1 to 1, the whole viewport.
constexpr std::string_view overlayVertexShader = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID / 2, gl_VertexID % 2);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";
constexpr std::string_view overlayFragmentShader =
    "uniform sampler2D picture; in vec2 uv; out vec4 result; void main() { result = texture(picture, uv); }";

}  // namespace

BareWindow::BareWindow() : target_({screen::windowPixels(), gl::windowHasAlpha(), true}) {}

void BareWindow::clear() const {
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer());
    glViewport(0, 0, target_.format().size.x, target_.format().size.y);
    // glClear leaves the depth buffer alone while depth writes are off, and other drawing may have
    // turned them off.
    glDepthMask(GL_TRUE);
    glClearColor(0.2f, 0.2f, 0.4f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void BareWindow::finish() const {
    target_.resolveInto(gl::windowFramebuffer, {0, 0}, target_.format().size);
    // GL calls may return before their work is done. Without this wait, a timing would cover
    // little more than issuing them.
    glFinish();
}

ReferenceFrame::ReferenceFrame()
    : lit_(litVertexShader, litFragmentShader),
      overlay_(overlayVertexShader, overlayFragmentShader),
      picture_({256, 256}) {
    picture_.write({0, 0}, Bitmap::filled(picture_.size(), {1, 0.8f, 0.6f, 0.15f}));

    const Mesh box = shapes::box(Vec3{1});
    boxIndices_ = box.indices.size();
    // The vertex array comes first because it records the index buffer and the two attribute feeds
    // bound below; draw() then needs to bind only this one.
    glBindVertexArray(layout_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(box.indices).size_bytes(), box.indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, std::span(box.vertices).size_bytes(), box.vertices.data(), GL_STATIC_DRAW);
    gl::feedFloats(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    gl::feedFloats(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
}

void ReferenceFrame::draw() const {
    window_.clear();
    glBindVertexArray(layout_);
    drawTower();
    drawOverlays();
    window_.finish();
}

void ReferenceFrame::drawTower() const {
    // Set anew each time, since drawOverlays() leaves the depth test off and blending on.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    lit_.use();
    lit_.set("camera", glm::perspectiveLH_NO(glm::radians(60.f), screen::width / screen::height, 0.3f, 300.f) *
                           glm::lookAtLH(Vec3{0, 7, -13}, Vec3{0, 4, 0}, upAxis));

    const auto drawBox = [this](float y, float degrees, Vec3 size, Color color) {
        // Applied from right to left: the unit box is scaled, turned about its own axis and only
        // then raised.
        const Mat4 place = glm::rotate(glm::translate(Mat4{1}, upAxis * y), glm::radians(degrees), upAxis);
        lit_.set("place", glm::scale(place, size));
        lit_.set("color", color);
        gl::drawTriangles(0, boxIndices_);
    };
    for (int i = 0; i < tiles; ++i) {
        // Tile 0 is centred at 0.15 and tile 69 at 20.85, turned by 345 degrees, so the tiles
        // stack without gaps to a height of 21.
        drawBox((float(i) + 0.5f) * tileHeight, float(i) * 5, {2.4f, tileHeight, 2.4f}, {1, float(i % 2), 0.3f});
    }
    // One unit thick and centred at -0.5, so its top is at 0, where the lowest tile begins.
    drawBox(-0.5f, 0, {200, 1, 200}, {0.5f, 0.4f, 0.8f});
}

void ReferenceFrame::drawOverlays() const {
    // Without the depth test no overlay pixel is rejected, so each quad blends over the full
    // window.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    overlay_.use();
    picture_.bind();
    for (int i = 0; i < overlays; ++i) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace bench
