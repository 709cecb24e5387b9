#include "engine/scene/resources.h"
#include "game/level/game_host.h"
#include "game/stage/touch_areas.h"
#include "scenes/redeem/redeem.h"
#include "scenes/shell/shell.h"
#include "scenes/tower/tower_world.h"
#include "shell/head_bar.h"
#include "shell/panel_manager.h"
#include "shell/resource_holders.h"
#include "shell/root_controller.h"
#include "shell/sound.h"

namespace scenes {
namespace {

void soundPlayers() {
    const engine::ObjectRef effects = engine::Object::create("SoundContrl");
    effects->add<engine::AudioSource>();
    effects->add<SoundContrl>();

    const engine::ObjectRef music = engine::Object::create("BGMContrl");
    music->add<engine::AudioSource>().loop = true;
    music->add<BGMContrl>();
}

/// Everything that lies over the play, back to front. It is a canvas of its own, so that the "+" pop-ups, which are
/// added to the end of "Canvas", stay under it.
void overlay() {
    const engine::ObjectRef layers = engine::Canvas::create("Overlay", 1);
    auto& root = layers->add<MainCtr>();
    layers->add<PanelManager>();
    layers->add<ResCtr>().diaTemplate = flyingIcon;

    const engine::ObjectRef results = kit::group(layers, "panelNode");
    root.headNode = kit::group(layers, "headNode");
    auto& bar = root.headNode->add<HeadContrl>();
    buildCounters(bar, root.headNode);
    bar.panelNode = results;
    bar.panelNodeStoreLayer = kit::group(layers, "panelNodeStoreLayer");
    bar.animationBase = kit::group(layers, "animationBase");
    buildNotices(root, layers);
}

void playCanvas() {
    const engine::ObjectRef canvas = engine::Canvas::create("Canvas");
    const engine::ObjectRef touchArea = kit::group(canvas, "TouchArea");
    touchArea->add<Nimbrel::ClickToFire>();
    touchArea->add<Nimbrel::ClickToActiveGod>();
    buildHud(canvas);

    const engine::ObjectRef home = kit::group(canvas, "GameController");
    auto& host = home->add<GameController>();
    buildRewardGlows(host, home);
    buildHomeMenu(host, home);
    buildRedemption(host, home);
}

}  // namespace

// Components wake and start in building order, and the game host's start needs all the others: it comes last.
void buildMainScene() {
    buildTowerWorld();
    soundPlayers();
    overlay();
    playCanvas();
}

void defineShell() {
    engine::defineScene("Start", buildStartScene);
    engine::defineScene("Main", buildMainScene);
    expectGrounds();
    engine::resources::defineTemplate("Prefab/TitleTipsNode", titleTipsDialog);
    engine::resources::defineTemplate("Prefab/JumpCoinItem", rewardPopUp);
}

}  // namespace scenes
