#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace engine {

/// RGBA bytes, not premultiplied, the top row first.
struct Bitmap {
    Size size{0};
    std::vector<std::uint8_t> pixels;
};

class Sprite;
using SpriteRef = std::shared_ptr<Sprite>;

/// A picture with a size in units. Making one needs no GL and costs next to nothing: it is turned into pixels, at the
/// screen's density, when it is first drawn.
class Sprite {
public:
    /// The size is the root element's width and height. Its optional attribute data-border="left bottom right top"
    /// gives the margins that a sliced image does not stretch. `svg` must outlive the sprite.
    static SpriteRef fromSvg(std::string name, std::string_view svg);
    static SpriteRef fromBitmap(std::string name, Bitmap bitmap, Vec2 size);

    const std::string& name() const { return name_; }
    Vec2 size() const { return size_; }
    /// Left, bottom, right, top.
    Vec4 border() const { return border_; }

private:
    std::string name_;
    Vec2 size_{0};
    Vec4 border_{0};
};

}  // namespace engine
