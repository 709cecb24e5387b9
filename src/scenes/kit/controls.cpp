/*
 * Assembles the pieces that show or take a value: balances, bars, rings, sliders, toggles and text
 * fields. Each function makes its layers from back to front, because a later object covers an
 * earlier one, and the interactive ones then point an engine control at the children it drives.
 * What comes back is the part that the game goes on to change, not always the outermost object.
 */
#include "scenes/kit/pieces.h"

namespace kit {
namespace {

using engine::Image;
using engine::Toggle;

// Any tone but orange and blue gives the green bar, so Tone::Red shows green too.
std::string_view barPicture(Tone tone) {
    return tone == Tone::Orange ? "kit_bar_orange" : tone == Tone::Blue ? "kit_bar_blue" : "kit_bar_green";
}

// Shared by toggle and choice, which differ only in what serves as the checkmark: a tick or a
// whole frame. The mark starts hidden, so a new toggle looks unchosen.
Toggle& makeToggle(engine::Object& object, Image& checkmark, const ToggleSpec& look) {
    auto& toggle = object.add<Toggle>();
    toggle.checkmark = checkmark;
    toggle.group = look.group;
    checkmark.setEnabled(false);
    return toggle;
}

}  // namespace

engine::Text& counter(Node parent, std::string_view path, CounterSpec look) {
    const float height = look.size.y;
    Image& pill = surface(parent, path, {look.at, look.size, look.from}, "kit_pill");
    pill.borderScale = 2;
    picture(pill, "Icon", {.at = {height * 0.42f, 0}, .size = height * 1.2f, .image = look.icon, .from = left});
    // At 300 x 80 the icon is 96 across and ends 81.6 from the pill's left end. The box is 188
    // wide and begins at 86.4, so a long amount stays clear of it.
    const Vec2 box{look.size.x - height * 1.4f, height * 0.8f};
    auto& amount =
        number(pill, look.number, {.at = {height * 0.38f, 0}, .size = height * 0.55f, .box = box, .text = "0"});
    amount.style.wrap = false;
    return amount;
}

Image& progressBar(Node parent, std::string_view path, BarSpec look) {
    const std::string track = std::string(path) + "Track";
    surface(parent, track, {look.at, look.size, look.from}, look.onDark ? "kit_pill" : "kit_track").borderScale = 2;

    // The track shows as a rim round the bar: a height of 52 gives 5.2, rounded to 5, so the bar
    // is 590 x 42 inside a track of 600 x 52.
    const Vec2 rim{std::round(look.size.y * 0.1f)};
    Image& bar = surface(parent, path, {look.at, look.size - 2.f * rim, look.from}, barPicture(look.tone));
    bar.borderScale = 2;
    bar.setFill(look.fill);
    return bar;
}

Image& ring(Node parent, std::string_view path, Place place) {
    // Settled before either layer is made, so that track and fill coincide.
    place.size = sizeOr(place.size, Vec2{360});
    surface(parent, std::string(path) + "Track", place, "kit_ring_track");
    Image& ring = surface(parent, path, place, "kit_ring_fill");
    ring.fillMethod = Image::FillMethod::Radial;
    return ring;
}

engine::Slider& slider(Node parent, std::string_view path, BarSpec look, bool withHandle) {
    const float height = look.size.y;
    // With a handle the object is 120 high however thin the bar, to leave enough room for a
    // finger. The bar inside keeps its own height.
    auto& slider =
        make(parent, path, {look.at, {look.size.x, withHandle ? 120 : height}, look.from}).add<engine::Slider>();
    slider.interactable = withHandle;
    slider.fillImage = progressBar(slider, "Fill", {.size = look.size, .tone = look.tone, .onDark = look.onDark});
    // The floors keep the words legible on a thin bar: at a height of 30 the letters are still 34,
    // in a box 40 high.
    number(slider, "Text",
           {.size = std::max(height * 0.66f, 34.f), .box = {look.size.x - height, std::max(height, 40.f)}});
    if (withHandle) slider.handle = surface(slider, "Handle", {.size = height * 1.6f}, "kit_button_cream").object();
    // The bar above was made without a fill, so the starting value enters only here, once the
    // slider has its parts.
    slider.setValue(look.fill);
    return slider;
}

Toggle& toggle(Node parent, std::string_view path, ToggleSpec look) {
    constexpr float box = 84, gap = 24;
    look.size = sizeOr(look.size, {520, 120});
    engine::Object& object = make(parent, path, {look.at, look.size, look.from});
    const Vec2 boxAt{box / 2, 0};
    surface(object, "Background", {boxAt, box, left}, "kit_field").borderScale = 0.7f;
    // The tick shares the centre of its 84 box. At 520 x 120 the words get the remaining 412,
    // moved 54 to the right, so they begin at 108, a gap of 24 after the box.
    Image& tick = picture(object, "Checkmark",
                          {.at = boxAt, .size = 64, .image = "glyph_tick", .color = palette::green, .from = left});
    label(object, "Label",
          {.at = {(box + gap) / 2, 0},
           .box = look.size - Vec2{box + gap, 0},
           .key = look.label,
           .text = look.text,
           .align = Align::Start});
    return makeToggle(object, tick, look);
}

Toggle& choice(Node parent, std::string_view path, ToggleSpec look) {
    constexpr float labelRoom = 96;
    const Vec2 size = sizeOr(look.size, {240, 290});
    Image& cell = tile(parent, path, {look.at, size, look.from});
    // At 240 x 290 the picture is 192 x 166 and spans heights 100 to 266 from the bottom, just
    // above the label's 22 to 94.
    picture(cell, "Background", {.at = {0, labelRoom / 2 - 10}, .size = size - Vec2{48, labelRoom + 28}});
    label(cell, "Label",
          {.at = {0, 58}, .size = 34, .box = {size.x - 32, 72}, .key = look.label, .text = look.text, .from = bottom});
    Image& frame = make(cell, "Checkmark", {}, -4).add<Image>();
    frame.sprite = sprite("kit_highlight");
    return makeToggle(cell.object(), frame, look);
}

engine::InputField& inputField(Node parent, std::string_view path, FieldSpec look) {
    Image& frame = surface(parent, path, {look.at, look.size, look.from}, "kit_field");
    const Vec2 inner = look.size - Vec2{72, 24};
    engine::Object& area = make(frame, "Area", {.at = {0, -3}, .size = inner});
    // Cuts off whatever reaches beyond the inner area, so long input does not run over the frame.
    area.add<engine::ClipRect>();

    auto& field = frame.object().add<engine::InputField>();
    field.characterLimit = look.limit;
    field.placeholder =
        text(area, "Placeholder",
             {.size = 40, .box = inner, .key = look.placeholder, .color = palette::faded, .align = Align::Start})
            .object();
    // Same box and alignment as the placeholder, so typed words begin where the hint stood.
    field.label = text(area, "Text", {.size = 48, .box = inner, .color = palette::cocoa, .align = Align::Start});
    return field;
}

}  // namespace kit
