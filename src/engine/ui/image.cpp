#include "engine/ui/image.h"

#include <numbers>

#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// Draws pieces of one image.
struct Brush {
    DrawList& list;
    const Image& image;
    const Mat4& place;
    Color color;

    void plain(Rect rect, Rect uv) const { list.add(image.sprite, quadOf(place, rect, color, uv), image.blend); }

    /// The corners are sized for the whole rectangle, so that they stay the same while a bar fills. A bar too short for
    /// both shows their outer parts, and so still fits the round end of its track.
    void sliced(Rect rect, Vec2 wholeSize) const {
        const Vec4 border = image.sprite->border();
        Vec2 low{border.x, border.y}, high{border.z, border.w};
        const Vec2 both = glm::max(low + high, 0.001f), room = wholeSize / both;
        const float scale = std::min({image.borderScale, room.x, room.y});
        const Vec2 shown = glm::min(rect.size() / glm::max(both * scale, 0.001f), 1.f);
        low *= shown;
        high *= shown;

        const Vec2 at[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
        const Vec2 uv[] = {Vec2{0}, low / image.sprite->size(), 1.f - high / image.sprite->size(), Vec2{1}};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                if (at[x].x >= at[x + 1].x || at[y].y >= at[y + 1].y) continue;
                plain({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                      {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
            }
        }
    }

    /// A fan of triangles, one for each eighth of the turn, since within an eighth the rim is straight.
    void radial(Rect rect, float fill) const {
        const auto vertex = [&](Vec2 uv) {
            return Vertex2D{place * Vec4(rect.min + rect.size() * uv, 0, 1), uv, color};
        };
        const auto rim = [&](float turn) {
            const float angle = turn * 2 * std::numbers::pi_v<float>;
            const Vec2 direction{std::sin(angle), std::cos(angle)};
            return vertex(0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
        };
        const Vertex2D hub = vertex(Vec2{0.5f});
        const float solid = fill < 1 ? std::max(fill - 0.003f, 0.f) : 1;
        for (float turn = 0; turn < solid; turn += 0.125f) {
            list.add(image.sprite, {hub, rim(turn), rim(std::min(turn + 0.125f, solid)), hub}, image.blend);
        }
        if (fill >= 1) return;

        // The canvas is not multisampled, so a sliver that fades out smooths the moving edge.
        Vertex2D faded = rim(fill), fadedHub = hub;
        faded.color.a = fadedHub.color.a = 0;
        list.add(image.sprite, {fadedHub, rim(solid), faded, fadedHub}, image.blend);
    }
};

Rect fittedInto(Rect rect, Vec2 shape) {
    const Vec2 room = rect.size() / shape, half = shape * std::min(room.x, room.y) / 2.f;
    return {rect.centre() - half, rect.centre() + half};
}

}  // namespace

void Image::paint(DrawList& list, float opacity) {
    const Brush brush{list, *this, object().worldMatrix(), color.withAlpha(color.a * opacity)};
    if ((!sprite && !solid) || fill_ <= 0 || brush.color.a <= 0) return;

    const Rect whole = sprite && keepAspect ? fittedInto(object().rect(), sprite->size()) : object().rect();
    if (fillMethod == FillMethod::Radial) return brush.radial(whole, fill_);

    const Vec2 part = fillMethod == FillMethod::Horizontal ? Vec2{fill_, 1} : Vec2{1, fill_};
    const Rect filled{whole.min, whole.min + whole.size() * part};
    if (sprite && !keepAspect && sprite->border() != Vec4{0}) {
        brush.sliced(filled, whole.size());
    } else {
        brush.plain(filled, {Vec2{0}, part});
    }
}

}  // namespace engine
