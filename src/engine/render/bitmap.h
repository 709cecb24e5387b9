#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math.h"

namespace engine {

/// RGBA bytes, not premultiplied, the top row first.
struct Bitmap {
    Size size{0};
    std::vector<std::uint8_t> pixels;

    static Bitmap filled(Size size, Color color);

    /// `y` counts from the top.
    Color at(int x, int y) const;
    void set(int x, int y, Color color);
};

/// A channel of a colour, saturated.
inline std::uint8_t toByte(float channel) { return channel >= 1 ? 255 : channel > 0 ? int(channel * 255 + 0.5f) : 0; }

// These raise std::runtime_error with the reason.

void savePng(const Bitmap& bitmap, const std::filesystem::path& file);
Bitmap loadPng(const std::filesystem::path& file);
/// At the size that its root element gives. Shapes and gradients are drawn; text and filters are not.
Bitmap rasteriseSvg(std::string_view svg);

}  // namespace engine
