/*
 * Builds meshes along two routes: prism gives a flat outline height, and spun turns a profile of
 * rims about y. Both lay their vertices in rows that addGrid joins, and addTriangle picks the
 * winding from the vertex normals, so normals must be right before triangles are added. A sharp
 * edge is made of vertices that share a place but not a normal; the empty triangles between them
 * are dropped. Outlines may run either way, because prism and rounded pass them through tidied
 * first. Nothing is kept between calls.
 */
#include "engine/render/shapes.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace engine::shapes {
namespace {

// Points closer together than this count as one.
constexpr float tiny = 1e-6f;
/// Where a path turns by more than about 40 degrees, it has a corner rather than a curve.
constexpr float cornerCosine = 0.76f;
constexpr float degreesPerArcSegment = 10;

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The (x, z) of the direction that is turned by this much from the z axis.
Vec2 heading(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

/// On the right of the way from one point to the other.
Vec2 edgeNormal(Vec2 from, Vec2 to) { return glm::normalize(Vec2{to.y - from.y, from.x - to.x}); }

/// Leaves out a triangle with no area, as at a pole, and turns the others the way their normals face.
void addTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const MeshVertex &p = mesh.vertices[a], &q = mesh.vertices[b], &r = mesh.vertices[c];
    const Vec3 first = q.position - p.position, second = r.position - p.position;
    const Vec3 face = glm::cross(first, second);
    // The limit scales with the squared length of the longer edge, so a shape loses the same
    // triangles at any size. It is not zero because the sine of 180 degrees comes out a hair off
    // 0, which leaves a sphere's lower pole not quite a single point.
    if (glm::length(face) <= 1e-5f * std::max(glm::dot(first, first), glm::dot(second, second))) return;
    if (glm::dot(face, p.normal + q.normal + r.normal) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// Joins the vertices, which stand in rows of `columns`, into a sheet.
void addGrid(Mesh& mesh, std::uint32_t columns) {
    // Counting starts at vertex 0, so the mesh may hold nothing but the rows at this point. That
    // is why prism adds its caps afterwards.
    for (std::uint32_t i = 0; i + columns + 1 < mesh.vertices.size(); ++i) {
        // The last column has no neighbour to its right. Rows do not wrap round, so a closed shape
        // has to repeat its first column at the end.
        if (i % columns == columns - 1) continue;
        addTriangle(mesh, i, i + 1, i + columns + 1);
        addTriangle(mesh, i, i + columns + 1, i + columns);
    }
}

// Only neighbours in the list are compared. A loop whose last point repeats its first needs the
// extra check in tidied.
std::vector<Vec2> withoutRepeats(std::vector<Vec2> points) {
    const auto repeats = std::ranges::unique(points, [](Vec2 a, Vec2 b) { return glm::distance(a, b) < tiny; });
    points.erase(repeats.begin(), repeats.end());
    return points;
}

/// Without repeated points, and running so that the outside is on its right.
Outline tidied(const Outline& given) {
    Outline outline = withoutRepeats(given);
    if (outline.size() > 1 && glm::distance(outline.front(), outline.back()) < tiny) outline.pop_back();
    if (outline.size() < 3) throw std::invalid_argument("An outline needs three different points");

    // The sum is twice the signed area. A positive one puts the outside on the right, which
    // edgeNormal and isEar rely on; the loops that polygon makes come out negative and are
    // reversed.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

bool isEar(const Outline& outline, const std::vector<int>& left, int a, int b, int c) {
    const Vec2 p = outline[a], q = outline[b], r = outline[c];
    // The corner must be convex, and no other remaining point may lie in the triangle or on its
    // edge. Points are told apart by index, not by place.
    return cross(q - p, r - q) > 0 && std::ranges::none_of(left, [&](int i) {
               const Vec2 s = outline[i];
               return i != a && i != b && i != c && cross(q - p, s - p) >= 0 && cross(r - q, s - q) >= 0 &&
                      cross(p - r, s - r) >= 0;
           });
}

/// Fills a tidy outline at a height by cutting off ears, the shortest cut first, which avoids long slivers.
Mesh cap(const Outline& outline, float y, Vec3 normal) {
    Mesh mesh;
    for (Vec2 point : outline) mesh.vertices.push_back({{point.x, y, point.y}, normal});

    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    while (left.size() > 2) {
        const auto at = [&](std::size_t i) { return left[i % left.size()]; };
        // When no ear is found this stays 0 and a point is cut all the same, so the loop ends
        // after two rounds fewer than there are points.
        std::size_t best = 0;
        float shortest = INFINITY;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const float cut = glm::distance(outline[at(i)], outline[at(i + 2)]);
            if (cut < shortest && isEar(outline, left, at(i), at(i + 1), at(i + 2))) best = i, shortest = cut;
        }
        addTriangle(mesh, at(best), at(best + 1), at(best + 2));
        // Removes the ear's tip, which is entry 0 when the ear starts at the last one. A square
        // gives the triangles 0, 1, 2 and then 0, 2, 3.
        left.erase(left.begin() + (best + 1) % left.size());
    }
    return mesh;
}

/// One upright line of a prism's wall, and the point where its bevel meets the caps.
struct Rib {
    Vec2 outer, inner, normal;
};

std::vector<Rib> ribsOf(const Outline& outline, float bevel) {
    std::vector<Rib> ribs;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 point = outline[i];
        const Vec2 before = edgeNormal(outline[(i + count - 1) % count], point);
        const Vec2 after = edgeNormal(point, outline[(i + 1) % count]);
        const float turn = glm::dot(before, after);
        // Dividing by 1 + turn moves both edges inwards by exactly `bevel`: a right angle at (1,
        // 1) with a bevel of 0.1 gets its inner point at (0.9, 0.9). The lower limit keeps a
        // needle-sharp corner from moving more than about 6.3 bevels.
        const Vec2 inner = point - (before + after) * (bevel / std::max(1 + turn, 0.05f));
        if (turn > cornerCosine) {
            ribs.push_back({point, inner, glm::normalize(before + after)});
            continue;
        }
        // A sharp corner gets two ribs, one for each wall. On a convex one they stand apart, at
        // (1, 0.9) and (0.9, 1) in the case above, and the strip between them rounds the upright
        // edge. A concave one keeps both at the point.
        const bool convex = cross(before, after) > 0;
        for (Vec2 normal : {before, after}) ribs.push_back({convex ? inner + normal * bevel : point, inner, normal});
    }
    return ribs;
}

// Looks straight down y, so a wall repeats the uv of the cap's rim. The outline must have some
// extent in both x and z, since its size is divided by.
void mapFromAbove(Mesh& mesh, const Outline& outline) {
    Rect bounds{outline.front(), outline.front()};
    for (Vec2 point : outline) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    for (MeshVertex& vertex : mesh.vertices) {
        vertex.uv = (Vec2{vertex.position.x, vertex.position.z} - bounds.min) / bounds.size();
    }
}

/// A point of a lathe's profile, as (radius, y).
struct Rim {
    Vec2 point, normal;
    Color color;
};

Mesh spun(const std::vector<Rim>& rims, int segments) {
    Mesh mesh;
    for (std::size_t row = 0; row < rims.size(); ++row) {
        const auto [point, normal, color] = rims[row];
        // The extra column stands exactly where the first does, thanks to the remainder, but has a
        // u of 0 instead of 1, so a picture does not run backwards across the seam.
        for (int column = 0; column <= segments; ++column) {
            const Vec2 out = heading(360.f * float(column % segments) / float(segments));
            mesh.vertices.push_back({{out.x * point.x, point.y, out.y * point.x},
                                     {out.x * normal.x, normal.y, out.y * normal.x},
                                     {1 - float(column) / float(segments), float(row) / float(rims.size() - 1)},
                                     color});
        }
    }
    addGrid(mesh, segments + 1);
    return mesh;
}

/// A closed ring or, with no inner radius, a puck.
Mesh ring(float innerRadius, float outerRadius, float height, float bevel, int segments) {
    const float top = height / 2, wall = top - bevel;
    const Vec2 up{0, 1}, out{1, 0};
    const float hole = innerRadius > 0 ? innerRadius + bevel : 0;
    std::vector<Rim> rims{{{hole, -top}, -up},        {{outerRadius - bevel, -top}, -up}, {{outerRadius, -wall}, out},
                          {{outerRadius, wall}, out}, {{outerRadius - bevel, top}, up},   {{hole, top}, up}};
    // A ring goes on down its inner wall and back to the first rim. A puck needs neither, as its
    // first and last rims lie on the axis.
    if (innerRadius > 0) rims.insert(rims.end(), {{{innerRadius, wall}, -out}, {{innerRadius, -wall}, -out}, rims[0]});
    Mesh mesh = spun(rims, segments);
    mapFromAbove(mesh, rectangle(Vec2{outerRadius * 2}));
    return mesh;
}

}  // namespace

Outline rectangle(Vec2 size) {
    const Vec2 half = size / 2.f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

Outline polygon(int sides, float radius) {
    Outline outline;
    for (int i = 0; i < sides; ++i) outline.push_back(heading(360.f * float(i) / float(sides)) * radius);
    return outline;
}

Outline star(int points, float outerRadius, float innerRadius) {
    Outline outline = polygon(points * 2, 1);
    // Even corners are the tips. Five points make ten corners, 36 degrees apart.
    for (std::size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 2 ? innerRadius : outerRadius;
    return outline;
}

Outline rounded(const Outline& outline, float reach, int steps) {
    const auto towards = [reach](Vec2 from, Vec2 to) {
        // Stopping at half the side lets the curves of two neighbouring corners meet but not
        // overlap: on a side of 1, a reach of 0.8 becomes 0.5.
        return lerp(from, to, std::min(reach / glm::distance(from, to), 0.5f));
    };
    const Outline corners = tidied(outline);
    const std::size_t count = corners.size();
    Outline result;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = corners[i];
        const Vec2 start = towards(corner, corners[(i + count - 1) % count]);
        const Vec2 end = towards(corner, corners[(i + 1) % count]);
        for (int step = 0; step <= steps; ++step) {
            // A quadratic Bézier curve with the corner as its control point. It has `steps` + 1
            // points, so a square with 3 steps becomes 16; `steps` must be at least 1.
            const float t = float(step) / float(steps);
            result.push_back(lerp(lerp(start, corner, t), lerp(corner, end, t), t));
        }
    }
    return result;
}

Mesh prism(const Outline& given, float height, float bevel) {
    const Outline outline = tidied(given);
    std::vector<Rib> ribs = ribsOf(outline, bevel);
    Outline flat;
    for (const Rib& rib : ribs) flat.push_back(rib.inner);
    // Both ribs of a sharp corner share one inner point, and the cap wants it once. The closing
    // rib is added only after this, for the wall alone.
    flat = withoutRepeats(flat);
    ribs.push_back(ribs.front());

    // A bevel is one slanted band, but its normals swing from the cap's to the wall's, so it is lit as a curve.
    Mesh mesh;
    const float top = height / 2;
    const auto addCapRow = [&](float side) {
        for (const Rib& rib : ribs) mesh.vertices.push_back({{rib.inner.x, top * side, rib.inner.y}, upAxis * side});
    };
    const auto addWallRow = [&](float y) {
        for (const Rib& rib : ribs) {
            mesh.vertices.push_back({{rib.outer.x, y, rib.outer.y}, {rib.normal.x, 0, rib.normal.y}});
        }
    };
    // Four rows from the bottom up. Without a bevel, a cap row and its wall row fall together and
    // leave a hard edge.
    addCapRow(-1);
    addWallRow(bevel - top);
    addWallRow(top - bevel);
    addCapRow(1);
    addGrid(mesh, ribs.size());

    mesh += cap(flat, top, upAxis) + cap(flat, -top, -upAxis);
    mapFromAbove(mesh, outline);
    return mesh;
}

Mesh box(Vec3 size, float bevel) { return prism(rectangle({size.x, size.z}), size.y, bevel); }

Mesh cylinder(float radius, float height, float bevel, int segments) {
    return ring(0, radius, height, bevel, segments);
}

Mesh arc(float innerRadius, float outerRadius, float degrees, float height, float bevel) {
    // 95 degrees take 10 steps, and a full circle 36.
    const int steps = std::max(int(std::ceil(std::min(degrees, 360.f) / degreesPerArcSegment)), 1);
    if (degrees >= 360) return ring(innerRadius, outerRadius, height, bevel, steps);

    Outline outline(2 * (steps + 1));
    for (int i = 0; i <= steps; ++i) {
        const Vec2 out = heading(degrees * (float(i) / float(steps) - 0.5f));
        outline[i] = out * outerRadius;
        // The inner side is filled from the back, so that the loop returns along it without
        // crossing itself. An inner radius of 0 leaves one point there, which makes a slice of
        // pie.
        outline[outline.size() - 1 - i] = out * innerRadius;
    }
    return prism(outline, height, bevel);
}

Mesh lathe(const std::vector<Vec2>& given, int segments) {
    const std::vector<Vec2> profile = withoutRepeats(given);
    if (profile.size() < 2) throw std::invalid_argument("A profile needs two different points");

    std::vector<Rim> rims{{profile[0], edgeNormal(profile[0], profile[1])}};
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Vec2 before = edgeNormal(profile[i - 1], profile[i]);
        // The last point has no edge after it and keeps the normal of the one before.
        const Vec2 after = i + 1 < profile.size() ? edgeNormal(profile[i], profile[i + 1]) : before;
        if (glm::dot(before, after) > cornerCosine) {
            rims.push_back({profile[i], glm::normalize(before + after)});
        } else {
            rims.insert(rims.end(), {{profile[i], before}, {profile[i], after}});
        }
    }
    return spun(rims, segments);
}

Mesh sphere(float radius, int segments) {
    const int steps = std::max(segments / 2, 2);
    std::vector<Rim> rims;
    for (int i = 0; i <= steps; ++i) {
        // Runs from straight down to straight up, so 16 segments give 9 rims. On a sphere the
        // direction from the centre is also the normal.
        const Vec2 normal = heading(180 - 180 * float(i) / float(steps));
        rims.push_back({normal * radius, normal});
    }
    return spun(rims, segments);
}

Mesh plane(Vec2 size) {
    Mesh mesh = cap(rectangle(size), 0, upAxis);
    mapFromAbove(mesh, rectangle(size));
    return mesh;
}

Mesh disc(float innerRadius, float outerRadius, Color inner, Color outer, int segments) {
    Mesh mesh = spun({{{outerRadius, 0}, {0, 1}, outer}, {{innerRadius, 0}, {0, 1}, inner}}, segments);
    mapFromAbove(mesh, rectangle(Vec2{outerRadius * 2}));
    return mesh;
}

}  // namespace engine::shapes
