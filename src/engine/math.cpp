/*
 * Reads colours from text and does the blending, angle and rotation arithmetic. Each blend limits
 * its own `t`, so callers may pass a time that has run past the end. Angles come in and go out as
 * degrees and are turned into radians just around the trigonometry. `fromAngles` sets the order of
 * turns; `toAngles` takes a rotation apart by that same order and `lookRotation` builds on it, so
 * the three must change together.
 */
#include "engine/math.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr float tiny = 1e-6f;

float unit(float t) { return std::clamp(t, 0.f, 1.f); }

std::optional<Color> namedColor(std::string_view name) {
    constexpr std::pair<std::string_view, unsigned> names[] = {
        {"black", 0x000000}, {"white", 0xFFFFFF},  {"grey", 0x808080},   {"red", 0xFF0000},
        {"green", 0x008000}, {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"blue", 0x0000FF}};
    for (auto [known, rgb] : names) {
        if (known == name) return Color::hex(rgb);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Color> Color::parse(std::string_view html) {
    // Names match exactly and in lower case, so "Red" gives nothing.
    if (!html.starts_with('#')) return namedColor(html);
    html.remove_prefix(1);
    if (html.size() != 3 && html.size() != 4 && html.size() != 6 && html.size() != 8) return std::nullopt;

    // Three or four digits mean one per channel, six or eight mean two. Without alpha digits the
    // fourth channel keeps its 1.
    const size_t digits = html.size() < 6 ? 1 : 2;
    float channels[] = {1, 1, 1, 1};
    for (size_t i = 0; i < html.size() / digits; ++i) {
        const char* first = html.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so "1G" ends early and the
        // whole colour is refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // Dividing by 15 gives a short digit the value of its doubled form: 8 / 15 equals 0x88 /
        // 255, about 0.533.
        channels[i] = float(value) / (digits == 1 ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

float lerp(float from, float to, float t) { return std::lerp(from, to, unit(t)); }
Vec2 lerp(Vec2 from, Vec2 to, float t) { return glm::mix(from, to, unit(t)); }
Vec3 lerp(Vec3 from, Vec3 to, float t) { return glm::mix(from, to, unit(t)); }
Quat lerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, unit(t))); }

Quat nlerp(Quat from, Quat to, float t) {
    // A rotation and its negation are the same turn; blending towards the nearer one keeps to the short way.
    if (glm::dot(from, to) < 0) to = -to;
    const float k = unit(t);
    return glm::normalize(Quat(from.w + (to.w - from.w) * k, from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k,
                               from.z + (to.z - from.z) * k));
}

Color lerp(Color from, Color to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

Vec3 slerp(Vec3 from, Vec3 to, float t) {
    const float angle = glm::radians(angleBetween(from, to));
    // Parallel vectors span no plane to turn in.
    if (std::sin(angle) < 1e-3f) return lerp(from, to, t);
    // The two weights are not divided by sin(angle), so the sum has the right direction but not
    // the right length. Normalizing it below makes up for that before the blended length is
    // applied.
    const Vec3 direction =
        glm::normalize(from) * std::sin((1 - unit(t)) * angle) + glm::normalize(to) * std::sin(unit(t) * angle);
    return glm::normalize(direction) * lerp(glm::length(from), glm::length(to), t);
}

float moveTowards(float value, float target, float step) {
    return std::abs(target - value) <= step ? target : value + (target > value ? step : -step);
}

float angleBetween(Vec3 a, Vec3 b) {
    if (glm::length(a) * glm::length(b) < 1e-15f) return 0;
    // Both arguments carry the factor |a||b|, which cancels, so the vectors need not be
    // normalized. Unlike an arc cosine, this stays exact near 0 and 180 degrees.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quat angleAxis(float degrees, Vec3 axis) {
    // An axis without length cannot be normalized, so it yields no turn instead of NaN.
    return glm::length(axis) < tiny ? noRotation : glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat fromAngles(Vec3 degrees) {
    // The rightmost factor acts first.
    return angleAxis(degrees.y, upAxis) * angleAxis(degrees.x, rightAxis) * angleAxis(degrees.z, forwardAxis);
}

Vec3 toAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Column 2 is the turned forward axis, whose y is minus the sine of the pitch: -0.5 gives 30
    // degrees. Rounding can push it just past 1, where asin would return NaN.
    const float pitch = std::asin(std::clamp(-axes[2].y, -1.f, 1.f));
    // Looking straight up or down, a turn about z is a turn about y.
    if (std::abs(axes[2].y) > 1 - tiny) return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat lookRotation(Vec3 direction) {
    // A positive pitch looks down, hence the minus: direction (0, 1, 1) gives -45.
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return fromAngles(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}

}  // namespace engine
