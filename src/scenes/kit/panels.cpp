#include "engine/motion/clip.h"
#include "scenes/kit/pieces.h"

namespace kit {
namespace {

using engine::Image;

constexpr float dimming = 0.8f;
constexpr Color titleInk = Color::hex(0x3A2386);

/// Darkens the backdrop as the card grows, and clears it as the card shrinks away.
class Dimmer : public engine::Component {
public:
    Dimmer(Image& backdrop, ObjectRef card) : backdrop_(backdrop), card_(std::move(card)) {}

private:
    void onLateFrame() override { backdrop_->color.a = engine::lerp(0, dimming, card_->localScale().x); }

    engine::Ref<Image> backdrop_;
    ObjectRef card_;
};

ObjectRef panelRoot(std::string name) {
    return engine::Object::create(std::move(name), {}, engine::Anchoring::stretched());
}

void eveningSky(Node parent) {
    Image& sky = surface(parent, "Sky", {}, "kit_sky");
    sky.blocksTouch = true;
    picture(sky, "Planet",
            {.at = {300, -740}, .size = {460, 322}, .image = "kit_planet", .color = palette::white.withAlpha(0.5f)});

    const engine::Vec3 stars[] = {{-470, 660, 40},  {-190, 560, 24}, {180, 690, 28},  {490, 480, 44},
                                  {-500, 180, 28},  {330, 130, 22},  {505, -190, 32}, {-260, -250, 24},
                                  {-480, -560, 44}, {-120, -820, 30}};
    for (const engine::Vec3 star : stars) {
        picture(sky, "Star",
                {.at = star, .size = star.z, .image = "kit_sparkle", .color = palette::white.withAlpha(0.6f)});
    }
}

}  // namespace

Image& backdrop(Node parent, std::string_view path) {
    auto& backdrop = make(parent, path, {}).add<Image>();
    backdrop.solid = backdrop.blocksTouch = true;
    backdrop.color = palette::night.withAlpha(dimming);
    return backdrop;
}

engine::Text& ribbon(Node parent, std::string_view path, const std::string& key, Place place) {
    const Vec2 size = sizeOr(place.size, {780, 186});
    const float scale = size.y / 186;
    Image& band = surface(parent, path, {place.at, size, place.from}, "kit_ribbon");
    band.borderScale = scale;
    auto& title =
        number(band, "Title",
               {.at = {0, 21 * scale}, .size = 64 * scale, .box = {size.x - 312 * scale, 100 * scale}, .key = key});
    title.decoration = outlined(titleInk);
    // Two lines would be too small to read in a ribbon: a long title shrinks on one.
    title.style.wrap = false;
    return title;
}

Panel dialog(std::string name, DialogSpec look) {
    const ObjectRef root = panelRoot(std::move(name));
    Image& dim = backdrop(root);
    const Place place{.size = {look.width, look.height}};
    const ObjectRef main = look.card ? card(root, "main", place).object() : *group(root, "main", place);
    dim.object().add<Dimmer>(dim, main);

    if (!look.title.empty()) {
        // A close button takes the corner, where a full ribbon's tail would be.
        const float width = look.width + (look.close.empty() ? -40 : -130);
        ribbon(main, "Ribbon", look.title, {.at = {0, -14}, .size = {width, 0}, .from = top});
    }
    if (!look.close.empty()) {
        iconButton(main, look.close,
                   {.at = {-14, -14}, .size = 120, .icon = "glyph_close", .tone = Tone::Red, .from = topRight});
    }
    return {root, main};
}

void letPlayShow(Node panel) {
    constexpr float hidden = 0.38f, shown = 0.5f;
    make(panel, "Shield", {}).add<Image>().blocksTouch = true;
    panel->add<engine::FadeGroup>();
    panel->add<engine::ClipPlayer>(
        engine::Clip("Enter", shown)
            .field("", &engine::FadeGroup::alpha, {{hidden, 0}, {shown, 1}})
            .drive("Shield", [](engine::Object& shield, float time) { shield.setActive(time <= hidden); }));
}

Panel sheet(std::string name, SheetSpec look) {
    const ObjectRef root = panelRoot(std::move(name));
    // The page slides in and out, and meanwhile what it does not cover yet stays out of reach.
    make(root, "Shield", {.size = 4 * 1920}).add<Image>().blocksTouch = true;
    const ObjectRef main = group(root, "main");
    eveningSky(main);

    Image& header =
        surface(main, "Header", {.at = {0, -headerHeight / 2}, .size = {0, headerHeight}, .from = top}, "kit_header");
    engine::Text& title = number(header, "Title", {.at = {0, 8}, .size = 68, .box = {680, 120}, .key = look.title});
    title.decoration = outlined(titleInk);
    title.style.wrap = false;
    if (!look.back.empty())
        iconButton(main, look.back, {.at = {margin + 62, -92}, .icon = "glyph_back", .from = topLeft});
    return {root, main};
}

}  // namespace kit
