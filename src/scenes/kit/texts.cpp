#include "locale/sub_word.h"
#include "scenes/kit/pieces.h"

namespace kit {
namespace {

using engine::Text;
using engine::font::Weight;

Text& write(Node parent, std::string_view path, const TextSpec& spec, Weight weight, Color usualColor) {
    // A box that spans the parent could not be placed from one of the parent's sides.
    const Vec2 usualBox{spec.from.x == centre.x ? 0 : 400, spec.size * 1.4f};
    engine::Object& object = make(parent, path, {spec.at, sizeOr(spec.box, usualBox), spec.from}, margin / 2);

    auto& text = object.add<Text>();
    text.style = {.size = spec.size,
                  .minSize = std::min(spec.size / 2, 24.f),
                  .weight = weight,
                  .horizontal = spec.align,
                  .markup = spec.markup};
    text.style.lineHeight = weight == Weight::Heavy ? 1.15f : 1.3f;
    text.color = spec.color.value_or(usualColor);
    text.setText(spec.text);
    if (!spec.key.empty()) object.add<SubWord>(spec.key);
    return text;
}

}  // namespace

engine::TextDecoration outlined(Color color) {
    return {.outline = 0.1f, .outlineColor = color, .shadow = {0, -0.06f}, .shadowColor = color};
}

Text& text(Node parent, std::string_view path, TextSpec spec) {
    return write(parent, path, spec, Weight::Bold, palette::brown);
}

Text& label(Node parent, std::string_view path, TextSpec spec) {
    return write(parent, path, spec, Weight::Heavy, palette::cocoa);
}

Text& number(Node parent, std::string_view path, TextSpec spec) {
    Text& number = write(parent, path, spec, Weight::Heavy, palette::white);
    number.decoration = outlined(Color::hex(0x2A1D63));
    return number;
}

Text& paragraph(Node parent, std::string_view path, TextSpec spec) {
    // Long texts lie in wells, where the usual brown is too faint.
    Text& paragraph = write(parent, path, spec, Weight::Bold, Color::hex(0x8A5530));
    paragraph.style.horizontal = paragraph.style.vertical = Align::Start;
    paragraph.style.lineHeight = 1.4f;
    paragraph.object().add<engine::TextFitter>();
    return paragraph;
}

}  // namespace kit
