#include "engine/ui/text.h"

#include "engine/platform/screen.h"

namespace engine {

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    laidOutFor_.reset();
}

const TextLayout& Text::layout() const {
    if (const std::pair now{style, object().rect()}; laidOutFor_ != now) {
        layout_ = layOutText(text_, style, now.second);
        laidOutFor_ = now;
    }
    return layout_;
}

std::vector<Letter> Text::mesh() const {
    std::vector<Letter> letters = layout().letters;
    for (const auto& component : object().components()) {
        auto* effect = dynamic_cast<MeshEffect*>(component.get());
        if (effect && component->isRunning()) effect->modifyMesh(letters);
    }
    return letters;
}

void Text::paint(DrawList& list, float opacity) {
    if (text_.empty() || color.a <= 0) return;
    const Mat4& place = object().worldMatrix();
    // A text that grows from nothing uses its full-size glyphs all the way, and not a new set in every frame.
    const float magnification = std::max(1.f, glm::length(Vec2(place[1])));
    paintLetters(
        list, mesh(),
        {style.weight, color.withAlpha(color.a * opacity), decoration, place, screen::pixelsPerUnit() * magnification});
}

}  // namespace engine
