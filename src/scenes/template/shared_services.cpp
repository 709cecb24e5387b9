#include "core/build_settings.h"
#include "core/scene/delay_destroyer.h"
#include "engine/motion/armature.h"
#include "engine/render/particles.h"
#include "engine/render/shapes.h"
#include "engine/scene/resources.h"
#include "game/fx/rotate_anim.h"
#include "game/level/game_manager.h"
#include "game/template/feedback.h"
#include "game/template/services.h"
#include "scenes/template/template.h"
#include "shell/pop_ups.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::ObjectRef;
namespace shapes = engine::shapes;

std::shared_ptr<GameSettings> gameSettings() {
    auto settings = std::make_shared<GameSettings>();
    settings->_iosAppId = "0000000000";
    settings->_inAppSetting.removeAdsId = "remove_ads";
    settings->_dailyRewardSetting.rewards = {50, 100, 150, 200, 300};
    settings->_adsSettings.minAndMaxGameOversBetweenInterstitialAds = {2, 4};
    settings->_privatePolicySetting = {true, build_settings::privacyUrl};
    return settings;
}

/// A toy planet half a unit across, which is what the icon tools' camera frames.
PlayerSkin planetSkin(const std::string& id, int price, Color ground, std::optional<Color> ring = {}) {
    const auto model = [=] {
        engine::Mesh mesh = shapes::sphere(0.22f, 32).tinted(ground);
        if (ring) mesh += shapes::arc(0.26f, 0.33f, 360, 0.02f).tinted(*ring);
        const ObjectRef planet = Object::create(id);
        planet->add<engine::MeshRenderer>(engine::share(std::move(mesh)));
        return planet;
    };
    return {id, kit::sprite("planet_" + id), price > 0, {.value = price}, model};
}

std::shared_ptr<PlayerSkins> playerSkins() {
    return std::make_shared<PlayerSkins>(PlayerSkins{{
        planetSkin("moon", 0, kit::palette::cream),
        planetSkin("candy", 300, Color::hex(0xFF8FC7)),
        planetSkin("ringed", 800, kit::palette::coral, kit::palette::gold),
    }});
}

ObjectRef coinSparks() {
    const ObjectRef burst = Object::create("CoinSparks");
    auto& sparks = burst->add<engine::ParticleSystem>();
    sparks.bursts = {{0, 14}};
    sparks.duration = 0.6f;
    sparks.lifetime = {0.3f, 0.6f};
    sparks.speed = {1, 2.5f};
    sparks.startColor = kit::palette::gold;

    auto& destroyer = burst->add<DelayDestroyer>();
    destroyer._type = DelayDestroyer::Type::Particle;
    destroyer._particleSystem = sparks;
    return burst;
}

ObjectRef coin() {
    const ObjectRef pickup = Object::create("Coin");
    const engine::Mesh disc = shapes::cylinder(0.25f, 0.08f, 0.03f).turned({90, 0, 0}).tinted(kit::palette::gold);
    pickup->add<engine::MeshRenderer>(engine::share(disc));
    pickup->add<RotateAnim>()._minAndMaxMag = {0.5f, 0.5f};
    pickup->add<Coin>()._collectEffect = coinSparks;
    return pickup;
}

/// One bone with a sparkle on it, which flickers in the animation "idle".
ObjectRef sparkArmature(const std::string& name, Color color) {
    const ObjectRef spark = Object::create(name);
    auto& armature = spark->add<engine::Armature>();
    armature.addBone("core").add<engine::SpriteRenderer>(kit::sprite("kit_sparkle")).color = color;
    armature.addAnimation(engine::Clip("idle", 0.3f).scale("core", {{0, 1}, {0.15f, 1.3f}, {0.3f, 1}}), 0);
    return spark;
}

ObjectRef bullet() {
    const ObjectRef projectile = sparkArmature("Bullet", kit::palette::ice);
    projectile->add<Bullet>();
    return projectile;
}

template <class Panel>
Panel& placed(const ObjectRef& panel, const ObjectRef& parent) {
    panel->setParent(parent);
    return panel->get<Panel>();
}

}  // namespace

void defineTemplatePieces() {
    namespace resources = engine::resources;
    resources::define<GameSettings>(std::string(GameSettings::DEFAULT_NAME), gameSettings);
    resources::define<PlayerSkins>(std::string(PlayerSkins::DEFAULT_NAME), playerSkins);

    resources::defineTemplate("Prefab/LevelPanels", levelPanels);
    resources::defineTemplate("Prefab/LevelCompleteScorePanel", levelCompleteScorePanel);
    resources::defineTemplate("Prefab/DailyRewardPanel", dailyRewardPanel);
    resources::defineTemplate("Prefab/SpecialPanel", specialPanel);
    resources::defineTemplate("Prefab/Coin", coin);
    resources::defineTemplate("Prefab/Bullet", bullet);
    resources::defineTemplate("Armature/muzzle", [] { return sparkArmature("Muzzle", kit::palette::gold); });
}

void buildSharedServices() {
    Object::create("GameManager")->add<MyGame::GameManager>();
    Object::create("AudioManager")->add<AudioManager>();
    Object::create("ResourceManager")->add<ResourceManager>()._playerSkins =
        engine::resources::load<PlayerSkins>(PlayerSkins::DEFAULT_NAME);

    const ObjectRef canvas = engine::Canvas::create("SharedUIManager", 2);
    auto& shared = canvas->add<SharedUIManager>();
    shared._ratingPopUp = placed<RatingPopUp>(ratingPopUp(), canvas);
    shared._consentPanel = placed<ConsentPanel>(consentPanel(), canvas);
    shared._loadingPanel = placed<LoadingPanel>(loadingPanel(), canvas);
}

}  // namespace scenes
