/*
 * Turns paths into bands of quads that face the camera. A line takes its path from fixed points,
 * and a trail from marks that it records late in each frame and drops as they age. Both measure
 * how far along each knot lies, from 0 to 1, and leave the widths, colours and quads to
 * `drawThrough`.
 */
#include "engine/render/lines.h"

#include <algorithm>

#include "engine/platform/clock.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// A trail needs no more bends than this gives it, however fast the frames come.
constexpr double secondsBetweenMarks = 0.03;
constexpr float shortestPiece = 1e-4f;

const SpriteRef& softBand() {
    static const SpriteRef band = [] {
        Bitmap bitmap = Bitmap::filled({1, 6}, {});
        for (int y : {0, 5}) bitmap.set(0, y, Color{}.withAlpha(0));
        return Sprite::fromBitmap("soft band", std::move(bitmap), {1, 6});
    }();
    return band;
}

}  // namespace

void Ribbon::drawThrough(std::vector<Knot> path, WorldList& list) const {
    // Knots that nearly coincide give no usable heading, so they are merged before the neighbours
    // are compared.
    const auto repeats = std::ranges::unique(
        path, [](const Knot& a, const Knot& b) { return glm::distance(a.position, b.position) < shortestPiece; });
    path.erase(repeats.begin(), repeats.end());
    if (path.size() < 2) return;

    const Vec3 view = list.facing() * forwardAxis;
    Vec3 side = list.facing() * upAxis;
    Vertex3D lastLow{}, lastHigh{};
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto [position, along] = path[i];
        // Taken from the knot before to the knot after, so that the two pieces meeting at a bend
        // share one edge and leave no gap. The ends have one neighbour and use that.
        const Vec3 heading = path[std::min(i + 1, path.size() - 1)].position - path[i ? i - 1 : 0].position;
        const Vec3 across = glm::cross(view, heading);
        // Where the path runs straight along the view, the cross product vanishes and the last
        // side is kept.
        if (glm::length(across) > 1e-6f) side = glm::normalize(across);

        const Vec3 half = side * (lerp(startWidth, endWidth, along) / 2);
        const Color color = colorGradient.evaluate(along);
        const Vertex3D low{position - half, {along, 0}, color}, high{position + half, {along, 1}, color};
        if (i > 0) list.add(sprite ? sprite : softBand(), {lastLow, lastHigh, high, low}, blend);
        lastLow = low;
        lastHigh = high;
    }
}

void LineRenderer::draw(WorldList& list) {
    std::vector<Knot> path;
    float length = 0;
    for (Vec3 point : points) {
        const Vec3 position = object().toWorld(point);
        if (!path.empty()) length += glm::distance(path.back().position, position);
        path.push_back({position, length});
    }
    // Guards the division below. Points at distances 0, 1 and 4 along the path become 0, 0.25 and
    // 1.
    if (length <= 0) return;
    for (Knot& knot : path) knot.along /= length;
    drawThrough(std::move(path), list);
}

void TrailRenderer::onLateFrame() {
    const double now = clock::playTime();
    if (!marks_.empty() && now - marks_.back().time < secondsBetweenMarks) return;
    marks_.push_back({object().position(), now});
    // One mark beyond the trail's end stays, so that the end can glide away from it.
    while (marks_.size() > 1 && now - marks_[1].time >= time) marks_.erase(marks_.begin());
}

void TrailRenderer::draw(WorldList& list) {
    const double now = clock::playTime();
    // A young trail spans only the time since its oldest mark, so its colours and widths still run
    // over their full range.
    const float span = marks_.empty() ? 0 : std::min(float(now - marks_.front().time), time);
    if (span <= 0) return;

    // Starting at the object itself keeps the head attached between marks.
    std::vector<Knot> path{{object().position(), 0}};
    for (auto mark = marks_.rbegin(); mark != marks_.rend() && path.back().along < 1; ++mark) {
        const Knot last = path.back();
        const float along = float(now - mark->time) / span;
        // Cuts the last piece where the trail ends. If `last.along` is 0.96 and the next mark lies
        // at 1.08, reach is 0.04 / 0.12, a third of the way. The loop's condition keeps
        // `last.along` below 1, so the divisor is positive.
        const float reach = along > 1 ? (1 - last.along) / (along - last.along) : 1;
        path.push_back({lerp(last.position, mark->position, reach), std::min(along, 1.f)});
    }
    drawThrough(std::move(path), list);
}

}  // namespace engine
