#include <cmath>
#include <map>

#include "engine/motion/animator.h"
#include "engine/scene/collider.h"
#include "game/stage/enemy_group.h"
#include "scenes/kit/palette.h"
#include "scenes/tower/pieces.h"

namespace scenes::tower {
namespace {

using engine::Clip;
using engine::Ease;
using kit::palette::night;

constexpr float wallWidth = 0.42f, wallHeight = 0.46f, bladeRadius = 0.46f;

/// One or more like pieces, evenly spaced on a lane. Several arcs make a ring with gaps.
struct Enemy {
    float lane;
    float degrees;  ///< Of each arc; 0 for a blade.
    int pieces;
    float speed;  ///< Degrees a second, clockwise from above.
    /// Seconds from its first move until it crosses the balls' path. A player who holds a finger down from one stage
    /// to the next sees it coming for this long, and is never hit by one that has only just appeared.
    float firstPass;

    bool isBlade() const { return degrees == 0; }
    /// Where its first piece appears, in degrees from the stage's forward direction. The cannon stands at 180.
    float startBearing() const {
        const float halfWidth = isBlade() ? glm::degrees(std::asin(bladeRadius / lane)) : degrees / 2;
        return 180 - std::copysign(halfWidth, speed) - speed * firstPass;
    }
};

Enemy arc(float lane, float degrees, float speed, float firstPass) { return {lane, degrees, 1, speed, firstPass}; }
Enemy ring(float lane, int arcs, float degrees, float speed, float firstPass) {
    return {lane, degrees, arcs, speed, firstPass};
}
Enemy blades(float lane, int count, float speed, float firstPass) { return {lane, 0, count, speed, firstPass}; }

// A part's mesh is in shades of grey, because its colour tells whether it is dangerous.

constexpr Color underside = Color::hex(0x8A8A9C), thorn = Color::hex(0x77708C);

/// A spiked wall that follows the lane, around its own middle.
Mesh wall(float lane, float degrees) {
    Mesh mesh = shapes::arc(lane - wallWidth / 2, lane + wallWidth / 2, degrees, wallHeight, 0.11f)
                    .shaded(underside, {})
                    .moved({0, wallHeight / 2, 0});
    const Mesh spike = cone(0.15f, 0.4f, 6).shaded(thorn, {1.3f, 1.3f, 1.3f}).moved({0, wallHeight - 0.04f, lane});
    const float degreesPerUnit = glm::degrees(1 / lane);
    for (float angle = degrees / 2 - 0.2f * degreesPerUnit; angle > 0.42f * degreesPerUnit;
         angle -= 0.34f * degreesPerUnit) {
        mesh += spike.turned({0, angle, 0}) + spike.turned({0, -angle, 0});
    }
    return mesh.moved({0, 0, -lane});
}

Mesh blade() {
    return shapes::prism(shapes::star(8, bladeRadius, 0.29f), 0.13f).moved({0, ballHeight - 0.04f, 0}) +
           shapes::sphere(0.28f, 12).shaded(thorn, {}).moved({0, 0.28f, 0});
}

/// A scowl that looks forward.
Mesh face() {
    Mesh mesh;
    for (const float side : {-1.f, 1.f}) {
        const Vec3 eye{side * 0.145f, wallHeight + 0.09f, 0.08f};
        mesh += shapes::sphere(0.15f, 10).moved(eye);
        mesh += shapes::sphere(0.07f, 8).tinted(night).moved(eye + Vec3{side * -0.02f, 0.04f, 0.1f});
        mesh +=
            shapes::box({0.3f, 0.07f, 0.12f}).tinted(night).turned({0, 0, side * 24}).moved(eye + Vec3{0, 0.14f, 0});
    }
    return mesh;
}

/// Keeps a face turned to the cannon, wherever on its lane the wearer is.
class Stare : public engine::Component {
    void onLateFrame() override {
        const engine::Quat stage = object().componentInParents<EnemyGroup>()->object().rotation();
        object().setRotation(stage * engine::angleAxis(180, engine::upAxis));
    }
};

struct Meshes {
    MeshRef part, outline;
};

Meshes makeMeshes(const Enemy& enemy) {
    constexpr float margin = 0.11f;
    const Vec3 aboveDeck{0, 0.012f, 0};
    if (enemy.isBlade()) {
        static const MeshRef saw = share(blade());
        const Mesh footprint = shapes::disc(0, bladeRadius + margin / 2).moved({0, 0, enemy.lane});
        return {saw, share(allAround(footprint, enemy.pieces).moved(aboveDeck))};
    }
    const float reach = wallWidth / 2 + margin, degrees = enemy.degrees + glm::degrees(2 * margin / enemy.lane);
    const Mesh footprint = shapes::arc(enemy.lane - reach, enemy.lane + reach, degrees, 0.002f);
    return {share(wall(enemy.lane, enemy.degrees)), share(allAround(footprint, enemy.pieces).moved(aboveDeck))};
}

const Meshes& meshesOf(const Enemy& enemy) {
    static std::map<std::tuple<float, float, int>, Meshes> made;
    Meshes& meshes = made[{enemy.lane, enemy.degrees, enemy.pieces}];
    if (!meshes.part) meshes = makeMeshes(enemy);
    return meshes;
}

void addPiece(const ObjectRef& pieces, const Enemy& enemy, float bearing) {
    const ObjectRef piece = Object::create("Piece", pieces);
    piece->setLocalAngles({0, bearing, 0});
    piece->setLocalPosition(piece->localRotation() * Vec3{0, 0, enemy.lane});

    const MeshRef& mesh = meshesOf(enemy).part;
    Object& part = addModel(piece, "Part", mesh, {.color = dangerColor, .gloss = 0.8f}).object();
    part.tag = EnemyContent::tag;
    part.add<engine::MeshCollider>(mesh);
    if (enemy.isBlade()) {
        const engine::Curve spin{{0, 0}, {0.6f, std::copysign(360.f, enemy.speed), Ease::Linear}};
        part.add<engine::ClipPlayer>(Clip("Whirl", 0.6f, Clip::Repeat::Loop).turn("", engine::upAxis, spin));
    }

    static const MeshRef scowl = share(face());
    addModel(piece, "Face", scowl, {.gloss = 0.2f, .emissive = {0.1f, 0.1f, 0.08f}}).object().add<Stare>();
}

/// A clip that sizes every piece about its own middle, and lifts them all.
Clip pieceClip(const char* name, float seconds, engine::Curve size, engine::Curve height) {
    return Clip(name, seconds).drive("Orbit/Pieces", [=](Object& pieces, float time) {
        pieces.setActive(size.evaluate(time) > 0);
        pieces.setLocalPosition({0, height.evaluate(time), 0});
        for (const ObjectRef& piece : pieces.children()) piece->setLocalScale(size.evaluate(time));
    });
}

void addAnimator(Object& root, const Enemy& enemy) {
    const float start = enemy.startBearing(), lap = 360 / std::abs(enemy.speed);
    const engine::Curve bearing{{0, start}, {lap, start + std::copysign(360.f, enemy.speed), Ease::Linear}};
    root.at("Orbit").setLocalAngles({0, start, 0});

    // They leave by leaping, which takes them out of the way in less than the time between two balls.
    root.add<engine::Animator>()
        .addState(pieceClip("Hidden", 0, {{0, 0}}, {{0, 0}}))
        .addState(pieceClip("Appear", 0.3f, {{0, 0}, {0.3f, 1, Ease::Overshoot}}, {{0, 0}}))
        .addState(Clip("Circle", lap, Clip::Repeat::Loop).turn("Orbit", engine::upAxis, bearing))
        .addState(pieceClip("Leave", 0.4f, {{0, 1}, {0.4f, 0, Ease::In}}, {{0, 0.2f}, {0.4f, 2.6f, Ease::Out}}))
        .addTransition({"Hidden", "Appear", "Showing", 1})
        .addTransition({"Appear", "Leave", "Showing", 0})
        .addTransition({"Appear", "Circle"})
        .addTransition({"Circle", "Leave", "Showing", 0})
        .addTransition({"Leave", "Hidden"});
}

void addEnemy(const ObjectRef& group, const Enemy& enemy) {
    const ObjectRef root = Object::create("Enemy", group);
    const ObjectRef orbit = Object::create("Orbit", root);
    const ObjectRef pieces = Object::create("Pieces", orbit);
    for (int i = 0; i < enemy.pieces; ++i) addPiece(pieces, enemy, 360.f * float(i) / float(enemy.pieces));

    auto& border = addShadow(orbit, "Border", meshesOf(enemy).outline);
    border.material.color = night.withAlpha(0);
    border.object().setActive(false);
    root->add<EnemyContent>()._border = border;
    addAnimator(*root, enemy);
}

engine::Template group(std::vector<Enemy> enemies) {
    return [enemies] {
        const ObjectRef root = Object::create("EnemyGroup");
        root->setLocalPosition({0, -ballHeight, 0});
        root->add<EnemyGroup>();
        for (const Enemy& enemy : enemies) addEnemy(root, enemy);
        return root;
    };
}

}  // namespace

/// Power fills in two seconds of unbroken fire. A lone enemy always leaves gaps longer than that; with two or three,
/// the player has to wait for one. Enemies that share a lane share a speed. A lone enemy, all that the first levels
/// meet, is also slow and comes by late, so that a new player's first hold of two seconds breaks tiles and meets none.
std::vector<Stage::EnemyPrefabArray> enemyGroups() {
    constexpr float in = innerLane, out = outerLane;
    return {
        {{
            group({arc(out, 44, 60, 2.2f)}),
            group({arc(in, 70, -58, 2.1f)}),
            group({blades(out, 1, -72, 2.2f)}),
            group({blades(in, 2, 42, 2.1f)}),
            group({ring(out, 2, 40, -40, 2.1f)}),
        }},
        {{
            group({arc(out, 44, 88, 0.9f), arc(in, 64, -60, 1.3f)}),
            group({blades(out, 1, 118, 0.9f), arc(in, 90, -72, 2.2f)}),
            group({ring(out, 2, 40, -54, 1), blades(in, 1, 92, 1.3f)}),
            group({blades(out, 1, -112, 1), blades(in, 2, 52, 1.6f)}),
            group({ring(in, 3, 30, 31, 0.9f), arc(out, 34, -84, 1.2f)}),
        }},
        {{
            group({arc(out, 44, 82, 0.9f), blades(out, 1, 82, 1.8f), arc(in, 64, -98, 1.1f)}),
            group({blades(out, 1, -104, 0.9f), arc(out, 34, -104, 1.6f), ring(in, 2, 52, 52, 1)}),
            group({ring(out, 3, 24, 31, 0.9f), blades(in, 1, -86, 1.1f), arc(in, 52, -86, 1.7f)}),
            group({blades(out, 2, 56, 0.9f), arc(in, 64, -76, 1), blades(in, 1, -76, 2.2f)}),
            group({arc(out, 60, -92, 0.9f), blades(in, 1, 108, 1.2f), arc(in, 42, 108, 1.65f)}),
        }},
    };
}

}  // namespace scenes::tower
