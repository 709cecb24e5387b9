/*
 * Supplies a stage with its tiles: five candy shapes, seven colour pairs, and two prizes, a
 * diamond and a treasure chest. Each tile is made by a template and carries a second template for
 * its break effect. That effect is an object of its own, with shards posed by a clip and sparks,
 * and it is destroyed after a set time. Prizes add a fountain of pictures to it. Meshes are kept
 * and shared, so that making a tile or an effect creates only objects.
 */
#include "game/stage/tiles.h"

#include <cmath>

#include "engine/motion/clip.h"
#include "scenes/kit/palette.h"
#include "scenes/tower/pieces.h"

namespace scenes::tower {
namespace {

using engine::ParticleSystem;
using kit::palette::gold;

// The candy meshes are made this thick and the tile profiles report the same number, so both have
// to come from here.
constexpr float thickness = 0.3f;
constexpr float burstSeconds = 0.5f;

/// Flings the pieces up and out, each on an arc of its own, clear of the lanes where the player watches for enemies.
void poseShards(Object& shards, float time) {
    // Each pose follows from the time alone, and nothing is carried over from the frame before, so
    // frames may be skipped.
    const float t = time / burstSeconds, flung = engine::eased(engine::Ease::Out, t);
    for (int i = 0; i < shards.childCount(); ++i) {
        const float bearing = 360.f * float(i) / float(shards.childCount());
        // The remainders give neighbours different arcs: reach goes 1.3, 1.75, 2.2 and leap goes
        // 3.4, 4.7, 6, 7.3, each then starting over.
        const float reach = 1.3f + 0.45f * float(i % 3), leap = 3.4f + 1.3f * float(i * 5 % 4);
        // The height peaks at t = 0.625 with 0.3125 of the leap, about 1.06 for the first shard,
        // and has come down to 0.2 of it at the end.
        const Vec3 place{0, thickness / 2 + leap * t * (1 - 0.8f * t), towerRadius * 0.8f + reach * flung};
        Object& shard = shards.child(i);
        shard.setLocalPosition(engine::angleAxis(bearing, engine::upAxis) * place);
        shard.setLocalAngles({t * (260 + 70 * float(i % 4)), bearing, t * 200});
        shard.setLocalScale((i % 2 == 0 ? 1 : 0.72f) * (1 - 0.75f * t * t));
    }
}

// The longest life, 0.4 seconds, is shorter than burstSeconds, so that no spark is cut off when
// the effect is destroyed. Gravity points up here, so the sparks rise.
ParticleSystem& addSparks(const ObjectRef& parent, int count) {
    auto& sparks = addParticles(parent, "Sparks", {0, thickness, 0});
    sparks.sprite = picture("twinkle");
    sparks.shape = ParticleSystem::Shape::Ring;
    sparks.bursts = {{0, count}};
    sparks.radius = towerRadius;
    sparks.speed = {2, 5};
    sparks.drag = 4;
    sparks.gravity = {0, 5, 0};
    sparks.lifetime = {0.2f, 0.4f};
    sparks.size = {0.2f, 0.42f};
    sparks.endScale = 0.3f;
    return sparks;
}

// The time given has to outlast the slowest part. Half a second covers the shards and sparks, but
// a caller that adds a fountain needs more.
ObjectRef burst(int sparkCount, float seconds) {
    static const MeshRef shard = share(shapes::prism(shapes::polygon(3, 0.27f), 0.17f).faceted());
    const ObjectRef root = Object::create("BreakEffect");
    const ObjectRef shards = Object::create("Shards", root);
    for (int i = 0; i < 8; ++i) addModel(shards, "Shard", shard, {.gloss = 1, .emissive = {0.1f, 0.1f, 0.1f}});
    addSparks(root, sparkCount);

    root->add<StageTileBreakEffect>();
    // The clip moves the shards by their index under "Shards", so anything else added to that
    // object would be flung as well. The alpha falls from 1 at 0.3 seconds to 0 just as the clip
    // ends.
    root->add<engine::ClipPlayer>(engine::Clip("Burst", burstSeconds)
                                      .drive("Shards", poseShards)
                                      .field("", &StageTileBreakEffect::_alpha, {{0.3f, 1}, {burstSeconds, 0}}));
    destroyAfter(*root, seconds);
    return root;
}

// Used in two ways: in a prize's burst it plays at once, while the chest keeps one and plays it
// again and again.
ParticleSystem& addFountain(const ObjectRef& parent, const std::string& pictureName, int count) {
    auto& fountain = addParticles(parent, "Fountain", {0, 0.8f, 0});
    fountain.sprite = picture(pictureName);
    fountain.shape = ParticleSystem::Shape::Cone;
    fountain.spread = 32;
    fountain.bursts = {{0, count}};
    fountain.radius = 0.3f;
    fountain.speed = {5, 9};
    fountain.gravity = {0, -16, 0};
    fountain.lifetime = {0.6f, 0.95f};
    fountain.size = {0.36f, 0.52f};
    fountain.spin = {-240, 240};
    fountain.fadeOut = 0.25f;
    fountain.followsObject = false;
    return fountain;
}

/// What a top tile leaves: a larger burst, and a fountain of what was in it.
engine::Template prizeBurst(std::string pictureName) {
    return [pictureName] {
        // One second, as pieces of the fountain live up to 0.95.
        const ObjectRef root = burst(24, 1);
        addFountain(root, pictureName, 22);
        return root;
    };
}

// The tile gets no parent here, so placing it is left to whoever uses the template.
StageTile& tile(const char* name, MeshRef mesh, engine::Material look, engine::Template breakEffect) {
    auto& made = addModel({}, name, std::move(mesh), std::move(look)).object().add<StageTile>();
    made._breakEffect = std::move(breakEffect);
    return made;
}

engine::Template candyTile(const shapes::Outline& outline) {
    // Made once along with the template and shared by all its tiles. It is raised by half its
    // thickness to stand on height 0, so tiles can be stacked by their thickness.
    const MeshRef mesh =
        share(shapes::prism(outline, thickness, 0.085f).shaded(Color::hex(0xD8CCEA), {}).moved({0, thickness / 2, 0}));
    return [mesh] {
        const auto breakEffect = [] { return burst(5, burstSeconds); };
        return ObjectRef(tile("Tile", mesh, {.gloss = 1, .emissive = {0.05f, 0.04f, 0.03f}}, breakEffect).object());
    };
}

shapes::Outline flower(int petals) {
    shapes::Outline outline = shapes::polygon(petals * 5, towerRadius);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // Five points of 72 degrees make one full wave, and so one petal. Six petals take 30
        // points, with a radius between about 0.86 and 1.06. The 5 above and the 72 here have to
        // change together, or the outline no longer closes smoothly.
        outline[i] *= 0.93f + 0.11f * std::cos(glm::radians(72.f * float(i)));
    }
    return outline;
}

void addGlitter(const ObjectRef& prize) {
    auto& glitter = addParticles(prize, "Glitter", {0, 0.8f, 0});
    glitter.sprite = picture("twinkle");
    glitter.loops = true;
    // With lives of 0.6 seconds, about five are seen at a time.
    glitter.rate = 9;
    glitter.radius = {0.8f, 1.1f};
    glitter.speed = 0.2f;
    glitter.lifetime = 0.6f;
    glitter.size = {0.25f, 0.5f};
    glitter.fadeIn = 0.3f;
}

ObjectRef diamondTile() {
    static const MeshRef gem =
        share(shapes::lathe({{0, 0}, {0.95f, 0.95f}, {0.95f, 1.02f}, {0.58f, 1.4f}, {0, 1.4f}}, 8)
                  .shaded(Color::hex(0x5C8CFF), {})
                  .faceted());
    const engine::Material ice{.color = Color::hex(0x6FE4FF), .gloss = 1.3f, .emissive = {0.06f, 0.1f, 0.14f}};
    Object& root = tile("DiamondTile", gem, ice, prizeBurst("head_diamond")).object();
    root.add<Nimbrel::TileDiamond>();
    addGlitter(root);
    return root;
}

/// A chest's cross-section, a box under a round lid, over this much of its length.
Mesh chestSlice(float length, float swell) {
    const float radius = 0.5f + swell;
    // Drawn lying down: the first number of each point becomes the height once the prism is
    // turned, and the prism's length then runs along x. The two points here are the floor, and the
    // loop adds the lid from one side to the other, up to 1.07 for no swell.
    shapes::Outline outline{{0, -radius}, {0, radius}};
    for (int step = 0; step <= 6; ++step) {
        const float angle = glm::radians(30.f * float(step));
        outline.emplace_back(0.62f + radius * 0.9f * std::sin(angle), radius * std::cos(angle));
    }
    return shapes::prism(outline, length, 0.03f).turned({0, 0, 90});
}

Mesh chestFittings() {
    const Mesh lock = shapes::box({0.34f, 0.4f, 0.12f}, 0.05f).moved({0, 0.58f, 0.56f}) +
                      shapes::box({0.08f, 0.18f, 0.04f}).tinted(Color::hex(0x40240F)).moved({0, 0.56f, 0.62f});
    // The second copy is turned by half a circle, which gives a band near each end and a lock on
    // both front and back. The swell of 0.05 lifts the bands off the wood.
    return allAround(chestSlice(0.18f, 0.05f).moved({0.52f, 0, 0}) + lock, 2) +
           shapes::box({1.58f, 0.13f, 1.12f}, 0.04f).moved({0, 0.62f, 0}) +
           shapes::box({1.58f, 0.13f, 1.12f}, 0.04f).moved({0, 0.07f, 0});
}

ObjectRef treasureBoxTile() {
    static const MeshRef fittings = share(chestFittings());
    static const MeshRef wood = share(chestSlice(1.5f, 0).shaded(Color::hex(0x8F4420), Color::hex(0xDC8240)));
    // The fittings come first, so that the box bursts into gold.
    StageTile& box = tile("TreasureBoxTile", fittings, {.color = gold, .gloss = 1.2f}, prizeBurst("head_coin"));
    box.Health = 8;
    addModel(box.object(), "Wood", wood);
    addGlitter(box.object());

    // Three coins for a hit, against 22 when the box breaks. It must not play by itself, or the
    // box would spill coins as soon as it appears.
    auto& spill = addFountain(box.object(), "head_coin", 3);
    spill.playsOnEnable = false;
    box.OnTileLoseHealthCallback.add(&spill, &ParticleSystem::play);

    auto& pulse = box.object().add<Nimbrel::TileTreasureBox>();
    pulse.HitScale = 1.3f;
    pulse.ScaleEffectTime = 0.12f;
    return box.object();
}

}  // namespace

