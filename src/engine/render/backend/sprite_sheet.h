#pragma once

#include <array>
#include <future>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/backend/gl.h"
#include "engine/render/sprite.h"

namespace engine {

/// Packs the sprites and glyphs that are drawn into one texture, which grows as needed, so that they all go into one
/// draw call. Only a very large picture gets a texture to itself.
class SpriteSheet {
public:
    /// Where a sprite's uv (0, 0) lies, and how far (1, 1) is from there, in pixels of the texture.
    struct Region {
        const gl::Texture* texture = nullptr;  ///< Null when the sprite cannot be drawn.
        Vec2 origin{0}, span{0};
    };

    SpriteSheet();

    /// Call between pictures. It starts the sheet afresh when the density has settled on a new value. When the sheet
    /// ran full, or when it is cluttered with sprites that no longer show, it keeps only those that the last picture
    /// showed.
    void prepare(float pixelsPerUnit);

    /// Makes room now for a level with its panels, since growing takes longer than a frame may.
    void reserve();
    /// Forgets every sprite. Call between pictures.
    void startAfresh();

    /// `shownPixels` is the size at which the whole sprite would appear. A vector sprite is kept at a few scales of the
    /// screen's density, so that it is neither blurred when drawn large nor jagged when drawn small.
    Region regionOf(const SpriteRef& sprite, Vec2 shownPixels);
    /// Plain white.
    Region blank() const { return blank_; }
    /// Call before drawing from any region. Large sprites that are new are turned into pixels side by side, on threads
    /// of their own.
    void awaitPixels();
    /// Puts in the pixels that are done and makes those of small sprites, without waiting for the threads. Tells
    /// whether any are still being made.
    bool takeFinishedPixels();

private:
    static constexpr std::array scales{2.f, 1.f, 0.5f, 0.25f, 0.125f};

    struct Entry {
        std::weak_ptr<Sprite> sprite;
        std::array<std::optional<Region>, scales.size()> regions;
        std::vector<std::unique_ptr<gl::Texture>> ownTextures;
        int sheetPixels = 0;
        bool isShown = false;  ///< Since the last `prepare`.
    };

    /// A sprite that has its place, but whose pixels are still to come.
    struct Arrival {
        std::future<Bitmap> pixels;
        gl::Texture* texture;
        Size corner, size;
    };

    std::size_t scaleFor(const Sprite& sprite, Vec2 shownPixels) const;
    float screenPixels() const;
    bool fitsTheSheet(Size size) const;
    void growTo(int height);
    /// Moves the pixels of what the last picture showed close together, rather than making them again. It needs little
    /// memory besides, since it often comes when memory is at its peak.
    void packShown();
    static void addPadded(std::vector<gl::Texture::Piece>& pieces, const gl::Texture& from, Size size, Size to);
    Region store(const SpriteRef& sprite, float density, Entry& entry);
    std::optional<Size> findRoom(Size size);
    void putIn(Arrival& arrival);

    gl::Texture sheet_;
    std::vector<int> skyline_;  ///< How far down each column of the sheet is taken.
    std::unordered_map<const Sprite*, Entry> entries_;
    std::vector<Arrival> arrivals_;
    Region blank_;
    bool full_ = false;
    float density_ = 0, lastAskedDensity_ = 0;
    int steadyPictures_ = 0;
};

}  // namespace engine
