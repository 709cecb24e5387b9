#include "engine/render/renderer.h"

#include <algorithm>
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

/// A plain colour at least this opaque over the whole screen leaves so little of the world to be seen that a jagged
/// edge is no more than a quarter of its contrast away from a smooth one. Smoothing costs a software renderer a third
/// of such a frame.
constexpr float dimThatHidesEdges = 0.75f;

/// Depth is half the memory of a world's target, and 16 bits of it take half as much as 24. They are enough for the
/// cameras that Camera describes.
constexpr int worldDepthBits = 16;

/// Takes the canvases' quads, in screen units, and leaves out those that nobody would see. They are painted before the
/// world is drawn, so that it knows whether they dim it, and drawn after.
class CanvasList final : public DrawList {
public:
    CanvasList(QuadBatch& quads, const Destination& destination) : quads_(quads), destination_(destination) {}

    void paint() { paintCanvases(*this); }

    /// Whether one quad lays an even colour, opaque enough, over the whole screen.
    bool dimsTheWorld() const { return dimsTheWorld_; }

    /// Hands what was painted to the quad batch.
    void draw() {
        for (const Item& item : items_) {
            quads_.setClip(item.clip);
            quads_.add(item.sprite, item.quad, item.blend, destination_.size.y / screen::height);
        }
        quads_.setClip(std::nullopt);
        items_.clear();
    }

    void add(const SpriteRef& sprite, const Quad& quad, Blend blend) override {
        Rect bounds{quad[0].position, quad[0].position};
        Quad3D placed;
        float leastAlpha = 1;
        for (int i = 0; i < 4; ++i) {
            const auto& [position, uv, color] = quad[i];
            bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
            placed[i] = {{position, 0}, uv, color};
            leastAlpha = std::min(leastAlpha, color.a);
        }
        const Vec2 shown = overlap(bounds, clips_.back()).size();
        if (shown.x <= 0 || shown.y <= 0) return;
        items_.push_back({sprite, placed, blend, clipPixels()});

        const Rect whole = clips_.front();
        dimsTheWorld_ |= !sprite && blend == Blend::Normal && clips_.size() == 1 && leastAlpha >= dimThatHidesEdges &&
                         isUpright(quad, bounds) && glm::all(glm::lessThanEqual(bounds.min, whole.min)) &&
                         glm::all(glm::greaterThanEqual(bounds.max, whole.max));
    }

    void pushClip(Rect screenRect) override { clips_.push_back(overlap(screenRect, clips_.back())); }

    void popClip() override {
        if (clips_.size() > 1) clips_.pop_back();
    }

private:
    struct Item {
        SpriteRef sprite;
        Quad3D quad;
        Blend blend;
        std::optional<Rect> clip;
    };

    static Rect overlap(Rect a, Rect b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

    /// Whether the quad fills the box around it.
    static bool isUpright(const Quad& quad, Rect bounds) {
        const auto onTheBox = [&](const Vertex2D& corner) {
            const Vec2 at = corner.position;
            return (at.x == bounds.min.x || at.x == bounds.max.x) && (at.y == bounds.min.y || at.y == bounds.max.y);
        };
        return std::ranges::all_of(quad, onTheBox) && glm::all(glm::notEqual(quad[0].position, quad[2].position));
    }

    Vec2 toPixels(Vec2 point) const {
        return Vec2(destination_.corner) + (point / screenUnits + 0.5f) * Vec2(destination_.size);
    }

    std::optional<Rect> clipPixels() const {
        if (clips_.size() == 1) return std::nullopt;
        return Rect{toPixels(clips_.back().min), toPixels(clips_.back().max)};
    }

    QuadBatch& quads_;
    const Destination& destination_;
    std::vector<Rect> clips_{{screenUnits / -2.f, screenUnits / 2.f}};
    std::vector<Item> items_;
    bool dimsTheWorld_ = false;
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
        CanvasList canvases(quads_, destination);
        canvases.paint();
        const Ref<Camera> camera = Camera::main();
        if (!camera || destination.size != destination.format.size) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        if (camera) drawWorld(*camera, destination, canvases.dimsTheWorld());

        canvases.draw();
        flushCanvases();
    }

    /// Asks for what `drawScreen` would show, and draws nothing. Returns whether pictures are still being made.
    bool readyScreen(const Destination& destination) {
        begin(destination);
        if (const Ref<Camera> camera = Camera::main()) {
            if (!world_) world_.emplace(quads_);
            world_->ready(*camera, {destination.corner, destination.corner + destination.size});
        }
        CanvasList canvases(quads_, destination);
        canvases.paint();
        canvases.draw();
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
    /// shape of the whole destination. A dimmed world has a target of its own, without samples, beside the smooth one:
    /// making either again would hold up a frame.
    WorldPass& enterWorld(const Destination& destination, bool isDimmed = false) {
        std::optional<gl::Target>& target = isDimmed ? dimmedTarget_ : worldTarget_;
        const gl::Target::Format format{destination.format.size, destination.format.alpha, true, isDimmed,
                                        worldDepthBits};
        if (!target || target->format() != format) target.emplace(format);
        glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer());
        glEnable(GL_DEPTH_TEST);
        if (!world_) world_.emplace(quads_);
        return *world_;
    }

    void resolveWorld(const Destination& destination, bool isDimmed = false) {
        (isDimmed ? dimmedTarget_ : worldTarget_)
            ->resolveInto(destination.framebuffer, destination.corner, destination.size);
    }

    void drawWorld(const Camera& camera, const Destination& destination, bool isDimmed = false) {
        enterWorld(destination, isDimmed).draw(camera, {destination.corner, destination.corner + destination.size});
        resolveWorld(destination, isDimmed);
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
        // A driver makes other code for a target without samples, and for copying from it.
        for (bool isDimmed : {true, false}) {
            enterWorld(destination, isDimmed).warmUp(expectedTextures);
            resolveWorld(destination, isDimmed);
        }

        // As a dimmed backdrop is drawn.
        CanvasList backdrop(quads_, destination);
        backdrop.add(nullptr, quadOf(Mat4{1}, {screenUnits / -2.f, screenUnits / 2.f}, {}), {});
        backdrop.draw();
        flushCanvases();
    }

    SpriteSheet sheet_;
    QuadBatch quads_{sheet_};
    std::optional<WorldPass> world_;
    std::optional<gl::Target> worldTarget_, dimmedTarget_;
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
