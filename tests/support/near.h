#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/math.h"

namespace support {

/// Matches a point within a thousandth of a unit: `EXPECT_THAT(object->position(), isNear(1, 2, 3))`.
MATCHER_P3(isNear, x, y, z, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, engine::Vec3(x, y, z)) < 1e-3f;
}

}  // namespace support
