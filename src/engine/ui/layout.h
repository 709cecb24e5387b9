#pragma once

#include "engine/scene/object.h"
#include "engine/ui/text_layout.h"

namespace engine {

/// Places or sizes flat objects once a frame, after the late updates, inner ones first.
class Layout : public Component {
public:
    /// Whether the object takes the width or the height of what it holds.
    bool fitWidth = false, fitHeight = false;

    virtual void arrange() = 0;

protected:
    void fitTo(Vec2 contentSize);
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    Vec2 total() const { return {left + right, top + bottom}; }
};

/// Places its object's active children, which keep their own sizes.
class LayoutGroup : public Layout {
public:
    Padding padding;
    /// Where the children go when there is room to spare.
    Align horizontal = Align::Centre, vertical = Align::Centre;

protected:
    /// Fits the object to a block of that size, and returns where the block goes.
    Rect placeBlock(Vec2 size);
};

/// A row from the left, or a column from the top. A child that is stretched across it fills it that way.
class LineLayout : public LayoutGroup {
public:
    enum class Direction { Row, Column };

    Direction direction = Direction::Column;
    float spacing = 0;

    void arrange() override;
};

/// Rows of equal cells, from the top left. Each child gets the cell's size.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100}, spacing{0};
    int columns = 0;  ///< 0 for as many as fit.

    void arrange() override;
};

/// Sizes its object to the Text on it. A new one fits the height.
class TextFitter : public Layout {
public:
    TextFitter() { fitHeight = true; }

    void arrange() override;
};

/// Runs the layouts on and under the object now, for code that needs the result before the frame is over.
void layOut(Object& root);
/// Runs every running layout. Called by the frame loop.
void layOutAll();

}  // namespace engine
