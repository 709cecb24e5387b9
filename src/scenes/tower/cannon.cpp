/*
 * Builds the cannon with its effects and ball factory, and the table of skins. The cannon's root
 * carries two components: one holds the factory, which replays a single muzzle flash and returns a
 * new ball on each call, and the other holds the colours, the aura and the recoil. A ball brings
 * its own trail, trigger and handler for a failed hit, which spawns a clash that removes itself.
 * Effects that belong to the cannon are built once and replayed, while those of balls are passed
 * as functions and built when needed.
 */
#include "game/stage/cannon.h"

#include "engine/render/lines.h"
#include "engine/scene/collider.h"
#include "engine/scene/resources.h"
#include "game/level/stage_rules.h"
#include "game/skins/unlock_data.h"
#include "game/stage/ball.h"
#include "game/stage/power.h"
#include "scenes/tower/pieces.h"

namespace scenes::tower {
namespace {

using engine::ParticleSystem;

/// The cannon's picture stands on the path a little behind the point where balls are made, and hides them until they
/// pass its muzzle.
const Vec3 spriteFoot{0, -ballHeight + 0.02f, -0.78f};
const Vec3 muzzle{0, 0.05f, 1.05f};

engine::SpriteRenderer& addGlow(const ObjectRef& parent, Color color, float size) {
    auto& glow = Object::create("Glow", parent)->add<engine::SpriteRenderer>(picture("halo"));
    glow.facesCamera = true;
    glow.color = color;
    // Scales the picture so that it is `size` units wide whatever its resolution: one 190 wide at
    // size 0.95 gets 190 / 0.95 = 200.
    glow.spriteUnitsPerUnit = glow.sprite->size().x / size;
    return glow;
}

void addTrail(Object& object, Color color, float width, float seconds) {
    auto& trail = object.add<engine::TrailRenderer>();
    trail.time = seconds;
    trail.startWidth = width;
    trail.endWidth = width / 4;
    // Colour keys come first, then alpha keys. The head is mixed 40% towards the default colour,
    // the plain colour is reached halfway, and alpha falls from 0.95 to 0 along the whole length.
    trail.colorGradient = {{{0, engine::lerp(color, {}, 0.4f)}, {0.5f, color}}, {{0, 0.95f}, {1, 0}}};
}

ObjectRef invincibleBallEffect() {
    const ObjectRef root = Object::create("BallEffect");
    addGlow(root, invincibleColor, 0.95f);
    addTrail(*root, invincibleColor, 0.62f, 0.11f);

    auto& sparks = addParticles(root, "Sparks");
    sparks.sprite = picture("twinkle");
    sparks.loops = true;
    // At 40 a second and 0.22 seconds each, about 9 sparks are alive at once.
    sparks.rate = 40;
    // Sparks stay where they were emitted, so a moving ball leaves them behind.
    sparks.followsObject = false;
    sparks.speed = {0.8f, 2.2f};
    sparks.lifetime = 0.22f;
    sparks.size = {0.16f, 0.32f};
    sparks.palette = {Color{}, Color::hex(0xD2FF8A)};
    return root;
}

/// Where a ball has met an enemy.
ObjectRef clash() {
    const ObjectRef root = Object::create("Clash");
    // Towards the camera, so that the deck does not cut it off.
    auto& flash = addParticles(root, "Flash", {0, 0.95f, -1.35f});
    flash.sprite = picture("clash");
    flash.bursts = {{0, 1}};
    flash.speed = 0;
    flash.lifetime = 0.45f;
    flash.size = 0.8f;
    flash.endScale = 2.2f;
    flash.order = labelOrder;

    auto& sparks = addParticles(root, "Sparks", {0, 0.25f, 0});
    sparks.sprite = picture("twinkle");
    sparks.bursts = {{0, 18}};
    sparks.speed = {3, 7};
    sparks.drag = 4;
    sparks.lifetime = {0.3f, 0.6f};
    sparks.size = {0.2f, 0.4f};
    sparks.palette = {Color::hex(0xFFE45C), dangerColor};
    // Matches the longest spark lifetime, 0.6 seconds; the flash is over at 0.45. A longer
    // lifetime above needs a longer delay here, or the effect is cut off.
    destroyAfter(*root, 0.6f);
    return root;
}

ObjectRef ball() {
    // Built on the first call and shared by all later balls, so a shot costs no new mesh.
    static const MeshRef sphere = share(shapes::sphere(ballRadius, 12));
    const ObjectRef root = addModel({}, "Ball", sphere).object();
    root->add<engine::SphereTrigger>(ballRadius);
    // Read again for each ball, so a change of skin shows from the next shot. Without a material
    // the ball has no trail. The trail is 2.2 radii wide, a tenth more than the ball itself.
    if (const auto& skin = Nimbrel::HGameController::instance().player().ballMaterial) {
        addTrail(*root, skin->color, 2.2f * ballRadius, 0.075f);
    }

    auto& ball = root->add<Game::Ball>();
    ball.BallEffect = invincibleBallEffect;
    ball._failClip = engine::resources::load<engine::AudioClip>("Music/fail");
    // The clash takes the ball's position but the player's rotation, because its flash is offset
    // backwards, towards the camera, in the cannon's frame and not in the ball's.
    ball.HitFailed.add([](Game::Ball& bounced) {
        engine::instantiate(clash, bounced.object().position(),
                            engine::findComponent<Game::Player>()->object().rotation());
    });
    return root;
}

ParticleSystem& addMuzzleFlash(const ObjectRef& cannon) {
    auto& flash = addParticles(cannon, "MuzzleFlash", muzzle);
    flash.sprite = picture("muzzle_flash");
    // Stays dark until the ball factory in buildCannon plays it.
    flash.playsOnEnable = false;
    flash.bursts = {{0, 1}};
    flash.speed = 0;
    flash.lifetime = 0.08f;
    flash.size = {0.55f, 0.7f};
    // A random turn keeps successive shots from looking alike.
    flash.angle = {0, 360};
    flash.endScale = 1.5f;
    flash.order = auraOrder;
    return flash;
}

/// A green halo behind the cannon, with sparks that rise from it.
ParticleSystem& addAura(const ObjectRef& cannon) {
    auto& halo = addParticles(cannon, "GodGlowEffect", {0, 0.75f, -0.55f});
    halo.sprite = picture("halo");
    halo.rate = 5;
    // The burst shows a halo at once, without waiting for the rate. After that, 5 a second living
    // 0.4 seconds each keep about two overlapping, so the glow does not blink out.
    halo.bursts = {{0, 1}};
    halo.speed = 0;
    halo.lifetime = 0.4f;
    halo.size = 1.9f;
    halo.endScale = 1.25f;
    halo.fadeIn = 0.3f;
    halo.startColor = invincibleColor;

    // A child of the halo, so the offsets add up: 0.75 - 0.7 puts the ring 0.05 above the cannon's
    // origin.
    auto& sparks = addParticles(halo.object(), "Sparks", {0, -0.7f, 0});
    sparks.sprite = picture("twinkle");
    sparks.shape = ParticleSystem::Shape::Ring;
    sparks.rate = 30;
    sparks.radius = 0.75f;
    sparks.speed = 0.4f;
    // Positive y pulls upwards, which makes the sparks rise.
    sparks.gravity = {0, 7, 0};
    sparks.lifetime = {0.4f, 0.65f};
    sparks.size = {0.14f, 0.3f};
    sparks.palette = {Color{}, Color::hex(0xB6FF7A)};

    for (ParticleSystem* system : {&halo, &sparks}) {
        system->loops = true;
        system->playsOnEnable = false;
        system->order = auraOrder;
    }
    return halo;
}

}  // namespace

Game::Player& buildCannon() {
    const ObjectRef root = Object::create("Player");
    auto& sprite = Object::create("Sprite", root)->add<engine::SpriteRenderer>();
    sprite.object().setLocalPosition(spriteFoot);
    sprite.facesCamera = true;
    // The pivot at the bottom middle makes spriteFoot the point the picture stands on, just above
    // the deck that lies ballHeight below the root.
    sprite.pivot = {0.5f, 0};
    sprite.spriteUnitsPerUnit = 250;
    sprite.order = cannonOrder;

    static const MeshRef shadow = share(blob(0.86f).moved({0, 0.01f - ballHeight, -0.2f}));
    addShadow(root, "Shadow", shadow);

    auto& cannon = root->add<Game::Player>();
    // The capture runs once, when the lambda is made, so there is one flash for all shots; the
    // body runs for each ball.
    cannon._ballPrefab = [flash = engine::Ref(addMuzzleFlash(root))] {
        flash->play();
        return ball();
    };

    auto& power = root->add<Nimbrel::HPlayer>();
    power.NormalColor = dangerColor;
    power.GodColor = invincibleColor;
    power.GodGlowEffect = addAura(root);
    // The kick is over before the next shot, so that each one shows.
    power.FireBackDistance = -0.16f;
    // Both times together make the kick last 0.03 + 0.08 = 0.11 seconds.
    power.FireForwardTime = 0.03f;
    power.FireBackwardTime = 0.08f;
    return cannon;
}

std::vector<std::shared_ptr<Nimbrel::SkinInfo>> skinTable() {
    const std::pair<std::string, unsigned> looks[] = {
        {"classic", 0x2E9BFF}, {"candy", 0xFF5FB8},  {"rocket", 0xFF9326}, {"whale", 0x22D3E8},
        {"bee", 0xFFC21A},     {"saucer", 0xB05CFF}, {"royal", 0xFFD84A},  {"crystal", 0x9FEBFF},
    };
    std::vector<std::shared_ptr<Nimbrel::SkinInfo>> table;
    for (const auto& [name, rgb] : looks) {
        auto& skin = *table.emplace_back(std::make_shared<Nimbrel::SkinInfo>());
        // The entry is already in the table, so ids count from 0 in the order of `looks`:
        // "classic" is 0 and the default, "crystal" is 7. Reordering the list changes both.
        skin.skinID = int(table.size()) - 1;
        skin.isDefaultSkin = skin.skinID == 0;
        skin.skinSprite = picture("cannon_" + name);
        skin.ballMaterial = std::make_shared<engine::Material>(engine::Material{
            .name = "ball_" + name, .color = Color::hex(rgb), .gloss = 1.4f, .emissive = {0.08f, 0.08f, 0.08f}});
    }
    return table;
}

}  // namespace scenes::tower
