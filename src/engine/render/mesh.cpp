/*
 * Builds new meshes out of old ones by moving, colouring, splitting and joining them. Moving,
 * turning and scaling all go through `transformed`, which keeps normals and winding right, and
 * tinting is shading with two equal colours.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Mesh Mesh::transformed(const Mat4& matrix) const {
    // Unlike the inverse, the cofactors exist for a matrix that flattens the mesh too.
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    // Normals need these to stay upright on a stretched surface. Scaling x by 2 turns the
    // direction (1, 1, 0) into (1, 2, 0), not (2, 1, 0).
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    // This product is the determinant. When it is negative the cofactors flip the normals, which
    // is undone below.
    const bool mirrors = glm::dot(x, cofactors[0]) < 0;

    Mesh result = *this;
    for (MeshVertex& vertex : result.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        const Vec3 normal = cofactors * (mirrors ? -vertex.normal : vertex.normal);
        // A flattening matrix can reduce a normal to zero, which cannot be normalised, so the old
        // one stays.
        if (normal != Vec3{0}) vertex.normal = glm::normalize(normal);
    }
    // Mirroring turns clockwise triangles anticlockwise. Reversing the whole list turns each back,
    // as long as the indices come in threes.
    if (mirrors) std::ranges::reverse(result.indices);
    return result;
}

Mesh Mesh::moved(Vec3 offset) const { return transformed(glm::translate(Mat4{1}, offset)); }

Mesh Mesh::turned(Vec3 degrees) const { return transformed(glm::mat4_cast(fromAngles(degrees))); }

Mesh Mesh::scaled(Vec3 factors) const { return transformed(glm::scale(Mat4{1}, factors)); }

Mesh Mesh::tinted(Color color) const { return shaded(color, color); }

Mesh Mesh::shaded(Color bottom, Color top) const {
    if (vertices.empty()) return *this;
    const auto [lowest, highest] = std::ranges::minmax(vertices, {}, [](const MeshVertex& v) { return v.position.y; });
    const float height = std::max(highest.position.y - lowest.position.y, 1e-6f);

    Mesh result = *this;
    for (MeshVertex& vertex : result.vertices) {
        // Multiplies the colour already there, so tints add up. A flat mesh takes `bottom`
        // throughout.
        vertex.color = vertex.color * lerp(bottom, top, (vertex.position.y - lowest.position.y) / height);
    }
    return result;
}

Mesh Mesh::faceted() const {
    Mesh result;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const MeshVertex a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
        const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        // A triangle without area has no direction to face, so it is dropped.
        if (normal == Vec3{0}) continue;
        // Corners are copied for each triangle, because a shared vertex could hold only one
        // normal.
        for (MeshVertex corner : {a, b, c}) {
            corner.normal = glm::normalize(normal);
            result.indices.push_back(result.vertices.size());
            result.vertices.push_back(corner);
        }
    }
    return result;
}

Mesh& Mesh::operator+=(const Mesh& other) {
    // Appending a mesh to itself would grow the lists while they are being read, so a copy is read
    // instead.
    if (&other == this) return *this += Mesh(other);
    // Must come before the vertices are inserted, while their count is still the offset: after 24
    // vertices, index 0 becomes 24.
    for (std::uint32_t index : other.indices) indices.push_back(index + vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    return *this;
}

}  // namespace engine
