/*
 * Gives sprites their places first and fills in the pixels later. regionOf picks a scale and, when
 * that is new, lets store find room on the sheet or make a separate texture; the pixels wait in
 * arrivals_ until awaitPixels or takeFinishedPixels writes them. regionOf also marks what is
 * shown, and prepare goes by those marks between pictures when it grows, packs or restarts the
 * sheet. Packing moves regions and a fresh start drops them, so a region must not be kept across
 * prepare.
 */
#include "engine/render/backend/sprite_sheet.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

#include "engine/action.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

// The skyline has one height for four pixels of width, 512 in all, so a picture that is 10 pixels
// wide with its padding takes up three columns.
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
        // The clamp repeats the first and the last row: a bitmap 2 pixels high gives rows 0, 0, 1,
        // 1.
        const std::uint8_t* from = &bitmap.pixels[std::clamp(y - 1, 0, bitmap.size.y - 1) * rowBytes];
        std::uint8_t* to = &result.pixels[y * (rowBytes + 8)];
        std::memcpy(to, from, 4);
        std::memcpy(to + 4, from, rowBytes);
        std::memcpy(to + 4 + rowBytes, from + rowBytes - 4, 4);
    }
    return result;
}

// Texture rows run down while v runs up, so the origin is the lower left corner and the span's
// height is negative. Corner (11, 21) with size (30, 40) gives origin (11, 61) and span (30, -40).
SpriteSheet::Region regionAt(const gl::Texture& texture, Size corner, Size size) {
    return {&texture, {corner.x, corner.y + size.y}, {size.x, -size.y}};
}

}  // namespace

SpriteSheet::SpriteSheet() : sheet_({sheetWidth, firstHeight}) {}

void SpriteSheet::prepare(float pixelsPerUnit) {
    // A change sets the count to 0, so a new density is taken up at the eleventh call in a row
    // that asks for it. The very first is taken at once.
    steadyPictures_ = pixelsPerUnit == lastAskedDensity_ ? std::min(steadyPictures_ + 1, picturesToSettle) : 0;
    lastAskedDensity_ = pixelsPerUnit;
    const bool newDensity = density_ == 0 || (pixelsPerUnit != density_ && steadyPictures_ == picturesToSettle);
    if (newDensity) density_ = pixelsPerUnit;

    // Pixels that are still being made may be bound for a texture of an entry.
    if (arrivals_.empty()) std::erase_if(entries_, [](const auto& item) { return item.second.sprite.expired(); });
    int shown = 0;
    for (auto& [sprite, entry] : entries_) shown += entry.isShown ? entry.sheetPixels : 0;
    const int room = sheetWidth * sheet_.size().y, taken = std::reduce(skyline_.begin(), skyline_.end()) * columnWidth;
    const bool isCluttered = taken > room / 4 * 3 && shown < taken / 2;
    // Pictures that fit the sheet but found no room count as shown too, so this goes by the real
    // need. With 900,000 pixels shown on 512 rows it asks for 879 rows, and growTo rounds that up
    // to 1024.
    if (full_ && shown > room / 2) growTo(shown * 2 / sheetWidth + 1);
    if (newDensity) {
        startAfresh();
    } else if (full_ || isCluttered) {
        packShown();
    }
    // Cleared only now, since packShown goes by these marks.
    for (auto& [sprite, entry] : entries_) entry.isShown = false;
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
    // Dropping a future of std::async waits for its thread, so none is still at work after this
    // line. Deferred ones are never run.
    arrivals_.clear();
    entries_.clear();
    skyline_.assign(sheetWidth / columnWidth, 0);
    full_ = false;

    Entry unowned;
    // It fits the emptied sheet, so it needs no texture of the entry, which ends with this method.
    blank_ = store(Sprite::fromBitmap("blank", Bitmap::filled({1, 1}, {}), {1, 1}), 1, unowned);
}

