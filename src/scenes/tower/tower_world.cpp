#include "scenes/tower/tower_world.h"

#include <climits>

#include "game/level/game_facade.h"
#include "game/level/level_manager.h"
#include "game/level/stage_rules.h"
#include "game/skins/skin_controller.h"
#include "game/stage/cannon.h"
#include "scenes/tower/pieces.h"

namespace scenes {
namespace {

using engine::Object;

/// Levels, tiles, and the weights of each stage count and each enemy count. The first levels are a ramp: a lone, slow
/// enemy at first, which a player who holds the finger down as told sees coming for some seconds.
std::vector<Nimbrel::StageData> stageTable() {
    return {
        {{1, 1}, 30, {{2, 100}}, {{1, 100}}},
        {{2, 2}, 32, {{2, 100}}, {{1, 90}, {2, 10}}},
        {{3, 3}, 34, {{2, 75}, {3, 25}}, {{1, 75}, {2, 25}}},
        {{4, 5}, 38, {{2, 70}, {3, 30}}, {{1, 65}, {2, 35}}},
        {{6, 9}, 42, {{2, 35}, {3, 65}}, {{1, 35}, {2, 55}, {3, 10}}},
        {{10, 14}, 46, {{2, 15}, {3, 60}, {4, 25}}, {{1, 20}, {2, 55}, {3, 25}}},
        {{15, 29}, 50, {{2, 10}, {3, 45}, {4, 45}}, {{1, 10}, {2, 50}, {3, 40}}},
        {{30, INT_MAX}, 50, {{3, 35}, {4, 65}}, {{2, 45}, {3, 55}}},
    };
}

void buildLevelManager(Game::Player& cannon) {
    const engine::ObjectRef root = Object::create("LevelManager");
    auto& creator = root->add<LevelCreator>();
    creator._stagePrefabs = tower::stageTemplates();
    creator._startPoint = Object::create("StartPoint", root);
    creator._startPoint->setLocalPosition({0, tower::ballHeight, 0});

    auto& level = root->add<Game::LevelManager>();
    level._player = cannon;
    level._levelCreator = creator;
    level._shootingDistance = tower::shootingDistance;
}

}  // namespace

void buildTowerWorld() {
    Object::create("HGameManager")->add<HGameManager>();
    Object::create("HGameController")->add<Nimbrel::HGameController>().StageDatas = stageTable();
    Game::Player& cannon = tower::buildCannon();
    buildLevelManager(cannon);
    tower::buildLandscape(cannon.object());
    Object::create("HGameSkinController")->add<Nimbrel::HGameSkinController>().SkinInfos = tower::skinTable();
}

}  // namespace scenes
