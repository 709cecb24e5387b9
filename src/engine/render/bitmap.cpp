/*
 * Keeps pictures as packed RGBA bytes and moves them to and from PNG files and SVG text through
 * SDL. Both loaders pass their surface to `take`, which owns it from then on, converts it and
 * throws if there is none. Single pixels are reached through `offsetOf`, so a coordinate outside
 * `size` throws.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

Bitmap take(SDL_Surface* loaded, std::string_view failure) {
    // Owned before the check, so that it is freed on each way out, the throws included.
    const Surface original(loaded, SDL_FreeSurface);
    if (!original) fail(failure);

    Bitmap bitmap{{loaded->w, loaded->h}};
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) fail(failure);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so they are `pitch` bytes apart, which can be more than `w * 4`.
        // The padding is left behind.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + rgba->w * 4);
    }
    return bitmap;
}

std::size_t offsetOf(Size size, int x, int y) {
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) throw std::out_of_range(fmt::format("No pixel at {}, {}", x, y));
    // Widened before multiplying, so that a large picture does not overflow an int. In a 4 by 3
    // picture, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    return (std::size_t(y) * size.x + x) * 4;
}

}  // namespace

Bitmap Bitmap::filled(Size size, Color color) {
    Bitmap bitmap{size, std::vector<std::uint8_t>(std::size_t(size.x) * size.y * 4)};
    // An empty picture has no pixel (0, 0), and `set` would throw.
    if (bitmap.pixels.empty()) return bitmap;
    bitmap.set(0, 0, color);
    // Each byte repeats the one four before it, so the first pixel spreads through the rest.
    for (std::size_t i = 4; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = bitmap.pixels[i - 4];
    return bitmap;
}

Color Bitmap::at(int x, int y) const {
    const std::uint8_t* pixel = &pixels[offsetOf(size, x, y)];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Bitmap::set(int x, int y, Color color) {
    std::uint8_t* byte = &pixels[offsetOf(size, x, y)];
    for (float channel : {color.r, color.g, color.b, color.a}) *byte++ = toByte(channel);
}

void savePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const std::string failure = fmt::format("Cannot write {}", file.string());
    auto* pixels = const_cast<std::uint8_t*>(bitmap.pixels.data());
    const auto [width, height] = std::pair(bitmap.size.x, bitmap.size.y);
    // The surface borrows the bitmap's bytes without copying them, so `bitmap` must outlive it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) fail(failure);

    // Encoded in memory first, because the encoder does not notice a write that fails.
    std::vector<char> png(bitmap.pixels.size() * 2 + 1024);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> memory(SDL_RWFromMem(png.data(), int(png.size())),
                                                                    SDL_RWclose);
    // The 0 leaves the stream open, because its position is read next as the length of the PNG.
    if (IMG_SavePNG_RW(surface.get(), memory.get(), 0) != 0) fail(failure);
    if (!std::ofstream(file, std::ios::binary).write(png.data(), SDL_RWtell(memory.get())).flush()) {
        throw std::system_error(errno, std::generic_category(), failure);
    }
}

Bitmap loadPng(const std::filesystem::path& file) {
    return take(IMG_LoadTyped_RW(SDL_RWFromFile(file.c_str(), "rb"), 1, "PNG"), "Cannot read " + file.string());
}

Bitmap rasteriseSvg(std::string_view svg) {
    SDL_RWops* memory = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    SDL_Surface* surface = memory ? IMG_LoadSVG_RW(memory) : nullptr;
    // The SVG loader does not close the stream. It is closed here, before `take` can throw.
    if (memory) SDL_RWclose(memory);
    return take(surface, "Cannot draw an SVG picture");
}

}  // namespace engine
