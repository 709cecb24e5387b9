#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

class Sprite;
using SpriteRef = std::shared_ptr<Sprite>;

/// A picture with a size in units. Making one needs no GL and costs next to nothing: it is turned into pixels, at the
/// screen's density, when it is first drawn.
class Sprite {
public:
    /// The size is the root element's width and height. Its optional attribute data-border="left bottom right top"
    /// gives the margins that a sliced image does not stretch, and data-empty-corners="fraction" tells that nothing of
    /// it lies in the triangles that cut that fraction off each side at each corner. `svg` must outlive the sprite.
    static SpriteRef fromSvg(std::string name, std::string_view svg);
    static SpriteRef fromBitmap(std::string name, Bitmap bitmap, Vec2 size);

    const std::string& name() const { return name_; }
    Vec2 size() const { return size_; }
    /// Left, bottom, right, top.
    Vec4 border() const { return border_; }
    /// How far along each side, as a fraction of it, the empty triangle at each corner reaches: about 0.29 for a circle
    /// and up to 0.5 for a diamond. Such a picture is drawn as the octagon between them, which fills fewer pixels.
    float emptyCorners() const { return emptyCorners_; }

    /// Whether it can be turned into pixels at any density.
    bool isVector() const { return !svg_.empty(); }
    /// The size of what `pixels` gives. Only a vector sprite heeds the density.
    Size pixelSize(float pixelsPerUnit) const;
    Bitmap pixels(float pixelsPerUnit) const;

private:
    std::string name_;
    Vec2 size_{0};
    Vec4 border_{0};
    float emptyCorners_ = 0;
    std::string_view svg_;
    Bitmap bitmap_;
};

/// A set of sprites that is loaded as one resource. It only names them: the renderer packs whatever is drawn.
struct SpriteAtlas {
    std::vector<SpriteRef> sprites;

    /// Null when there is none. The folder in a sprite's name ("Image/") may be left out.
    SpriteRef sprite(std::string_view name) const;
};

}  // namespace engine
