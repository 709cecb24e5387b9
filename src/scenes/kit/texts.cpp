#include "locale/sub_word.h"
#include "scenes/kit/pieces.h"

namespace kit {
namespace {

using engine::Text;
using engine::font::Weight;

Text& write(Node parent, std::string_view path, const TextSpec& look, Weight weight, Color usualColor) {
    // A box that spans the parent could not be placed from one of the parent's sides.
    const Vec2 usualBox{look.from.x == centre.x ? 0 : 400, look.size * 1.4f};
    engine::Object& object = make(parent, path, {look.at, sizeOr(look.box, usualBox), look.from}, margin / 2);

    auto& text = object.add<Text>();
    text.style = {.size = look.size,
                  .minSize = std::min(look.size / 2, 24.f),
                  .weight = weight,
                  .horizontal = look.align,
                  .markup = look.markup};
    text.style.lineHeight = weight == Weight::Heavy ? 1.15f : 1.3f;
    text.color = look.color.value_or(usualColor);
    text.setText(look.text);
    if (!look.key.empty()) object.add<SubWord>(look.key);
    return text;
}

}  // namespace

engine::TextDecoration outlined(Color color) {
    return {.outline = 0.1f, .outlineColor = color, .shadow = {0, -0.06f}, .shadowColor = color};
}

Text& text(Node parent, std::string_view path, TextSpec look) {
    return write(parent, path, look, Weight::Bold, palette::brown);
}

Text& label(Node parent, std::string_view path, TextSpec look) {
    return write(parent, path, look, Weight::Heavy, palette::cocoa);
}

Text& number(Node parent, std::string_view path, TextSpec look) {
    Text& number = write(parent, path, look, Weight::Heavy, palette::white);
    number.decoration = outlined(Color::hex(0x2A1D63));
    return number;
}

Text& paragraph(Node parent, std::string_view path, TextSpec look) {
    // Long texts lie in wells, where the usual brown is too faint.
    Text& paragraph = write(parent, path, look, Weight::Bold, Color::hex(0x8A5530));
    paragraph.style.horizontal = paragraph.style.vertical = Align::Start;
    paragraph.style.lineHeight = 1.4f;
    paragraph.object().add<engine::TextFitter>();
    return paragraph;
}

}  // namespace kit
