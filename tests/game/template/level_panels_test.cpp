/*
 * Plays the tower under the template's own panels and checks menus, skin picker, pop-ups, buttons
 * and picture tools as a player would meet them. The fixture registers its own "Main" scene, in
 * which a small component does the host's part of counting score and moving to the next stage.
 * Tests then tap by object name, wait for panels to settle, and read texts, stored values and log
 * counts. Calls to look both check the texts for faults and keep a picture.
 */
#include "game/template/level_panels.h"

#include <gmock/gmock.h>

#include "core/local_save.h"
#include "drive/player.h"
#include "engine/platform/desktop.h"
#include "engine/platform/log.h"
#include "engine/render/bitmap.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/level/game_facade.h"
#include "game/level/game_manager.h"
#include "game/level/level_manager.h"
#include "game/stage/touch_areas.h"
#include "game/template/buttons.h"
#include "game/template/feedback.h"
#include "game/template/icon_tools.h"
#include "game/template/services.h"
#include "locale/word.h"
#include "scenes/kit/kit.h"
#include "scenes/tower/tower_world.h"
#include "shell/pop_ups.h"
#include "support/text_faults.h"
#include "support/whole_game.h"

using namespace drive;
using Game::LevelManager;

namespace {

/// What is left of the game host's work: the score, and going straight on after a stage.
class BareHost : public engine::Component {
    // Without the first handler a level would stop after its first stage, and without the second
    // broken tiles would bring no score.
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
        // The scene has to be defined before enterMain loads it by that name.
        engine::defineScene("Main", buildTemplateScene);
        game.enterMain();
    }

    // The wait lets panels finish their movement, so that neither the check nor the picture
    // catches them halfway.
    void look(const std::string& name) {
        wait(0.6);
        EXPECT_THAT(support::textFaults(), testing::IsEmpty());
        game.keepShot("template-" + name);
    }

    // The new object goes under the scene's canvas, so the scene has to be loaded first.
    static engine::ObjectRef make(const std::string& name) {
        return engine::instantiate(engine::resources::loadTemplate("Prefab/" + name), engine::findObject("Canvas"));
    }

    support::WholeGame game;
};

TEST_F(TemplateScene, ALevelIsWonAndTheNextLostThroughItsPanels) {
    look("menu");
    EXPECT_EQ(textOf("MenuPanel/main/_lvlTxt"), "Level 1");
    tap("OnClickPlay");
    look("play");
    EXPECT_FALSE(isVisible("MenuPanel"));
    // Everything after this needs a won level, so a loss ends the test here.
    ASSERT_TRUE(playLevel(Style::Careful));
    look("won");
    EXPECT_EQ(textOf("_levelText"), "LEVEL 1");
    EXPECT_EQ(textOf("GamePlayPanel/main/_scoreTxt"), std::to_string(LevelManager::Instance->Score));

    // Nothing is tapped after the win: the menu has to come back by itself.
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
    // The line about a completed level belongs to a win and must not show after the loss.
    EXPECT_FALSE(isVisible("_lvlCompletedTxt"));
    EXPECT_EQ(engine::log::errorCount(), 0);
}

TEST_F(TemplateScene, ThePickerSellsASkinAndFallsBackFromAnUnknownOne) {
    // No skin has this name, so opening the picker must replace the choice with "moon".
    PrefManager::SetString(ResourceManager::SELECTED_SKIN_KEY, "gone");
    ResourceManager::setCoins(500);
    tap("OnClickSkin");
    look("picker");
    EXPECT_EQ(ResourceManager::GetSelectedSkin(), "moon");

    // The tap on this skin leaves it locked with 500 coins at hand.
    tap("SkinTile#3");
    EXPECT_TRUE(ResourceManager::IsSkinLocked("ringed"));
    tap("SkinTile#2");
    EXPECT_EQ(ResourceManager::GetSelectedSkin(), "moon") << "buying does not select";
    // The first tap on the tile bought the skin and this one selects it. The balance falls from
    // 500 to 200 once, so selecting costs nothing.
    tap("SkinTile#2");
    EXPECT_EQ(ResourceManager::GetSelectedSkin(), "candy");
    EXPECT_EQ(ResourceManager::Coins(), 200);
}

TEST_F(TemplateScene, EverySkinIsRenderedToAnIcon) {
    game.shot(engine::desktop::dataFolder() / "screen.png");
    engine::Object::create("Tool")->add<PlayerSkinIconCreator>();
    // The tool starts working by itself once it is in the scene, and the wait gives it time to
    // write its files.
    wait(3);
    EXPECT_EQ(support::timesLogged("Icons Created!"), 1);

    const auto icon = engine::loadPng(engine::desktop::dataFolder() / "Assets/Sprites/PlayerIcons/candy_icon.png");
    const auto centre = icon.at(icon.size.x / 2, icon.size.y / 2);
    EXPECT_EQ(icon.size.x, icon.size.y);
    // A clear corner and an opaque centre show that the skin is drawn without a background.
    EXPECT_EQ(icon.at(0, 0).a, 0);
    EXPECT_EQ(centre.a, 1);
    EXPECT_GT(centre.r, centre.g) << "the candy planet is pink";
}

