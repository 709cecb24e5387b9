#include "engine/render/backend/sprite_sheet.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

#include "engine/action.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

constexpr int sheetWidth = 2048, firstHeight = 512, greatestHeight = 8192, columnWidth = 4;
constexpr float reservedScreens = 4;
constexpr int pixelsWorthAThread = 128 * 128;
/// While the window is being dragged to a new size, the old pictures are stretched rather than drawn again and again.
constexpr int picturesToSettle = 10;

/// With its outermost pixels repeated once all round, so that filtering never picks up a neighbour on the sheet.
Bitmap padded(const Bitmap& bitmap) {
    const Size size = bitmap.size + 2;
    const std::size_t rowBytes = std::size_t(bitmap.size.x) * 4;
    Bitmap result{size, std::vector<std::uint8_t>(std::size_t(size.x) * size.y * 4)};
    for (int y = 0; y < size.y; ++y) {
        const std::uint8_t* from = &bitmap.pixels[std::clamp(y - 1, 0, bitmap.size.y - 1) * rowBytes];
        std::uint8_t* to = &result.pixels[y * (rowBytes + 8)];
        std::memcpy(to, from, 4);
        std::memcpy(to + 4, from, rowBytes);
        std::memcpy(to + 4 + rowBytes, from + rowBytes - 4, 4);
    }
    return result;
}

SpriteSheet::Region regionAt(const gl::Texture& texture, Size corner, Size size) {
    return {&texture, {corner.x, corner.y + size.y}, {size.x, -size.y}};
}

}  // namespace

SpriteSheet::SpriteSheet() : sheet_({sheetWidth, firstHeight}) {}

void SpriteSheet::prepare(float pixelsPerUnit) {
    steadyPictures_ = pixelsPerUnit == lastAskedDensity_ ? std::min(steadyPictures_ + 1, picturesToSettle) : 0;
    lastAskedDensity_ = pixelsPerUnit;
    const bool newDensity = density_ == 0 || (pixelsPerUnit != density_ && steadyPictures_ == picturesToSettle);
    if (newDensity) density_ = pixelsPerUnit;

    std::erase_if(entries_, [](const auto& item) { return item.second.sprite.expired(); });
    int shown = 0;
    for (auto& [sprite, entry] : entries_) shown += std::exchange(entry.isShown, false) ? entry.sheetPixels : 0;
    const int room = sheetWidth * sheet_.size().y, taken = std::reduce(skyline_.begin(), skyline_.end()) * columnWidth;
    const bool isCluttered = taken > room / 4 * 3 && shown < taken / 2;
    if (full_ && shown > room / 2) growTo(shown * 2 / sheetWidth + 1);
    if (newDensity || full_ || isCluttered) startAfresh();
}

void SpriteSheet::reserve() {
    growTo(std::min(int(screenPixels() * reservedScreens) / sheetWidth, greatestHeight / 2));
}

float SpriteSheet::screenPixels() const { return screen::width * screen::height * density_ * density_; }

void SpriteSheet::growTo(int height) {
    height = std::min({int(std::bit_ceil(unsigned(height))), greatestHeight, gl::maxTextureSide()});
    if (height > sheet_.size().y) sheet_.growTo({sheetWidth, height});
}

void SpriteSheet::startAfresh() {
    arrivals_.clear();
    entries_.clear();
    skyline_.assign(sheetWidth / columnWidth, 0);
    full_ = false;

    Entry unowned;
    blank_ = store(Sprite::fromBitmap("blank", Bitmap::filled({1, 1}, {}), {1, 1}), 1, unowned);
}

SpriteSheet::Region SpriteSheet::regionOf(const SpriteRef& sprite, Vec2 shownPixels) {
    // Sprites share their memory with their counts, so no new sprite can take the address of one that has an entry.
    Entry& entry = entries_[sprite.get()];
    entry.isShown = true;
    const std::size_t scale = scaleFor(*sprite, shownPixels);
    std::optional<Region>& region = entry.regions[scale];
    if (!region) {
        entry.sprite = sprite;
        region = Region{};
        guarded([&] { region = store(sprite, density_ * scales[scale], entry); });
    }
    return *region;
}

std::size_t SpriteSheet::scaleFor(const Sprite& sprite, Vec2 shownPixels) const {
    constexpr std::size_t doubled = 0, natural = 1;
    // The pieces of a sliced picture are stretched apart on purpose, and must match where they meet.
    if (!sprite.isVector() || sprite.border() != Vec4{0}) return natural;

    const Vec2 zoom = shownPixels / (sprite.size() * density_);
    const bool small = sprite.size().x * sprite.size().y * 4 <= screen::width * screen::width;
    if (small && std::min(zoom.x, zoom.y) > 1.3f) return doubled;

    std::size_t scale = natural;
    while (scale + 1 < scales.size() && std::max(zoom.x, zoom.y) < scales[scale] * 0.56f) ++scale;
    return scale;
}

SpriteSheet::Region SpriteSheet::store(const SpriteRef& sprite, float density, Entry& entry) {
    const Size size = sprite->pixelSize(density);
    const auto pixels = [&] {
        const bool isSlow = sprite->isVector() && size.x * size.y >= pixelsWorthAThread;
        return std::async(isSlow ? std::launch::async : std::launch::deferred, &Sprite::pixels, sprite, density);
    };
    if (float(size.x * size.y) <= std::max(screenPixels() / 3, 256.f * 256) &&
        std::max(size.x, size.y) <= sheetWidth - 2) {
        entry.sheetPixels += (size.x + 2) * (size.y + 2);
        if (const std::optional<Size> corner = findRoom(size + 2)) {
            arrivals_.push_back({pixels(), &sheet_, *corner, size});
            return regionAt(sheet_, *corner + 1, size);
        }
        full_ = true;  // There will be room in the next picture.
    }
    gl::Texture& texture = *entry.ownTextures.emplace_back(std::make_unique<gl::Texture>(size));
    arrivals_.push_back({pixels(), &texture, {0, 0}, size});
    return regionAt(texture, {0, 0}, size);
}

void SpriteSheet::awaitPixels() {
    for (Arrival& arrival : std::exchange(arrivals_, {})) {
        Bitmap bitmap;
        guarded([&] { bitmap = arrival.pixels.get(); });
        if (bitmap.size != arrival.size) bitmap = Bitmap::filled(arrival.size, Color{}.withAlpha(0));
        arrival.texture->write(arrival.corner, arrival.texture == &sheet_ ? padded(bitmap) : std::move(bitmap));
    }
}

std::optional<Size> SpriteSheet::findRoom(Size size) {
    const int columns = (size.x + columnWidth - 1) / columnWidth;
    int bestColumn = 0, bestTop = greatestHeight;
    for (int column = 0; column + columns <= int(skyline_.size()); ++column) {
        if (skyline_[column] >= bestTop) continue;
        const int top = *std::max_element(&skyline_[column], &skyline_[column] + columns);
        if (top < bestTop) bestColumn = column, bestTop = top;
    }

    const int bottom = bestTop + size.y;
    if (bottom > sheet_.size().y) return std::nullopt;
    std::fill_n(&skyline_[bestColumn], columns, bottom);
    return Size{bestColumn * columnWidth, bestTop};
}

}  // namespace engine
