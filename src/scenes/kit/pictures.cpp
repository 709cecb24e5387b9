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

Image& plate(Node parent, std::string_view path, PlateSpec spec) {
    Image& plate = surface(parent, path, {spec.at, spec.size, spec.from}, "kit_plate");
    plate.color = spec.color;
    plate.borderScale = spec.radius / 64;
    return plate;
}

Image& tag(Node parent, std::string_view path, TagSpec spec) {
    Image& pill = plate(parent, path, {.at = spec.at, .size = spec.size, .color = spec.color, .from = spec.from});
    label(pill, "Text",
          {.size = spec.size.y * 0.56f,
           .box = spec.size - Vec2{32, 8},
           .key = spec.label,
           .text = spec.text,
           .color = palette::white});
    return pill;
}

Image& picture(Node parent, std::string_view path, PictureSpec spec) {
    const engine::SpriteRef shown = sprite(spec.image);
    auto& image =
        make(parent, path, {spec.at, shown ? sizeOr(spec.size, shown->size()) : spec.size, spec.from}).add<Image>();
    image.sprite = shown;
    image.color = spec.color;
    image.keepAspect = !shown || shown->border() == engine::Vec4{0};
    return image;
}

ObjectRef glow(Node parent, std::string_view path, GlowSpec spec) {
    Image& light = surface(parent, path, {spec.at, spec.size, spec.from}, "kit_glow");
    light.color = spec.color;
    return light.object();
}

ObjectRef rays(Node parent, std::string_view path, GlowSpec spec) {
    Image& light = surface(parent, path, {spec.at, spec.size, spec.from}, "kit_rays");
    light.color = spec.color;
    spin(light);
    return light.object();
}

}  // namespace kit