void supplyTiles(Stage& stage) {
    // Kept for all stages, since making the templates builds their meshes. The fewer corners a
    // shape has, the larger its circle, 1.42 for the triangle against 1.08 for the hexagon, to
    // make up for what its flat sides cut away.
    static const std::vector<Stage::StageTileProfile> profiles{
        {0, candyTile(shapes::rounded(shapes::polygon(4, towerRadius * 1.2f), 0.4f, 4)), 7, thickness},
        {1, candyTile(shapes::rounded(shapes::polygon(6, towerRadius * 1.08f), 0.22f)), -8, thickness},
        {2, candyTile(shapes::rounded(shapes::polygon(3, towerRadius * 1.42f), 0.62f, 5)), 9, thickness},
        {3, candyTile(shapes::rounded(shapes::star(5, towerRadius * 1.26f, towerRadius * 0.72f), 0.27f)), -6,
         thickness},
        {4, candyTile(flower(6)), 8, thickness},
    };
    stage._stageTileProfiles = profiles;
    stage._colorProfiles = {
        {0, Color::hex(0xFF6FC0), Color::hex(0xFFF3DC)}, {1, Color::hex(0x2FB4FF), Color::hex(0xF2FBFF)},
        {2, Color::hex(0xFFA51F), Color::hex(0xFFEE70)}, {3, Color::hex(0x9A63FF), Color::hex(0xFFC4EE)},
        {4, Color::hex(0x3D6BFF), Color::hex(0x4FF0F0)}, {5, Color::hex(0xFFD633), Color::hex(0x8552F5)},
        {6, Color::hex(0x35D6F0), Color::hex(0xFF8FD0)},
    };
    // Only the functions are handed over, so no prize is built until the stage calls for one.
    stage.DiamondPrefab = diamondTile;
    stage.TreasureBoxPrefab = treasureBoxTile;
}

}  // namespace scenes::tower
