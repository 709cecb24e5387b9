#include "engine/render/renderer.h"

#include <optional>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/backend/world_pass.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

const Vec2 screenUnits{screen::width, screen::height};
/// How long the last scene's picture may stay, at most, while the next scene's pictures are being made.
constexpr int framesToHold = 30;

Renderer* current = nullptr;
std::vector<SpriteRef> expectedTextures;

Renderer& currentRenderer() {
    if (!current) throw std::runtime_error("Nothing can be captured: this run does not draw");
    return *current;
}

/// Where a picture goes: a framebuffer, and the part of it that the picture covers.
struct Destination {
    unsigned framebuffer;
    gl::Target::Format format;
    Size corner, size;
};

Destination wholeOf(const gl::Target& target) {
    return {target.framebuffer(), target.format(), {0, 0}, target.format().size};
}

/// Takes the canvases' quads, in screen units, and leaves out those that nobody would see.
class CanvasList final : public DrawList {
public:
    CanvasList(QuadBatch& quads, const Destination& destination) : quads_(quads), destination_(destination) {}
    ~CanvasList() { quads_.setClip(std::nullopt); }

    void paint() { paintCanvases(*this); }

    void add(const SpriteRef& sprite, const Quad& quad, Blend blend) override {
        Rect bounds{quad[0].position, quad[0].position};
        Quad3D placed;
        for (int i = 0; i < 4; ++i) {
            const auto& [position, uv, color] = quad[i];
            bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
            placed[i] = {{position, 0}, uv, color};
        }
        const Vec2 shown = overlap(bounds, clips_.back()).size();
        if (shown.x > 0 && shown.y > 0) quads_.add(sprite, placed, blend, destination_.size.y / screen::height);
    }

    void pushClip(Rect screenRect) override {
        clips_.push_back(overlap(screenRect, clips_.back()));
        applyClip();
    }

    void popClip() override {
        if (clips_.size() > 1) clips_.pop_back();
        applyClip();
    }

private:
    static Rect overlap(Rect a, Rect b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

    Vec2 toPixels(Vec2 point) const {
        return Vec2(destination_.corner) + (point / screenUnits + 0.5f) * Vec2(destination_.size);
    }

    void applyClip() {
        const Rect pixels{toPixels(clips_.back().min), toPixels(clips_.back().max)};
        quads_.setClip(clips_.size() > 1 ? std::optional(pixels) : std::nullopt);
    }

    QuadBatch& quads_;
    const Destination& destination_;
    std::vector<Rect> clips_{{screenUnits / -2.f, screenUnits / 2.f}};
};

}  // namespace

class Renderer::Passes {
public:
    bool drawFrame(Size windowPixels) {
        const Size size = glm::min(screen::pixels(), windowPixels);
        const Destination window{
            gl::windowFramebuffer, {windowPixels, windowHasAlpha_}, (windowPixels - size) / 2, size};
        // Not before a frame has drawn something, so that the window shows a picture at once.
        if (drawCalls_ > 0 && !std::exchange(isWarm_, true)) warmUp(window);

        // A new scene shows many pictures for the first time, more than a frame has time to make. The last scene's
        // picture stays in the window while they are made on other threads, and the new scene's first is whole.
        if (!scene_.empty() && scene_ != currentScene()) heldFrames_ = 0;
        if (heldFrames_ < framesToHold) {
            if (readyScreen(window) && ++heldFrames_ < framesToHold) {
                drawCalls_ = 0;
                return false;
            }
            heldFrames_ = framesToHold;
        }

        const long long callsBefore = gl::drawCalls();
        drawScreen(window);
        drawCalls_ = int(gl::drawCalls() - callsBefore);
        return true;
    }

    int drawCalls() const { return drawCalls_; }

    void drawScreen(const Destination& destination) {
        begin(destination);
        const Ref<Camera> camera = Camera::main();
        if (!camera || destination.size != destination.format.size) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        if (camera) drawWorld(*camera, destination);

        CanvasList(quads_, destination).paint();
        flushCanvases();
    }

