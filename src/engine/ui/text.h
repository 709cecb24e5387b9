#pragma once

#include <string>
#include <utility>

#include "engine/ui/image.h"
#include "engine/ui/text_layout.h"

namespace engine {

/// Inherit it beside Component, on an object with a Text, to move that text's letters before they are drawn.
class MeshEffect {
public:
    virtual void modifyMesh(std::span<Letter> letters) = 0;

protected:
    ~MeshEffect() = default;
};

/// Text in its object's rectangle. Changing it costs nothing until it is drawn or measured.
class Text : public Graphic {
public:
    TextStyle style;
    TextDecoration decoration;

    const std::string& text() const { return text_; }
    void setText(std::string text);

    /// As set in the rectangle now. Tells whether the text overflows or lacks a glyph.
    const TextLayout& layout() const;
    /// The layout's letters as the object's running mesh effects leave them.
    std::vector<Letter> mesh() const;

    void paint(DrawList& list, float opacity) override;

private:
    std::string text_;
    mutable TextLayout layout_;
    mutable std::optional<std::pair<TextStyle, Rect>> laidOutFor_;
};

}  // namespace engine