void SpriteSheet::packShown() {
    // Copying needs the pixels in place, and arrivals left waiting would still name the old
    // corners.
    awaitPixels();
    std::erase_if(entries_, [](const auto& item) { return !item.second.isShown; });
    full_ = false;

    struct Kept {
        Region* region;
        Size corner, size;  ///< With the padding.
    };
    std::vector<Kept> onSheet;
    std::vector<Region*> elsewhere;
    const auto keep = [&](Region& region) {
        const Size size(region.span.x, -region.span.y);
        // Undoes regionAt and takes off the padding: origin (11, 61) and span (30, -40) give
        // corner (10, 20).
        const Size corner(region.origin.x - 1, region.origin.y - float(size.y) - 1);
        if (region.texture == &sheet_) return onSheet.push_back({&region, corner, size + 2});
        elsewhere.push_back(&region);
    };
    if (blank_.texture) keep(blank_);
    for (auto& [sprite, entry] : entries_) {
        entry.sheetPixels = 0;
        for (std::optional<Region>& region : entry.regions) {
            if (!region || !region->texture || !fitsTheSheet(Size(region->span.x, -region->span.y))) continue;
            entry.sheetPixels += int(region->span.x + 2) * int(2 - region->span.y);
            keep(*region);
        }
    }

    // Each picture slides up its own columns into the room that the others left, highest first, so that none lands on
    // one that is still to move. It may overlap where it was, so it goes by way of a small texture.
    std::ranges::sort(onSheet, {}, [](const Kept& kept) { return kept.corner.y; });
    skyline_.assign(sheetWidth / columnWidth, 0);
    Size largest{1};
    for (const Kept& kept : onSheet) largest = glm::max(largest, kept.size);
    gl::Texture slide(largest);
    for (const auto& [region, corner, size] : onSheet) {
        // A picture keeps its x, and only its y changes: one at y 300 that is 40 high, in columns
        // taken down to 120, moves to 120 and leaves them taken down to 160.
        int* const first = &skyline_[corner.x / columnWidth];
        int* const last = first + (size.x + columnWidth - 1) / columnWidth;
        const int top = *std::max_element(first, last);
        std::fill(first, last, top + size.y);
        if (top == corner.y) continue;
        slide.copy({{{&sheet_, corner, size, {0, 0}}}});
        sheet_.copy({{{&slide, {0, 0}, size, {corner.x, top}}}});
        *region = regionAt(sheet_, Size{corner.x, top} + 1, size - 2);
    }

    // Those that went to textures of their own while the sheet was full come back to it.
    for (Region* region : elsewhere) {
        const Size size(region->span.x, -region->span.y);
        const std::optional<Size> corner = findRoom(size + 2);
        if (!corner) continue;
        std::vector<gl::Texture::Piece> pieces;
        addPadded(pieces, *region->texture, size, *corner);
        sheet_.copy(pieces);
        *region = regionAt(sheet_, *corner + 1, size);
    }
    for (auto& [sprite, entry] : entries_) {
        // This has to follow the copying above, which still reads from these textures.
        std::erase_if(entry.ownTextures, [&](const std::unique_ptr<gl::Texture>& texture) {
            return std::ranges::none_of(entry.regions,
                                        [&](const auto& region) { return region && region->texture == texture.get(); });
        });
    }
}

/// As `padded` does it.
void SpriteSheet::addPadded(std::vector<gl::Texture::Piece>& pieces, const gl::Texture& from, Size size, Size to) {
    const Size last = size - 1;
    pieces.push_back({&from, {0, 0}, size, to + 1});
    for (int side : {0, 1}) {
        pieces.push_back({&from, {side * last.x, 0}, {1, size.y}, {to.x + side * (size.x + 1), to.y + 1}});
        pieces.push_back({&from, {0, side * last.y}, {size.x, 1}, {to.x + 1, to.y + side * (size.y + 1)}});
        for (int other : {0, 1}) {
            pieces.push_back({&from,
                              {side * last.x, other * last.y},
                              {1, 1},
                              {to.x + side * (size.x + 1), to.y + other * (size.y + 1)}});
        }
    }
}

bool SpriteSheet::fitsTheSheet(Size size) const {
    return float(size.x * size.y) <= std::max(screenPixels() / 3, 256.f * 256) &&
           std::max(size.x, size.y) <= sheetWidth - 2;
}

