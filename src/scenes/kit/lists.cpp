/*
 * Makes scrolling lists, and fixed columns, rows and grids, from the same two layout helpers. A
 * list nests its content in a clipping viewport inside the scroll view, and the layout on the
 * content makes it grow in the scrolling direction. A thin mark lies beside the viewport, outside
 * the clipping, and reads the content's position every late frame, so nothing has to notify it.
 */
#include "scenes/kit/pieces.h"

namespace kit {
namespace {

using engine::LineLayout;
using engine::Object;

/// A thin mark along a list's edge that shows how much of it is in view. There is none while all of it is.
class ScrollMark : public engine::Component {
public:
    // The axis is an index into Vec2, 0 for x and 1 for y, which lets one calculation serve both
    // directions.
    ScrollMark(ObjectRef content, bool horizontal) : content_(std::move(content)), axis_(horizontal ? 0 : 1) {}

private:
    void onLateFrame() override {
        const engine::Rect view = content_->parent()->rect(), whole = content_->rect();
        const float length = whole.size()[axis_];
        // One unit of slack, so that a rounding difference does not bring up the mark.
        const bool isNeeded = length > view.size()[axis_] + 1;
        // Switches the image, not the object, so this component keeps running and can show the
        // mark again when the list grows.
        object().get<engine::Image>().setEnabled(isNeeded);
        if (!isNeeded) return;

        // Takes the content's lower or left edge in the viewport's terms, then the visible part as
        // fractions of the content. A view of 400 at the top of a content of 1000 gives 0.6 to 1,
        // which the 4% inset at both ends turns into anchors 0.592 and 0.96.
        const float start = content_->localPosition()[axis_] + whole.min[axis_];
        const float low = (view.min[axis_] - start) / length, high = (view.max[axis_] - start) / length;
        engine::Anchoring anchoring = object().anchoring();
        anchoring.anchorMin[axis_] = engine::lerp(0.04f, 0.96f, low);
        anchoring.anchorMax[axis_] = engine::lerp(0.04f, 0.96f, high);
        // Written only on a difference, so a list at rest leaves its mark untouched.
        if (anchoring != object().anchoring()) object().setAnchoring(anchoring);
    }

    ObjectRef content_;
    int axis_;
};

LineLayout& lineUp(Object& object, bool horizontal, float spacing) {
    auto& line = object.add<LineLayout>();
    line.direction = horizontal ? LineLayout::Direction::Row : LineLayout::Direction::Column;
    line.spacing = spacing;
    return line;
}

engine::LayoutGroup& arrange(Object& object, const ListSpec& look) {
    const engine::Padding padding{look.padding, look.padding, look.padding, look.padding};
    // A horizontal list is always a single row, even with a cell size; a vertical one without a
    // cell width is a column.
    if (look.horizontal || look.cell.x == 0) {
        LineLayout& line = lineUp(object, look.horizontal, look.spacing);
        line.padding = padding;
        return line;
    }
    auto& grid = object.add<engine::GridLayout>();
    grid.cellSize = look.cell;
    grid.spacing = Vec2{look.spacing};
    grid.padding = padding;
    return grid;
}

}  // namespace

engine::ScrollView& list(Node parent, std::string_view path, ListSpec look) {
    auto& view = make(parent, path, {look.at, look.size, look.from}).add<engine::ScrollView>();
    view.horizontal = look.horizontal;
    view.vertical = !look.horizontal;

    Object& viewport = make(view, "Viewport", {});
    viewport.add<engine::ClipRect>();
    // Content is stretched along the edge where reading starts, the top or the left, and grows
    // away from it.
    const engine::Anchoring hanging =
        look.horizontal ? engine::Anchoring{bottomLeft, topLeft, left} : engine::Anchoring{topLeft, topRight, top};
    view.content = Object::create("Content", viewport, hanging);
    auto& layout = arrange(*view.content, look);
    // Fits only the scrolling direction; the other measure comes from the viewport through the
    // anchoring.
    layout.fitWidth = view.horizontal;
    layout.fitHeight = view.vertical;

    // The zero is the mark's length, which ScrollMark governs through the anchors; 10 is its
    // thickness.
    const Place edge = look.horizontal ? Place{{0, 11}, {0, 10}, bottom} : Place{{-11, 0}, {10, 0}, right};
    auto& mark = plate(view, "ScrollMark",
                       {.at = edge.at, .size = edge.size, .color = Color::hex(0xD2A46C, 0.8f), .from = edge.from});
    mark.setEnabled(false);
    mark.object().add<ScrollMark>(view.content, look.horizontal);
    return view;
}

ObjectRef column(Node parent, std::string_view path, Place place, float spacing) {
    return lineUp(make(parent, path, place), false, spacing).object();
}

ObjectRef row(Node parent, std::string_view path, Place place, float spacing) {
    return lineUp(make(parent, path, place), true, spacing).object();
}

// Goes through arrange as list does, so leaving out the cell size gives a column or row instead.
ObjectRef grid(Node parent, std::string_view path, ListSpec look) {
    return arrange(make(parent, path, {look.at, look.size, look.from}), look).object();
}

}  // namespace kit
