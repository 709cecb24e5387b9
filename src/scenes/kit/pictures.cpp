#include "engine/scene/resources.h"
#include "scenes/kit/pieces.h"

namespace kit {

using engine::Image;
using engine::Object;

Object& make(Node parent, std::string_view path, Place place, float inset) {
    for (std::size_t slash; (slash = path.find('/')) != path.npos; path.remove_prefix(slash + 1)) {
        const std::string name(path.substr(0, slash));
        const ObjectRef existing = parent->find(name);
        parent = existing ? existing : Object::create(name, parent, engine::Anchoring::stretched());
    }

    engine::Anchoring anchoring{place.from, place.from, centre, place.at, place.size};
    for (const int axis : {0, 1}) {
        if (place.size[axis] != 0) continue;
        anchoring.anchorMin[axis] = 0;
        anchoring.anchorMax[axis] = 1;
        anchoring.size[axis] = -2 * inset;
    }
    return *Object::create(std::string(path), parent, anchoring);
}

Vec2 sizeOr(Vec2 size, Vec2 usual) { return {size.x != 0 ? size.x : usual.x, size.y != 0 ? size.y : usual.y}; }

ObjectRef group(Node parent, std::string_view path, Place place) { return make(parent, path, place); }

engine::SpriteRef sprite(std::string_view name) {
    return engine::resources::load<engine::Sprite>("Image/" + std::string(name));
}

Image& surface(Node parent, std::string_view path, Place place, std::string_view image) {
    auto& surface = make(parent, path, place).add<Image>();
    surface.sprite = sprite(image);
    return surface;
}

Image& card(Node parent, std::string_view path, Place place) { return surface(parent, path, place, "kit_card"); }
Image& well(Node parent, std::string_view path, Place place) { return surface(parent, path, place, "kit_well"); }
Image& tile(Node parent, std::string_view path, Place place) { return surface(parent, path, place, "kit_tile"); }
Image& highlight(Node parent, std::string_view path, Place place) {
    return surface(parent, path, place, "kit_highlight");
}

Image& plate(Node parent, std::string_view path, PlateSpec look) {
    Image& plate = surface(parent, path, {look.at, look.size, look.from}, "kit_plate");
    plate.color = look.color;
    plate.borderScale = look.radius / 64;
    return plate;
}

Image& tag(Node parent, std::string_view path, TagSpec look) {
    Image& pill = plate(parent, path, {.at = look.at, .size = look.size, .color = look.color, .from = look.from});
    label(pill, "Text",
          {.size = look.size.y * 0.56f,
           .box = look.size - Vec2{32, 8},
           .key = look.label,
           .text = look.text,
           .color = palette::white});
    return pill;
}

Image& picture(Node parent, std::string_view path, PictureSpec look) {
    const engine::SpriteRef shown = sprite(look.image);
    auto& image =
        make(parent, path, {look.at, shown ? sizeOr(look.size, shown->size()) : look.size, look.from}).add<Image>();
    image.sprite = shown;
    image.color = look.color;
    image.keepAspect = !shown || shown->border() == engine::Vec4{0};
    return image;
}

ObjectRef glow(Node parent, std::string_view path, GlowSpec look) {
    Image& light = surface(parent, path, {look.at, look.size, look.from}, "kit_glow");
    light.color = look.color;
    return light.object();
}

ObjectRef rays(Node parent, std::string_view path, GlowSpec look) {
    Image& light = surface(parent, path, {look.at, look.size, look.from}, "kit_rays");
    light.color = look.color;
    spin(light);
    return light.object();
}

}  // namespace kit
