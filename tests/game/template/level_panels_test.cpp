#include <gmock/gmock.h>

#include "core/local_save.h"
#include "drive/player.h"
#include "engine/platform/desktop.h"
#include "engine/platform/log.h"
#include "engine/render/bitmap.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/level/game_facade.h"
#include "game/level/level_manager.h"
#include "game/stage/touch_areas.h"
#include "game/template/icon_tools.h"
#include "game/template/services.h"
#include "scenes/kit/kit.h"
#include "scenes/tower/tower_world.h"
#include "support/text_faults.h"
#include "support/whole_game.h"

using namespace drive;
using Game::LevelManager;

namespace {

/// What is left of the game host's work: the score, and going straight on after a stage.
class BareHost : public engine::Component {
    void onStart() override {
        HGameManager::instance().OnStageCompleteCallback.add([] { HGameManager::instance().ToNextStage(); });
        HGameManager::instance().OnTileDestroyCallback.add([] { LevelManager::Instance->addScore(); });
    }
};

/// The tower under the template's own panels, in place of the game host's.
void buildTemplateScene() {
    scenes::buildTowerWorld();
    const engine::ObjectRef canvas = engine::Canvas::create("Canvas");
    kit::group(canvas, "TouchArea")->add<Nimbrel::ClickToFire>();
    engine::instantiate(engine::resources::loadTemplate("Prefab/LevelPanels"), canvas);
    canvas->add<BareHost>();
}

class TemplateScene : public testing::Test {
protected:
    TemplateScene() {
        engine::defineScene("Main", buildTemplateScene);
        game.enterMain();
    }

    void look(const std::string& name) {
        wait(0.6);
        EXPECT_THAT(support::textFaults(), testing::IsEmpty());
        game.keepShot("template-" + name);
    }

    support::WholeGame game;
};

TEST_F(TemplateScene, ALevelIsWonAndTheNextLostThroughItsPanels) {
    look("menu");
    EXPECT_EQ(textOf("MenuPanel/main/_lvlTxt"), "Level 1");
    tap("OnClickPlay");
    look("play");
    EXPECT_FALSE(isVisible("MenuPanel"));
    ASSERT_TRUE(playLevel(Style::Careful));
    look("won");
    EXPECT_EQ(textOf("_levelText"), "LEVEL 1");
    EXPECT_EQ(textOf("GamePlayPanel/main/_scoreTxt"), std::to_string(LevelManager::Instance->Score));

    until("MenuPanel", 3);
    wait(0.5);
    EXPECT_EQ(textOf("_lvlCompletedTxt"), "Level 1 Completed");
    tap("OnClickPlay");
    playToLose();
    look("lost");
    EXPECT_EQ(textOf("GameOverPanel/main/_lvlTxt"), "Level 2");
    tap("_restartBtn");
    wait(0.5);
    EXPECT_TRUE(isVisible("MenuPanel"));
    EXPECT_FALSE(isVisible("_lvlCompletedTxt"));
    EXPECT_EQ(engine::log::errorCount(), 0);
}

TEST_F(TemplateScene, ThePickerSellsASkinAndFallsBackFromAnUnknownOne) {
    PrefManager::SetString(ResourceManager::SELECTED_SKIN_KEY, "gone");
    ResourceManager::setCoins(500);
    tap("OnClickSkin");
    look("picker");
    EXPECT_EQ(ResourceManager::GetSelectedSkin(), "moon");

    tap("SkinTile#3");
    EXPECT_TRUE(ResourceManager::IsSkinLocked("ringed"));
    tap("SkinTile#2");
    EXPECT_EQ(ResourceManager::GetSelectedSkin(), "moon") << "buying does not select";
    tap("SkinTile#2");
    EXPECT_EQ(ResourceManager::GetSelectedSkin(), "candy");
    EXPECT_EQ(ResourceManager::Coins(), 200);
}

TEST_F(TemplateScene, EverySkinIsRenderedToAnIcon) {
    game.shot(engine::desktop::dataFolder() / "screen.png");
    engine::Object::create("Tool")->add<PlayerSkinIconCreator>();
    wait(3);
    EXPECT_EQ(support::timesLogged("Icons Created!"), 1);

    const auto icon = engine::loadPng(engine::desktop::dataFolder() / "Assets/Sprites/PlayerIcons/candy_icon.png");
    const auto centre = icon.at(icon.size.x / 2, icon.size.y / 2);
    EXPECT_EQ(icon.size.x, icon.size.y);
    EXPECT_EQ(icon.at(0, 0).a, 0);
    EXPECT_EQ(centre.a, 1);
    EXPECT_GT(centre.r, centre.g) << "the candy planet is pink";
}

}  // namespace
