#include "engine/render/sprite.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

/// From "<svg" up to, but not including, the end of that tag. Empty when there is none.
std::string_view rootTag(std::string_view svg) {
    const std::size_t start = svg.find("<svg"), end = svg.find('>', start);
    if (end == svg.npos) return {};
    return svg.substr(start, end - start - (svg[end - 1] == '/'));
}

/// The numbers in an attribute of the tag; 0 for those that are missing.
Vec4 numbersOf(std::string_view tag, std::string_view attribute) {
    Vec4 numbers{0};
    const std::string start = fmt::format("{}=", attribute);
    for (std::size_t at = tag.find(start); at != tag.npos; at = tag.find(start, at + 1)) {
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
        std::istringstream value(std::string(tag.substr(at + start.size())));
        value.ignore() >> numbers.x >> numbers.y >> numbers.z >> numbers.w;
    }
    return numbers;
}

}  // namespace

SpriteRef Sprite::fromSvg(std::string name, std::string_view svg) {
    const std::string_view tag = rootTag(svg);
    auto sprite = std::make_shared<Sprite>();
    sprite->size_ = {numbersOf(tag, "width").x, numbersOf(tag, "height").x};
    if (sprite->size_.x <= 0 || sprite->size_.y <= 0) {
        throw std::runtime_error(fmt::format("The picture {} is no SVG with a width and a height", name));
    }
    sprite->name_ = std::move(name);
    sprite->border_ = numbersOf(tag, "data-border");
    sprite->emptyCorners_ = std::clamp(numbersOf(tag, "data-empty-corners").x, 0.f, 0.5f);
    sprite->svg_ = svg;
    return sprite;
}

SpriteRef Sprite::fromBitmap(std::string name, Bitmap bitmap, Vec2 size) {
    if (bitmap.size.x <= 0 || bitmap.size.y <= 0 ||
        bitmap.pixels.size() != std::size_t(bitmap.size.x) * bitmap.size.y * 4) {
        throw std::invalid_argument(fmt::format("The pixels of the picture {} do not match its size", name));
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name_ = std::move(name);
    sprite->size_ = size;
    sprite->bitmap_ = std::move(bitmap);
    return sprite;
}

Size Sprite::pixelSize(float pixelsPerUnit) const {
    return isVector() ? glm::max(Size(glm::round(size_ * pixelsPerUnit)), 1) : bitmap_.size;
}

Bitmap Sprite::pixels(float pixelsPerUnit) const {
    if (!isVector()) return bitmap_;

    // Attributes added at the end of the root tag overrule its own. They stretch the picture to whole pixels each way,
    // so that one that fills its frame has no half-covered edge.
    const std::string_view tag = rootTag(svg_);
    const Size size = pixelSize(pixelsPerUnit);
    std::string attributes = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", size.x, size.y);
    if (tag.find("viewBox") == tag.npos) attributes += fmt::format(R"( viewBox="0 0 {} {}")", size_.x, size_.y);
    return rasteriseSvg(std::string(svg_).insert(tag.data() + tag.size() - svg_.data(), attributes));
}

SpriteRef SpriteAtlas::sprite(std::string_view name) const {
    for (const SpriteRef& candidate : sprites) {
        const std::string_view full = candidate->name();
        if (full == name || full.substr(full.rfind('/') + 1) == name) return candidate;
    }
    return nullptr;
}

}  // namespace engine
