#pragma once

#include <vector>

#include "engine/render/mesh.h"

/// Meshes made by rule. All are centred on the origin and stand along y. With no graphics card every triangle costs
/// time, so keep the segment counts low: lighting is smooth across them, and only the silhouette shows their number.
namespace engine::shapes {

/// A closed loop of (x, z) points, in either direction. It may be concave but must not cross itself.
using Outline = std::vector<Vec2>;

Outline rectangle(Vec2 size);
/// `radius` reaches the corners; the first one points along z.
Outline polygon(int sides, float radius);
Outline star(int points, float outerRadius, float innerRadius);
/// Each corner becomes a curve of `steps` pieces that starts `reach` before it.
Outline rounded(const Outline& outline, float reach, int steps = 3);

/// The outline, given a height. `bevel` is the radius of its softened edges, which catch the light; keep it under half
/// the height and under the radius of the outline's curves. The uv span the outline's bounds.
Mesh prism(const Outline& outline, float height, float bevel = 0);
Mesh box(Vec3 size, float bevel = 0);
Mesh cylinder(float radius, float height, float bevel = 0, int segments = 24);
/// A piece of a thick ring around the origin, spreading evenly to both sides of the z axis. 360 degrees close it.
Mesh arc(float innerRadius, float outerRadius, float degrees, float height, float bevel = 0);

/// Spins a profile of (radius, y) points, listed from the bottom up along the outside, about y. The surface is smooth
/// except where the profile turns sharply.
Mesh lathe(const std::vector<Vec2>& profile, int segments = 24);
Mesh sphere(float radius, int segments = 16);

/// Flat and facing up, with uv from 0 to 1.
Mesh plane(Vec2 size);
/// A flat ring that faces up and blends from one colour to the other. With no inner radius and a clear outer colour it
/// makes a blob shadow or a pool of light.
Mesh disc(float innerRadius, float outerRadius, Color inner = {}, Color outer = {}, int segments = 24);

}  // namespace engine::shapes