TEST_F(TemplateScene, ABestScoreBringsUpTheRatingOnceItIsDue) {
    // The rating depends on the number of games played, so the count is set before the level
    // starts.
    MyGame::GameManager::setTOTAL_GAME_COUNT(6);
    tap("OnClickPlay");
    // Guarantees some score, so that the loss can set a new best.
    LevelManager::Instance->addScore();
    playToLose();
    until("GameOverPanel");
    // The pop-up follows the panel with a delay of about a second: not yet there at 0.9 and there
    // by 1.1.
    wait(0.9);
    EXPECT_FALSE(isVisible("RatingPopUp"));
    until("RatingPopUp", 0.2);
}

TEST_F(TemplateScene, EveryPopUpFitsInEveryLanguage) {
    // Gives the panels that show scores numbers of several digits to fit in.
    MyGame::GameManager::setBEST_SCORE(1280);
    MyGame::GameManager::LoadGameData.Score = 960;
    const engine::Ref<ShowHidable> popUps[] = {
        SharedUIManager::ConsentPanel(),
        SharedUIManager::RatingPopUp(),
        SharedUIManager::LoadingPanel(),
        make("DailyRewardPanel")->get<DailyRewardPanel>(),
        make("LevelCompleteScorePanel")->get<Game::LevelCompleteScorePanel>(),
    };
    // Kept out of the list because it is shown through a method of its own.
    auto& special = make("SpecialPanel")->get<SpecialPanel>();
    for (const std::string language : {"en", "es", "pt", "id"}) {
        Word::gmLanguageCode(language);
        for (const auto& popUp : popUps) {
            popUp->Show();
            look(language + "-" + popUp->object().name);
            // Hidden before the next one opens, so that each is checked and pictured alone.
            popUp->Hide(false);
        }
        special.ShowPanel();
        look(language + "-SpecialPanel");
        // The loop does not hide this panel, so the pause gives it time before the next language
        // begins.
        wait(1);
    }
    EXPECT_EQ(engine::log::errorCount(), 0);
}

TEST_F(TemplateScene, TheSmallButtonsAndLabelsDoWhatTheyShow) {
    wait(0.5);
    EXPECT_TRUE(isVisible("NoAdsButton"));
    EXPECT_FALSE(isVisible("RestoreButton"));
    tap("SoundButton");
    EXPECT_FALSE(AudioManager::IsSoundEnable());
    EXPECT_EQ(visible("SoundButton").get<engine::Image>().sprite, kit::sprite("kit_switch_off"));
    // The button has to go once ads are off and the purchase has been reported.
    ResourceManager::setEnableAds(false);
    ResourceManager::ProductPurchased(ResourceManager::NO_ADS_PRODUCT_ID());
    EXPECT_FALSE(isVisible("NoAdsButton"));

    // The pieces are moved into a column so that they do not lie on top of each other in the
    // picture.
    const engine::ObjectRef column = kit::column(engine::findObject("Canvas"), "Pieces", {.at = {0, 60}, .size = 900});
    for (const char* name :
         {"PointsFeedback", "PerfectFeedback", "RewardCoinsButton", "LeadersboardButton", "RatingButton"}) {
        make(name)->setParent(column);
    }
    visible("PerfectFeedback").get<PerfectFeedback>().setCoinsReward(12);
    // A gain gets a plus sign, while a loss shows just the minus of the number.
    for (const auto& [points, text] : {std::pair{-3, "-3"}, {5, "+5"}}) {
        visible("PointsFeedback").get<PointsFeedback>().setValue(points);
        EXPECT_EQ(textOf("PointsFeedback"), text);
    }
    look("pieces");
    EXPECT_EQ(textOf("PerfectFeedback"), "12");
    EXPECT_EQ(textOf("RewardCoinsButton"), "+50");
    tap("RatingButton");
    EXPECT_TRUE(RatingButton::Rated());
}

TEST_F(TemplateScene, TheScreenshotKeySavesAPictureBesideTheDataFolder) {
    const auto folder = engine::desktop::dataFolder();
    game.shot(folder / "first.png");
    // The data folder moves one level down, so the place beside it is the folder searched below.
    engine::desktop::setDataFolder(folder / "inner");
    engine::Object::create("Tool")->add<ScreenShotManager>();
    key("c");
    // The key press needs a frame to be handled.
    step();
    const auto isScreenshot = [](const auto& file) {
        return file.path().filename().string().starts_with("Screenshot_202612");
    };
    // The iterator does not enter subfolders, so a picture saved inside the data folder would not
    // count, and first.png does not match the prefix.
    EXPECT_EQ(std::ranges::count_if(std::filesystem::directory_iterator(folder), isScreenshot), 1);
}

}  // namespace
