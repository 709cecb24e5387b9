/*
 * Picks random numbers, finds the nearest point on a segment, and turns colours to and from
 * hexadecimal text.
 */
#include "core/scene/vector_extensions.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/numbers.h"
#include "engine/platform/random.h"

float VectorExtensions::RandomWithIn(Vec2 range) {
    return engine::chance().between(std::min(range.x, range.y), std::max(range.x, range.y));
}

int VectorExtensions::RandomWithIn(glm::ivec2 range) {
    return engine::chance().below(std::min(range.x, range.y), std::max(range.x, range.y));
}

engine::Vec3 VectorExtensions::GetNearestPointToVector(Vec3 v, Vec3 p, float* distance, bool* isEnd) {
    const auto pointsAway = [](Vec3 a, Vec3 b) {
        // True at an angle of 90 degrees or more. Vectors of almost no length have no usable
        // direction and count as not pointing away.
        return glm::length(a) * glm::length(b) >= 1e-15f && glm::dot(a, b) <= 0;
    };
    const bool isBeforeStart = pointsAway(v, p), isPastEnd = pointsAway(-v, p - v);

    Vec3 nearest(0);
    if (isPastEnd) {
        nearest = v;
    } else if (!isBeforeStart && glm::dot(v, v) > 0) {
        // The dot products give the share of `v` to go: for v (10, 0, 0) and p (4, 3, 0) it is 40
        // / 100, so the point is (4, 0, 0). The test above keeps a zero `v` from dividing by zero.
        nearest = v * (glm::dot(v, p) / glm::dot(v, v));
    }
    if (distance) *distance = glm::distance(p, nearest);
    if (isEnd) *isEnd = isBeforeStart || isPastEnd;
    return nearest;
}

std::string ColorUtilit::ColorToHex(engine::Color color) {
    const auto byte = [](float channel) { return numbers::roundToInt(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

engine::Color ColorUtilit::HexToColor(std::string_view digits) {
    if (digits.empty()) return {};
    const auto color = engine::Color::parse(fmt::format("#{}", digits));
    // The length is tested as well, so six digits without alpha are refused whatever the parser
    // makes of them.
    if (!color || digits.size() != 8) throw std::invalid_argument(fmt::format("{} is not a colour", digits));
    return *color;
}

std::string ColorUtilit::SetTxtColor(std::string_view text, std::string_view digits) {
    return fmt::format("<color=#{}>{}</color>", digits, text);
}
