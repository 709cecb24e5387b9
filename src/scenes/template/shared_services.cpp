/*
 * Registers the settings assets and panel templates by name, and builds the objects that carry the
 * shared services. The two public functions are separate steps: defineTemplatePieces hands
 * factories to the resource registry, and buildSharedServices creates live objects and loads the
 * skins back out of that registry, so the definitions have to come first. The pop-ups all hang
 * under one canvas, whose manager keeps a reference to each.
 */
#include "core/build_settings.h"
#include "engine/render/shapes.h"
#include "engine/render/visual.h"
#include "engine/scene/resources.h"
#include "game/level/game_manager.h"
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
    // Captures by value, because the lambda is stored in the returned skin and outlives this
    // function's arguments.
    const auto model = [=] {
        engine::Mesh mesh = shapes::sphere(0.22f, 32).tinted(ground);
        // The ring starts at 0.26, which leaves a gap of 0.04 around the sphere's radius of 0.22.
        if (ring) mesh += shapes::arc(0.26f, 0.33f, 360, 0.02f).tinted(*ring);
        const ObjectRef planet = Object::create(id);
        planet->add<engine::MeshRenderer>(engine::share(std::move(mesh)));
        return planet;
    };
    // The third field is true just for a skin that costs something: "moon" at 0 gets false,
    // "candy" at 300 gets true. The id also picks the picture, so "moon" needs a "planet_moon".
    return {id, kit::sprite("planet_" + id), price > 0, {.value = price}, model};
}

std::shared_ptr<PlayerSkins> playerSkins() {
    return std::make_shared<PlayerSkins>(PlayerSkins{{
        planetSkin("moon", 0, kit::palette::cream),
        planetSkin("candy", 300, Color::hex(0xFF8FC7)),
        planetSkin("ringed", 800, kit::palette::coral, kit::palette::gold),
    }});
}

// Panel appears in no argument, so callers have to name it.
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
    defineSmallPieces();
}

void buildSharedServices() {
    Object::create("GameManager")->add<MyGame::GameManager>();
    Object::create("AudioManager")->add<AudioManager>();
    // The right side runs first, so the skins are loaded before this object exists. The name must
    // be the one defineTemplatePieces registered.
    Object::create("ResourceManager")->add<ResourceManager>()._playerSkins =
        engine::resources::load<PlayerSkins>(PlayerSkins::DEFAULT_NAME);

    const ObjectRef canvas = engine::Canvas::create("SharedUIManager", 2);
    auto& shared = canvas->add<SharedUIManager>();
    shared._ratingPopUp = placed<RatingPopUp>(ratingPopUp(), canvas);
    shared._consentPanel = placed<ConsentPanel>(consentPanel(), canvas);
    shared._loadingPanel = placed<LoadingPanel>(loadingPanel(), canvas);
}

}  // namespace scenes
