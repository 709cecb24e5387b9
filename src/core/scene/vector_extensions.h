#pragma once

#include <string>
#include <string_view>

#include "engine/math.h"

class VectorExtensions {
public:
    using Vec2 = engine::Vec2;
    using Vec3 = engine::Vec3;

    static Vec2 WithX(Vec2 v, float x) { return {x, v.y}; }
    static Vec2 WithY(Vec2 v, float y) { return {v.x, y}; }
    static Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
    static Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
    static Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }
    static Vec3 WithXY(Vec3 v, float x, float y) { return {x, y, v.z}; }
    static Vec3 WithXZ(Vec3 v, float x, float z) { return {x, v.y, z}; }
    static Vec3 WithYZ(Vec3 v, float y, float z) { return {v.x, y, z}; }
    static Vec2 ToXZ(Vec3 v) { return {v.x, v.z}; }
    static Vec3 ToXZtoXYZ(Vec2 v, float y = 0) { return {v.x, y, v.y}; }

    /// Between the two components, in either order, both included.
    static float RandomWithIn(Vec2 range);
    /// The same, but never the larger one.
    static int RandomWithIn(glm::ivec2 range);
    static float Clamp(Vec2 range, float value) {
        return value < range.x ? range.x : value > range.y ? range.y : value;
    }

    /// The point of the segment from the origin to `v` that lies nearest to `p`. Tells its distance from `p`, and
    /// whether it is one of the segment's ends, where asked.
    static Vec3 GetNearestPointToVector(Vec3 v, Vec3 p, float* distance = nullptr, bool* isEnd = nullptr);
};

class ColorExtensions {
public:
    static engine::Color WithAlpha(engine::Color color, float alpha) { return color.withAlpha(alpha); }
};

/// Colours as the eight digits RRGGBBAA, without "#".
class ColorUtilit {
public:
    static std::string ColorToHex(engine::Color color);
    /// White for the empty text; anything else that is not eight digits raises std::invalid_argument.
    static engine::Color HexToColor(std::string_view digits);
    static std::string SetTxtColor(std::string_view text, std::string_view digits);
};
