/*
 * Builds meshes of known volume, moves each away from the origin and adds up the signed tetrahedra
 * under its triangles, so a gap or a wrongly wound face shows as a wrong sum. Each triangle's
 * winding is also held against a stored corner normal, and an outline without area has to be
 * refused.
 */
#include "engine/render/shapes.h"

#include <numbers>

#include <gtest/gtest.h>

namespace engine::shapes {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// A volume summed over the triangles comes out right, wherever the mesh stands, only if the surface is closed and
// every triangle faces outwards.
TEST(Shapes, AreClosedAndFaceOutwards) {
    // Area 3, a 2 by 2 square less one unit square, so a depth of 2 gives 6.
    const Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const std::tuple<const char*, Mesh, float> cases[] = {
        {"box", box({1, 2, 3}), 6},
        {"bevelled box", box({1, 2, 3}, 0.02f), 6},
        {"mirrored box", box({1, 2, 3}).scaled({-2, 1, 1}), 12},
        {"concave prism", prism(ell, 2, 0.02f), 6},
        {"rounded prism", prism(rounded(rectangle({2, 2}), 0.1f), 1, 0.02f), 4},
        {"star", prism(star(4, 2, 1), 1).faceted(), 8 * std::sin(pi / 4)},
        {"cylinder", cylinder(1, 2, 0.02f, 64), 2 * pi},
        {"arc", arc(1, 2, 270, 1, 0.02f), 2.25f * pi},
        {"ring", arc(1, 2, 360, 1), 3 * pi},
        {"cone", lathe({{0, 0}, {1, 0}, {0, 3}}, 64), pi},
        {"sphere", sphere(1, 64), 4 * pi / 3},
        {"two boxes", box(Vec3{1}) + box(Vec3{1}).turned({30, 40, 50}), 2},
    };
    for (const auto& [name, shape, expected] : cases) {
        // At the origin a missing side could go unnoticed, since a face whose plane passes through
        // it adds nothing.
        const Mesh mesh = shape.moved({5, 6, 7});
        float volume = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](int k) { return mesh.vertices.at(mesh.indices.at(i + k)); };
            const Vec3 face =
                glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            volume += glm::dot(face, corner(0).position) / 6;
            ASSERT_GT(glm::dot(face, corner(0).normal), 0) << name;
        }
        // One percent leaves room for the bevels and for curves cut into flat sides.
        EXPECT_NEAR(volume, expected, expected * 0.01f) << name;
    }
}

TEST(Shapes, RefuseAnOutlineWithNoArea) { EXPECT_THROW(prism({{0, 0}, {1, 1}, {1, 1}}, 1), std::invalid_argument); }

}  // namespace
}  // namespace engine::shapes
