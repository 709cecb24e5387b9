#pragma once

#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x to the right, y up, z away from the viewer. Angles are in degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Size = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 rightAxis{1, 0, 0}, upAxis{0, 1, 0}, forwardAxis{0, 0, 1};
inline const Quat noRotation{1, 0, 0, 0};

/// Channels run from 0 to 1 and are not premultiplied; drawing saturates anything above 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(unsigned rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    /// From "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common colour name.
    static std::optional<Color> parse(std::string_view html);

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

struct Rect {
    Vec2 min{0}, max{0};

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.f; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// Every blend limits `t` to 0..1.
float lerp(float from, float to, float t);
Vec2 lerp(Vec2 from, Vec2 to, float t);
Vec3 lerp(Vec3 from, Vec3 to, float t);
Color lerp(Color from, Color to, float t);
/// Turns at an even rate, the shorter way round.
Quat lerp(Quat from, Quat to, float t);
/// The straight blend of the two rotations' components, the shorter way round, made a rotation again. Over a wide
/// turn it moves faster in the middle than `lerp` does.
Quat nlerp(Quat from, Quat to, float t);
/// Turns the direction at an even rate and blends the length.
Vec3 slerp(Vec3 from, Vec3 to, float t);

/// Never passes the target.
float moveTowards(float value, float target, float step);
/// 0 to 180; 0 when either vector has no length.
float angleBetween(Vec3 a, Vec3 b);

Quat angleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y.
Quat fromAngles(Vec3 degrees);
Vec3 toAngles(Quat rotation);
/// The rotation whose forward axis is `direction` and whose top is towards the sky.
Quat lookRotation(Vec3 direction);

}  // namespace engine