SpriteSheet::Region SpriteSheet::regionOf(const SpriteRef& sprite, Vec2 shownPixels) {
    // Sprites share their memory with their counts, so no new sprite can take the address of one that has an entry.
    Entry& entry = entries_[sprite.get()];
    entry.isShown = true;
    const std::size_t scale = scaleFor(*sprite, shownPixels);
    std::optional<Region>& region = entry.regions[scale];
    if (!region) {
        entry.sprite = sprite;
        // Stands in until store returns. If that fails, later calls find the null texture and do
        // not try this scale again.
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

    // Steps down while the zoom is under 0.56 of the scale: 0.3 is below 0.56 but not below 0.28,
    // so it ends at scale 0.5.
    std::size_t scale = natural;
    while (scale + 1 < scales.size() && std::max(zoom.x, zoom.y) < scales[scale] * 0.56f) ++scale;
    return scale;
}

SpriteSheet::Region SpriteSheet::store(const SpriteRef& sprite, float density, Entry& entry) {
    const Size size = sprite->pixelSize(density);
    const auto pixels = [&] {
        // The others are deferred, which means that their pixels are made by whichever thread
        // calls get.
        const bool isSlow = sprite->isVector() && size.x * size.y >= pixelsWorthAThread;
        return std::async(isSlow ? std::launch::async : std::launch::deferred, &Sprite::pixels, sprite, density);
    };
    if (fitsTheSheet(size)) {
        entry.sheetPixels += (size.x + 2) * (size.y + 2);
        if (const std::optional<Size> corner = findRoom(size + 2)) {
            arrivals_.push_back({pixels(), &sheet_, *corner, size});
            return regionAt(sheet_, *corner + 1, size);
        }
        full_ = true;  // There will be room in the next picture.
    }
    // Held by pointer, so its address stays the same when the vector grows; the region and the
    // arrival both keep that address.
    gl::Texture& texture = *entry.ownTextures.emplace_back(std::make_unique<gl::Texture>(size));
    arrivals_.push_back({pixels(), &texture, {0, 0}, size});
    return regionAt(texture, {0, 0}, size);
}

void SpriteSheet::awaitPixels() {
    for (Arrival& arrival : std::exchange(arrivals_, {})) putIn(arrival);
}

bool SpriteSheet::takeFinishedPixels() {
    std::erase_if(arrivals_, [this](Arrival& arrival) {
        // A deferred future reports neither a timeout nor that it is ready, so it passes this line
        // and is made in putIn.
        if (arrival.pixels.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return false;
        putIn(arrival);
        return true;
    });
    return !arrivals_.empty();
}

void SpriteSheet::putIn(Arrival& arrival) {
    Bitmap bitmap;
    guarded([&] { bitmap = arrival.pixels.get(); });
    // When the pixels failed or came in another size, transparent ones fill the place, so nothing
    // that lay there before shows through.
    if (bitmap.size != arrival.size) bitmap = Bitmap::filled(arrival.size, Color{}.withAlpha(0));
    arrival.texture->write(arrival.corner, arrival.texture == &sheet_ ? padded(bitmap) : std::move(bitmap));
}

std::optional<Size> SpriteSheet::findRoom(Size size) {
    const int columns = (size.x + columnWidth - 1) / columnWidth;
    int bestColumn = 0, bestTop = greatestHeight;
    for (int column = 0; column + columns <= int(skyline_.size()); ++column) {
        // A column already as deep as the best cannot do better, since the top is the deepest of
        // all columns covered. Ties stay with the leftmost.
        if (skyline_[column] >= bestTop) continue;
        const int top = *std::max_element(&skyline_[column], &skyline_[column] + columns);
        if (top < bestTop) bestColumn = column, bestTop = top;
    }

    const int bottom = bestTop + size.y;
    // Also taken when no column was wide enough, as bestTop is then still the greatest height. The
    // skyline stays untouched.
    if (bottom > sheet_.size().y) return std::nullopt;
    std::fill_n(&skyline_[bestColumn], columns, bottom);
    return Size{bestColumn * columnWidth, bestTop};
}

}  // namespace engine
