/*
 * Sizes objects to their contents and places children in them. A group's arrange adds up the sizes
 * of its children, has placeBlock fit the object and return the rectangle for them, and then lets
 * put anchor them there. Outer layouts read sizes that inner ones set, so the inner ones have to
 * run first: layOut ensures that by recursion, layOutAll by sorting on depth.
 */
#include "engine/ui/layout.h"

#include <ranges>

#include "engine/scene/scene.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

std::vector<Object*> activeChildren(const Object& parent) {
    std::vector<Object*> children;
    for (int i = 0; i < parent.childCount(); ++i) {
        if (parent.child(i).isActive()) children.push_back(&parent.child(i));
    }
    return children;
}

bool spans(const Object& child, int axis) {
    return child.anchoring().anchorMin[axis] != child.anchoring().anchorMax[axis];
}

/// Hangs the child from its parent's top left corner, which stays put when a list grows, unless it is to go on spanning
/// the parent along an axis. A child that is in its place already is left alone, so a still layout moves nothing.
void put(Object& child, Vec2 topLeft, Vec2 size, std::optional<int> spannedAxis = {}) {
    const Rect parent = child.parent()->rect();
    const Vec2 corner{0, 1};
    Anchoring wanted{corner, corner, child.anchoring().pivot};
    if (spannedAxis) {
        wanted.anchorMin[*spannedAxis] = 0;
        wanted.anchorMax[*spannedAxis] = 1;
    }
    // The point of the parent that an anchored position is measured from: the anchors' common
    // point or, along a spanned axis, the pivot's share of the way between them.
    const Vec2 anchor = parent.min + parent.size() * glm::mix(wanted.anchorMin, wanted.anchorMax, wanted.pivot);
    // The first two terms give the pivot's place. A child of 40 by 20 with a central pivot and its
    // top left at (10, 90) has it at (30, 80).
    wanted.position = topLeft + (wanted.pivot - corner) * size - anchor;
    // Along a spanned axis the size is the difference from the parent, so 180 in a parent of 200
    // is stored as -20.
    wanted.size = size - parent.size() * (wanted.anchorMax - wanted.anchorMin);
    if (child.anchoring() != wanted) child.setAnchoring(wanted);
}

/// A child's size as it was given. Its rectangle's size may differ from that by a rounding.
Vec2 sizeOf(const Object& child) {
    const Anchoring anchoring = child.anchoring();
    return anchoring.anchorMin == anchoring.anchorMax ? anchoring.size : child.size();
}

int depthOf(const Layout* layout) {
    int depth = 0;
    for (ObjectRef above = layout->object().parent(); above; above = above->parent()) ++depth;
    return depth;
}

}  // namespace

void Layout::fitTo(Vec2 contentSize) {
    const Vec2 size = sizeOf(object());
    const Vec2 wanted{fitWidth ? contentSize.x : size.x, fitHeight ? contentSize.y : size.y};
    // An axis that is not fitted contributes no distance, and the tolerance keeps rounding from
    // resizing the object again and again.
    if (glm::distance(wanted, size) > 0.01f) object().setSize(wanted);
}

Rect LayoutGroup::placeBlock(Vec2 size) {
    const Vec2 padded = size + padding.total();
    fitTo(padded);
    // Read after fitTo, which may have changed it. Spare room goes negative when the block is too
    // large, and the block then sticks out according to the alignment.
    const Rect rect = object().rect();
    const Vec2 spare = rect.size() - padded;
    const float left = rect.min.x + padding.left + spare.x * fractionOf(horizontal);
    const float top = rect.max.y - padding.top - spare.y * fractionOf(vertical);
    return {{left, top - size.y}, {left + size.x, top}};
}

void LineLayout::arrange() {
    const auto children = activeChildren(object());
    const int along = direction == Direction::Row ? 0 : 1, across = 1 - along;

    std::vector<Vec2> sizes;
    Vec2 total{0};
    for (const Object* child : children) {
        Vec2& size = sizes.emplace_back(sizeOf(*child));
        // The reference changes the stored size too, so the placing loop below sees the stretched
        // one.
        if (spans(*child, across)) size[across] = (object().size() - padding.total())[across];
        total[along] += size[along] + (sizes.size() > 1 ? spacing : 0);
        total[across] = std::max(total[across], size[across]);
    }

    const Rect block = placeBlock(total);
    const Vec2 alignment{fractionOf(horizontal), fractionOf(vertical)};
    Vec2 fromCorner{0};
    for (std::size_t i = 0; i < children.size(); ++i) {
        // In a row 50 high, a child of 30 with a fraction of 0.5 starts 10 below the top.
        fromCorner[across] = (total - sizes[i])[across] * alignment[across];
        // Passing the spanned axis keeps the child's anchors apart, so that spans still recognises
        // it on the next run.
        put(*children[i], {block.min.x + fromCorner.x, block.max.y - fromCorner.y}, sizes[i],
            spans(*children[i], across) ? std::optional(across) : std::nullopt);
        fromCorner[along] += sizes[i][along] + spacing;
    }
}

void GridLayout::arrange() {
    const auto children = activeChildren(object());
    const Vec2 pitch = cellSize + spacing;
    // One extra spacing is added because n cells have n - 1 gaps. An inner width of 320 with cells
    // of 100 and a spacing of 10 gives 330 / 110, or 3 columns; the small addition below keeps
    // rounding from making that 2.
    const float room = object().size().x - padding.total().x + spacing.x;
    const int perRow = columns > 0 ? columns : std::max(int(room / pitch.x + 0.001f), 1);
    const int count = int(children.size()), rows = (count + perRow - 1) / perRow;

    // Without children the product is 0 and taking off the spacing would go negative, hence the
    // maximum with 0.
    const Rect block = placeBlock(glm::max(Vec2(std::min(perRow, count), rows) * pitch - spacing, 0.f));
    for (int i = 0; i < count; ++i) {
        // With 3 per row, child 4 goes to column 1 of row 1, and the minus leads down because y
        // points up.
        put(*children[i], Vec2{block.min.x, block.max.y} + Vec2(i % perRow, -(i / perRow)) * pitch, cellSize);
    }
}

void TextFitter::arrange() {
    Text& text = object().get<Text>();
    // What follows the text's size cannot also limit it.
    if (fitWidth) text.style.wrap = false;
    text.style.minSize = 0;
    fitTo(text.layout().size);
}

void layOut(Object& root) {
    for (Object* child : activeChildren(root)) layOut(*child);
    for (const auto& component : root.components()) {
        auto* layout = dynamic_cast<Layout*>(component.get());
        if (layout && layout->isEnabled()) layout->arrange();
    }
}

void layOutAll() {
    std::vector<std::pair<int, Layout*>> layouts;
    for (Layout* layout : findComponents<Layout>()) {
        if (layout->isRunning()) layouts.emplace_back(depthOf(layout), layout);
    }
    // Stable, so layouts at the same depth keep the order in which they were found.
    std::ranges::stable_sort(layouts, std::greater{}, &std::pair<int, Layout*>::first);
    for (const auto& entry : layouts) guarded([&] { entry.second->arrange(); });
}

}  // namespace engine