    /// Asks for what `drawScreen` would show, and draws nothing. Returns whether pictures are still being made.
    bool readyScreen(const Destination& destination) {
        begin(destination);
        if (const Ref<Camera> camera = Camera::main()) {
            if (!world_) world_.emplace(quads_);
            world_->ready(*camera, {destination.corner, destination.corner + destination.size});
        }
        CanvasList(quads_, destination).paint();
        quads_.forget();
        return sheet_.takeFinishedPixels();
    }

    void drawCamera(const Camera& camera, const Destination& destination) {
        begin(destination);
        drawWorld(camera, destination);
    }

    bool windowHasAlpha() const { return windowHasAlpha_; }

private:
    void begin(const Destination& destination) {
        // One scene's pictures are rarely those of another.
        if (std::exchange(scene_, currentScene()) != currentScene()) sheet_.startAfresh();
        sheet_.prepare(screen::pixelsPerUnit());
        glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
        glViewport(destination.corner.x, destination.corner.y, destination.size.x, destination.size.y);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
    }

    /// Samples can only be resolved into the same place in a buffer of the same format, so the world's target has the
    /// shape of the whole destination.
    WorldPass& enterWorld(const Destination& destination) {
        const gl::Target::Format format{destination.format.size, destination.format.alpha, true};
        if (!worldTarget_ || worldTarget_->format() != format) worldTarget_.emplace(format);
        glBindFramebuffer(GL_FRAMEBUFFER, worldTarget_->framebuffer());
        glEnable(GL_DEPTH_TEST);
        if (!world_) world_.emplace(quads_);
        return *world_;
    }

    void resolveWorld(const Destination& destination) {
        worldTarget_->resolveInto(destination.framebuffer, destination.corner, destination.size);
    }

    void drawWorld(const Camera& camera, const Destination& destination) {
        enterWorld(destination).draw(camera, {destination.corner, destination.corner + destination.size});
        resolveWorld(destination);
    }

    void flushCanvases() {
        glDisable(GL_DEPTH_TEST);
        quads_.flush(glm::scale(Mat4{1}, Vec3{2.f / screenUnits, 1}));
    }

    /// Does at once, behind the loading screen, what would otherwise hold up a frame of play. It spoils the picture.
    void warmUp(const Destination& destination) {
        begin(destination);
        sheet_.reserve();
        if (!world_) world_.emplace(quads_);
        glReleaseShaderCompiler();  // That was the last shader, and the compiler holds several megabytes.
        enterWorld(destination).warmUp(expectedTextures);
        resolveWorld(destination);

        // As a dimmed backdrop is drawn.
        CanvasList(quads_, destination).add(nullptr, quadOf(Mat4{1}, {screenUnits / -2.f, screenUnits / 2.f}, {}), {});
        flushCanvases();
    }

    SpriteSheet sheet_;
    QuadBatch quads_{sheet_};
    std::optional<WorldPass> world_;
    std::optional<gl::Target> worldTarget_;
    bool windowHasAlpha_ = gl::windowHasAlpha();
    std::string scene_;  ///< The last one drawn.
    bool isWarm_ = false;
    int drawCalls_ = 0;
    int heldFrames_ = framesToHold;  ///< Since the scene changed.
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) { current = this; }

Renderer::~Renderer() {
    if (current == this) current = nullptr;
}

bool Renderer::drawFrame(Size windowPixels) {
    return windowPixels.x > 0 && windowPixels.y > 0 && passes_->drawFrame(windowPixels);
}

int Renderer::drawCalls() const { return passes_->drawCalls(); }

void expectTexture(SpriteRef texture) { expectedTextures.push_back(std::move(texture)); }

Bitmap captureScreen() {
    Renderer::Passes& passes = *currentRenderer().passes_;
    const gl::Target target({screen::pixels(), passes.windowHasAlpha()});
    passes.drawScreen(wholeOf(target));
    return target.read();
}

Bitmap captureCamera(const Camera& camera, Size size) {
    Renderer::Passes& passes = *currentRenderer().passes_;
    const gl::Target target({size});
    passes.drawCamera(camera, wholeOf(target));
    return target.read();
}

}  // namespace engine
