/*
 * Paints the trees under the running canvases and works out where flat objects lie on the screen.
 * Painting goes down from each canvas, an object's own components before its children, and carries
 * opacity, clips and filters along. The geometry helpers read the world matrix, in screen units
 * with the origin at the centre of the screen.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

const Vec2 screenSize{screen::width, screen::height};

// Nested filters wrap one another, so a quad passes the innermost first and the outermost last. It
// holds plain references and must not outlive the list and filter it was given.
class FilteredList final : public DrawList {
public:
    FilteredList(DrawList& target, const PaintFilter& filter) : target_(target), filter_(filter) {}

    void add(const SpriteRef& sprite, const Quad& quad, Blend blend) override {
        Quad filtered = quad;
        filter_.filter(filtered);
        target_.add(sprite, filtered, blend);
    }
    void pushClip(Rect rect) override { target_.pushClip(rect); }
    void popClip() override { target_.popClip(); }

private:
    DrawList& target_;
    const PaintFilter& filter_;
};

void paintTree(const Object& object, DrawList& list, float opacity);

void paintContents(const Object& object, DrawList& list, float opacity) {
    const bool clips = runningOn<ClipRect>(object);
    if (clips) list.pushClip(screenRect(object));
    for (const auto& component : object.components()) {
        if (!component->isRunning()) continue;
        if (auto* paintable = dynamic_cast<Paintable*>(component.get())) {
            guarded([&] { paintable->paint(list, opacity); });
        }
    }
    for (int i = 0; i < object.childCount(); ++i) {
        const Object& child = object.child(i);
        // A running nested canvas is left out because canvasesInOrder lists it too, and it would
        // be drawn twice. Its own turn starts from opacity 1, outside the clips and filters of the
        // objects above it.
        if (child.isActive() && !runningOn<Canvas>(child)) paintTree(child, list, opacity);
    }
    if (clips) list.popClip();
}

void paintTree(const Object& object, DrawList& list, float opacity) {
    // Groups multiply down the tree: 0.5 inside 0.5 paints at 0.25. At zero the whole branch is
    // skipped.
    if (const auto* group = runningOn<FadeGroup>(object)) opacity *= group->alpha;
    if (opacity <= 0) return;

    if (const auto* filter = runningOn<PaintFilter>(object); filter && filter->isFiltering()) {
        FilteredList filtered(list, *filter);
        paintContents(object, filtered, opacity);
    } else {
        paintContents(object, list, opacity);
    }
}

// Rectangles that only share an edge do not touch: spans 0 to 10 and 10 to 20 fail at 10 > 10.
bool touches(Rect a, Rect b) {
    return a.min.x < b.max.x && a.max.x > b.min.x && a.min.y < b.max.y && a.max.y > b.min.y;
}

}  // namespace

ObjectRef Canvas::create(std::string name, int sortOrder) {
    ObjectRef root = Object::create(std::move(name), {}, {.size = screenSize});
    root->add<Canvas>().sortOrder = sortOrder;
    return root;
}

void Canvas::onWake() {
    if (!object().isFlat()) object().setSize(screenSize);
}

std::vector<Canvas*> canvasesInOrder() {
    auto canvases = findComponents<Canvas>();
    std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->isRunning(); });
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    return canvases;
}

void paintCanvases(DrawList& list) {
    for (const Canvas* canvas : canvasesInOrder()) paintTree(canvas->object(), list, 1);
}

Quad quadOf(const Mat4& place, Rect rect, Color color, Rect uv) {
    const Vec2 across = place[0], up = place[1], origin = place[3];
    const auto at = [&](float x, float y) { return origin + across * x + up * y; };
    return {{{at(rect.min.x, rect.min.y), uv.min, color},
             {at(rect.min.x, rect.max.y), {uv.min.x, uv.max.y}, color},
             {at(rect.max.x, rect.max.y), uv.max, color},
             {at(rect.max.x, rect.min.y), {uv.max.x, uv.min.y}, color}}};
}

// Undoes the object's axes and position: scaled by 2 at (100, 0), the screen point (120, 10)
// becomes (10, 5). Axes that span almost no area have no usable inverse, hence the empty answer.
std::optional<Vec2> pointIn(const Object& object, Vec2 screenPoint) {
    const Mat4& place = object.worldMatrix();
    const glm::mat2 axes{Vec2(place[0]), Vec2(place[1])};
    if (std::abs(glm::determinant(axes)) < 1e-8f) return std::nullopt;
    return glm::inverse(axes) * (screenPoint - Vec2(place[3]));
}

// A turned rectangle gets larger bounds: a square of 100 turned by 45 degrees gives about 141 each
// way.
Rect screenRect(const Object& object) {
    const Quad corners = quadOf(object.worldMatrix(), object.rect(), {});
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex2D& corner : corners) {
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    }
    return bounds;
}

bool isVisible(const Object& object) {
    if (!object.isActiveInTree()) return false;
    const Ref<Canvas> canvas = object.componentInParents<Canvas>();
    if (!canvas) return true;

    const Rect bounds = screenRect(object);
    // Which point goes to pointIn does not matter here, only whether the axes can be inverted.
    if (!canvas->isRunning() || !pointIn(object, {}) || !touches(bounds, {screenSize / -2.f, screenSize / 2.f})) {
        return false;
    }
    for (const Object* above = &object; above; above = above->parent().get()) {
        if (const auto* group = runningOn<FadeGroup>(*above); group && group->alpha <= 0) return false;
        if (runningOn<ClipRect>(*above) && !touches(bounds, screenRect(*above))) return false;
    }
    return true;
}

}  // namespace engine
