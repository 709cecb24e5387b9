/*
 * Makes the props around a stage and the shadows beneath them. Both go through the same table of
 * spots, so a prop and its shadow stay together when a spot is moved. Props are modelled with
 * their foot at height 0, then scaled, turned and set on the ground. The shadows stay at height 0,
 * and the caller lowers them along with its own.
 */
#include "scenes/tower/scenery.h"

#include "scenes/kit/palette.h"
#include "scenes/tower/pieces.h"

namespace scenes::tower {
namespace {

using kit::palette::cream;

struct Spot {
    // Across and along the stage: the second number is used as z, not as height.
    Vec2 place;
    float size;
    bool isTall;
};

/// Clear of the path in, of every path out (45 to 60 degrees to either side), and of the next stage's own spots. What
/// stands between the camera and the lanes, at this stage or at the next, is low.
const Spot spots[] = {
    {{1.75f, -4.5f}, 0.8f, false}, {{-1.6f, -6}, 0.55f, false},  {{1.5f, -6.3f}, 0.42f, false},
    {{-3.1f, -2.9f}, 0.7f, false}, {{3.3f, -2.6f}, 0.72f, true}, {{-4.1f, -0.5f}, 0.95f, true},
    {{4.2f, 0.3f}, 0.9f, false},   {{-1.3f, 3.9f}, 0.6f, false}, {{1.3f, 3.9f}, 0.55f, false},
    {{-2.3f, 5.8f}, 1, true},      {{2.4f, 6.1f}, 1.15f, true},
};

constexpr Color hues[] = {Color::hex(0xFF86CE), Color::hex(0x4FD2FF), Color::hex(0xFFC53D), Color::hex(0xB08CFF)};

// Open below, as the profile starts at the rim, so it has to stand on something.
Mesh dome(float radius, float height, int segments = 10) {
    return shapes::lathe({{radius, 0}, {radius * 0.92f, height * 0.45f}, {radius * 0.58f, height * 0.85f}, {0, height}},
                         segments);
}

Mesh lollipop(Color hue) {
    Mesh swirl;
    for (int ring = 0; ring < 4; ++ring) {
        // Each smaller disc is 0.03 thicker than the one around it, so it stands out on both faces
        // and the colours show as rings.
        const float radius = 0.6f - 0.14f * float(ring), thickness = 0.2f + 0.03f * float(ring);
        swirl += shapes::cylinder(radius, thickness, ring == 0 ? 0.07f : 0, 16).tinted(ring % 2 == 0 ? hue : cream);
    }
    return shapes::cylinder(0.06f, 1.2f, 0, 6).tinted(cream).moved({0, 0.6f, 0}) +
           swirl.turned({-76, 0, 0}).moved({0, 1.55f, 0});
}

Mesh gumdrops(Color hue) {
    return dome(0.42f, 0.62f).shaded(hue, engine::lerp(hue, cream, 0.45f)) +
           dome(0.24f, 0.36f, 8).tinted(cream).moved({0.5f, 0, -0.25f});
}

Mesh crystals(Color hue, float height) {
    const Mesh shard = shapes::lathe({{0.16f, 0}, {0.27f, height * 0.7f}, {0, height}}, 5)
                           .shaded(hue * Color::hex(0x9C94DC), engine::lerp(hue, {1.3f, 1.3f, 1.3f}, 0.5f))
                           .faceted();
    // The smaller shards lean about their feet, which are still at the origin when they are
    // turned.
    return shard + shard.scaled(Vec3{0.68f}).turned({0, 20, -30}).moved({0.18f, 0, -0.08f}) +
           shard.scaled(Vec3{0.52f}).turned({-14, 0, 36}).moved({-0.18f, 0, -0.1f});
}

Mesh toadstool(Color hue, float stem) {
    const Mesh dot = shapes::sphere(0.12f, 6).scaled({1, 0.35f, 1}).tinted(cream);
    const Mesh cap = dome(0.62f, 0.48f, 12).shaded(hue * Color::hex(0xD0C4E8), hue) + dot.moved({0, 0.47f, 0}) +
                     allAround(dot.turned({42, 0, 0}).moved({0, 0.32f, 0.44f}), 5);
    // The stem goes 0.1 up into the cap, which is hollow, so that no gap shows between them.
    return shapes::lathe({{0.24f, 0}, {0.15f, stem + 0.1f}}, 8).tinted(cream) + cap.moved({0, stem, 0});
}

Mesh prop(Scenery kind, bool isTall, Color hue) {
    switch (kind) {
        case Scenery::Sweets: return isTall ? lollipop(hue) : gumdrops(hue);
        case Scenery::Crystals: return crystals(hue, isTall ? 1.9f : 0.95f);
        case Scenery::Toadstools: return isTall ? toadstool(hue, 0.9f).scaled(Vec3{1.25f}) : toadstool(hue, 0.4f);
    }
    return {};
}

}  // namespace

Mesh plant(Scenery kind) {
    Mesh mesh;
    for (int i = 0; const auto& [place, size, isTall] : spots) {
        const Mesh one = prop(kind, isTall, hues[i % std::size(hues)]);
        // Looks random but is the same on every run: -25, 12, -1, -14 degrees and so on, within 25
        // either way, so that lollipops keep facing roughly along the path. The count goes up
        // here, after the hue was chosen with it.
        const float turn = float(i++ * 37 % 50 - 25);
        mesh += one.scaled(Vec3{size}).turned({0, turn, 0}).moved({place.x, groundHeight, place.y});
    }
    return mesh;
}

Mesh sceneryShadows() {
    Mesh mesh;
    for (const auto& [place, size, isTall] : spots) mesh += blob(0.8f * size, 0.3f).moved({place.x, 0, place.y});
    return mesh;
}

}  // namespace scenes::tower
