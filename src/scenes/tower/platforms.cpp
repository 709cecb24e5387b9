/*
 * Builds the platforms on which towers stand, in three styles that share one layout. Each style
 * becomes a template that holds its colours and a cache of meshes. The first stage made from a
 * template fills the cache, and later ones only put new objects around the same meshes. In each
 * stage the root stands at the height of the balls, and the floor hangs below it with its labels,
 * shadows and turntable. All ground parts are therefore modelled with the deck at height 0 and the
 * ground at groundHeight.
 */
#include "engine/render/text_3d.h"
#include "engine/scene/collider.h"
#include "game/fx/rotate_anim.h"
#include "scenes/kit/palette.h"
#include "scenes/tower/pieces.h"
#include "scenes/tower/scenery.h"

namespace scenes::tower {
namespace {

using kit::palette::cream;
using kit::palette::night;

constexpr float turntableRadius = 1.24f, pathWidth = 1.56f;
const Vec3 signPlace{-1.72f, 0.22f, -4.25f};
constexpr float signLean = 32;

/// What makes one kind of platform differ from the next.
struct Style {
    // The styles in stageTemplates are filled in by position, so a change in the order of these
    // colours would swap them there without an error.
    Color deck, lane, wall, trim;
    Color slabOne, slabTwo;
    Mesh (*ornament)(const Style&);  ///< Around the platform's wall. The cannon drives over it, so it stays low.
    Scenery scenery;
};

/// Piped cream, as around a cake.
Mesh piping(const Style& style) {
    // Twenty dollops of each colour stand 18 degrees apart, and the cream ones are turned by half
    // of that to fill the gaps. Their tops reach only 0.03 above the deck.
    const Mesh dollop = shapes::sphere(0.25f, 8).scaled({1.12f, 0.8f, 0.9f}).moved({0, -0.17f, platformRadius});
    return allAround(dollop.tinted(style.trim) + dollop.tinted(cream).turned({0, 9, 0}), 20);
}

/// Landing lights on a riveted rim.
Mesh landingLights(const Style& style) {
    const Mesh housing = shapes::box({0.62f, 0.4f, 0.44f}, 0.07f).tinted(style.trim).moved({0, -0.24f, platformRadius});
    const Mesh lamp = shapes::sphere(0.15f, 8).tinted({1.7f, 1.45f, 0.6f}).moved({0, -0.08f, platformRadius + 0.06f});
    // Lamps stand every 30 degrees. The turn by half a step leaves the middle of the path,
    // straight behind, between two of them.
    return allAround((housing + lamp).turned({0, 15, 0}), 12);
}

Mesh petals(const Style& style) {
    // The top of a petal lies at about -0.07, below the deck. The cream row sits 0.06 lower still
    // and half a step round, so that it shows between the others.
    const Mesh petal = shapes::sphere(0.62f, 10).scaled({1, 0.24f, 0.95f}).moved({0, -0.22f, platformRadius + 0.02f});
    return allAround(petal.tinted(style.trim) + petal.tinted(cream).moved({0, -0.06f, 0}).turned({0, 18, 0}), 10);
}

/// Flat rings that tile the deck, so that no pixel of it is drawn twice.
Mesh deck(const Style& style) {
    constexpr int segments = 48;
    // Half the width of a lane's band. The bands run from 1.35 to 1.89 and from 2.15 to 2.69, so a
    // wider reach soon closes the strip of deck between them.
    constexpr float laneReach = 0.27f, edge = platformRadius - 0.12f;
    const Color shade = engine::lerp(style.deck, night, 0.25f);
    const auto band = [](float from, float to, Color color) { return shapes::disc(from, to, color, color, segments); };
    // Starts 0.05 inside the turntable's rim, so that no gap opens between them. The dark inner
    // edge fades into the deck's colour and looks like the turntable's shadow.
    return shapes::disc(turntableRadius - 0.05f, innerLane - laneReach, shade, style.deck, segments) +
           band(innerLane - laneReach, innerLane + laneReach, style.lane) +
           band(innerLane + laneReach, outerLane - laneReach, style.deck) +
           band(outerLane - laneReach, outerLane + laneReach, style.lane) +
           band(outerLane + laneReach, edge, style.deck) +
           shapes::lathe({{platformRadius + 0.04f, groundHeight},
                          {platformRadius, -0.12f},
                          {platformRadius - 0.04f, -0.04f},
                          {edge, 0}},
                         segments)
               .shaded(style.wall, engine::lerp(style.wall, style.deck, 0.5f));
}

/// A pinwheel, whose turning shows the spin even when the tower is gone.
Mesh turntable(const Style& style) {
    // Six wedges of 30 degrees stand 60 apart, so trim and the cream below take equal shares. They
    // are laid at 0.02, the height of the cylinder's top.
    const Mesh wedge = shapes::arc(0.2f, turntableRadius - 0.08f, 30, 0.02f).tinted(style.trim);
    return shapes::cylinder(turntableRadius, 0.06f, 0.025f, 36).tinted(cream).moved({0, -0.01f, 0}) +
           allAround(wedge, 6).moved({0, 0.02f, 0});
}

/// Slabs that lead back to the stage before, which always lies straight behind.
Mesh path(const Style& style) {
    constexpr int slabs = 6;
    // The slabs fill what is left between two platforms, and reach 0.1 under the rim of both:
    // (10.6 - 2 * 2.95) / 6 gives a pitch of about 0.78. A change of stageSpacing stretches the
    // slabs and not their number.
    constexpr float start = platformRadius - 0.1f, pitch = (stageSpacing - 2 * start) / slabs, height = -groundHeight;
    const Mesh slab =
        shapes::prism(shapes::rounded(shapes::rectangle({pathWidth, pitch - 0.06f}), 0.2f, 2), height, 0.07f)
            .shaded(Color::hex(0x9C8CBE), {});
    Mesh mesh;
    for (int i = 0; i < slabs; ++i) {
        // The top ends up 0.015 below the deck, so that the two surfaces do not flicker where they
        // overlap, and the foot goes as far into the ground.
        const Vec3 place{0, -height / 2 - 0.015f, -start - pitch * (float(i) + 0.5f)};
        mesh += slab.tinted(i % 2 == 0 ? style.slabOne : style.slabTwo).moved(place);
    }
    return mesh;
}

Mesh signpost(const Style& style) {
    const auto board = [](Vec2 size, float depth) {
        return shapes::prism(shapes::rounded(shapes::rectangle(size), 0.16f), depth, 0.03f)
            .turned({signLean - 90, 0, 0});
    };
    const Mesh post = shapes::cylinder(0.06f, 0.6f, 0, 6).tinted(style.wall).moved({0.38f, -0.36f, 0.08f});
    // The violet board is smaller but 0.03 deeper, so it stands out 0.015 from the cream one on
    // each face and leaves it visible as a frame.
    return (board({1.36f, 0.56f}, 0.1f).tinted(cream) + board({1.24f, 0.44f}, 0.13f).tinted(Color::hex(0x4B3AA8)) +
            post + post.moved({-0.76f, 0, 0}))
        .moved(signPlace);
}

// Everything is laid out flat at height 0 and then lifted as one to just above the ground, as
// shadows level with it would flicker.
Mesh groundShadows() {
    const Color dark = night.withAlpha(0.42f);
    const Mesh underSlab = blob(1, 0.3f).scaled({pathWidth * 0.78f, 1, 3.3f}).moved({0, 0, -stageSpacing / 2});
    const Mesh underSign = blob(0.85f, 0.3f).scaled({1, 1, 0.45f}).moved({signPlace.x, 0, signPlace.z + 0.1f});
    return (shapes::disc(platformRadius, platformRadius + 0.85f, dark, dark.withAlpha(0), 32) + underSlab + underSign +
            sceneryShadows())
        .moved({0, groundHeight + 0.01f, 0});
}

engine::Text3D& addLabel(const ObjectRef& parent, std::string name, Vec3 at, float size) {
    auto& label = Object::create(std::move(name), parent)->add<engine::Text3D>();
    label.object().setLocalPosition(at);
    label.size = size;
    label.order = labelOrder;
    return label;
}

void addLabels(Stage& stage, const ObjectRef& floor) {
    const engine::Quat lean = engine::angleAxis(signLean, engine::rightAxis);
    // The offset is turned with the board, so it points straight out of its face. That face is
    // 0.065 from the middle and the text 0.08, so the text floats just in front of it.
    stage._stageNoTxt = addLabel(floor, "StageNoTxt", signPlace + lean * Vec3{0, 0, -0.08f}, 0.28f);
    stage._stageNoTxt->object().setLocalRotation(lean);
    stage._stageNoTxt->color = cream;

    auto& counter = addLabel(floor, "TileTxt", {0, 2.55f, -towerRadius - 0.6f}, 0.8f);
    counter.facesCamera = true;
    counter.outline = night;
    stage._tileTxt = counter;
    stage.Completed.add(&counter, [&counter] { counter.object().setActive(false); });
}

// All four are filled together, so an empty platform mesh tells that none has been made yet.
struct Meshes {
    /// Apart, since most of a neighbouring stage is out of view and can then be left out.
    MeshRef platform, approach, plants, turning;
};

ObjectRef buildStage(const Meshes& meshes) {
    // Narrower than the tower by a ball's diameter all round, a radius of 0.72 against 1.02. It is
    // centred on the root, and so on the height at which balls fly.
    static const MeshRef target = share(shapes::cylinder(towerRadius - 2 * ballRadius, 1, 0, 8));
    static const MeshRef shadows = share(groundShadows());

    const ObjectRef root = Object::create("Stage");
    root->tag = Stage::tag;
    root->add<engine::MeshCollider>(target);
    auto& stage = root->add<Stage>();
    stage._totalSize = stageSpacing;
    stage._platformRadius = platformRadius;
    stage.enemyPrefabArray = enemyGroups();
    supplyTiles(stage);

    const ObjectRef floor = addModel(root, "Platform", meshes.platform, {.gloss = 0.3f}).object();
    // Undoes the height of the root, so that the deck comes to lie at height 0 of the world.
    floor->setLocalPosition({0, -ballHeight, 0});
    addModel(floor, "Approach", meshes.approach, {.gloss = 0.3f});
    addModel(floor, "Plants", meshes.plants, {.gloss = 0.3f});
    addShadow(floor, "Shadows", shadows);
    addLabels(stage, floor);

    Object& turntable = addModel(floor, "Turntable", meshes.turning, {.gloss = 0.3f}).object();
    // A child of the turntable, so whatever is put into it turns along with the pinwheel.
    stage._content = Object::create("Content", turntable);
    stage._anim = turntable.add<RotateAnim>();
    stage._anim->_minAndMaxMag = {0.1f, 0.16f};
    stage._anim->setEnabled(false);
    return root;
}

/// The meshes are made at the first use of the template, and kept.
engine::Template stageIn(Style style) {
    // The cache is behind a shared pointer, so that copies of the template fill and use the same
    // one.
    return [style, meshes = std::make_shared<Meshes>()] {
        if (!meshes->platform) {
            *meshes = {share(deck(style) + style.ornament(style)), share(path(style) + signpost(style)),
                       share(plant(style.scenery)), share(turntable(style))};
        }
        return buildStage(*meshes);
    };
}

}  // namespace

std::vector<engine::Template> stageTemplates() {
    const auto hex = [](unsigned rgb) { return Color::hex(rgb); };
    // Kept between calls, since the caches live in these templates. Made anew on each call, they
    // would build all their meshes again.
    static const std::vector<engine::Template> templates{
        stageIn({hex(0xFFF1DE), hex(0xF6D9BC), hex(0xB4683C), hex(0xFF9AD0), hex(0xFFE2B0), hex(0xFFB9DC), piping,
                 Scenery::Sweets}),
        stageIn({hex(0xDDE6FF), hex(0xB4C0F5), hex(0x4A46A8), hex(0x6A7BF0), hex(0xE8EEFF), hex(0x9DB4FF),
                 landingLights, Scenery::Crystals}),
        stageIn({hex(0xFFEFB0), hex(0xFFD97A), hex(0xD98A36), hex(0xB78CFF), hex(0xFFF4E0), hex(0xD9C2FF), petals,
                 Scenery::Toadstools}),
    };
    return templates;
}

}  // namespace scenes::tower
