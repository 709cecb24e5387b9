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

/// Both raise std::runtime_error with the reason.
void savePng(const Bitmap& bitmap, const std::filesystem::path& file);
Bitmap loadPng(const std::filesystem::path& file);

}  // namespace engine
