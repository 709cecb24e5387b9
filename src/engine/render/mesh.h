#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math.h"

namespace engine {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Color color;  ///< Multiplies the material's.
};

/// Triangles. Each operation returns a changed copy, so that a model reads as one expression:
/// `shapes::box({1, 1, 1}, 0.1f) + shapes::sphere(0.3f).tinted(gold).moved({0, 0.6f, 0})`.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  ///< Three for each triangle, clockwise as seen from outside.

    Mesh transformed(const Mat4& matrix) const;
    Mesh moved(Vec3 offset) const;
    Mesh turned(Vec3 degrees) const;
    Mesh scaled(Vec3 factors) const;
    Mesh tinted(Color color) const;
    /// Tinted from one colour at its lowest point to another at its highest.
    Mesh shaded(Color bottom, Color top) const;
    /// With every triangle lit as a flat face, like a cut gem.
    Mesh faceted() const;

    Mesh& operator+=(const Mesh& other);
    friend Mesh operator+(Mesh a, const Mesh& b) { return std::move(a += b); }
};

/// Renderers that share one MeshRef are drawn together, and each MeshRef is sent to the graphics card once. So build
/// a mesh once, in a static, and not in every copy of a template.
using MeshRef = std::shared_ptr<const Mesh>;

inline MeshRef share(Mesh mesh) { return std::make_shared<const Mesh>(std::move(mesh)); }

}  // namespace engine
