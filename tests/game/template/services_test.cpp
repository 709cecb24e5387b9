/*
 * Drives the template's shared panels, pop-ups, counters and pickups through simulated time and
 * checks what the player would see. The fixture prepares the scene; a test then changes state,
 * moves time on with runFrames or runSeconds, and presses buttons by name through drive::tap.
 * Scores, coins and shared panels are reached through static managers, so what one step sets is
 * still in force for the next. Several checks stand just before and just after a moment, so a
 * changed animation length fails here.
 */
#include "game/template/services.h"

#include "core/local_save.h"
#include "drive/hands.h"
#include "drive/sight.h"
#include "engine/motion/armature.h"
#include "engine/scene/resources.h"
#include "game/level/game_manager.h"
#include "game/template/buttons.h"
#include "game/template/feedback.h"
#include "scenes/resources.h"
#include "scenes/template/template.h"
#include "shell/pop_ups.h"
#include "support/near.h"

using engine::Object;
using engine::ObjectRef;
using MyGame::GameManager;
using support::runFrames;
using support::runSeconds;
using testing::ElementsAre;

namespace {

/// The shared services in an otherwise empty scene.
class TemplateServices : public testing::Test {
protected:
    TemplateServices() {
        scenes::defineResources();
        engine::build(scenes::buildSharedServices);
    }

    ObjectRef make(const std::string& name, const ObjectRef& parent = {}) {
        return engine::instantiate(engine::resources::loadTemplate("Prefab/" + name), parent);
    }

    // As a member initializer this runs before the constructor body, so the canvas already exists
    // when the shared services are built.
    const ObjectRef canvas = engine::Canvas::create("Canvas");
};

TEST_F(TemplateServices, APanelPassesThroughItsAnimationsAndRefusesARepeat) {
    ShowHidable& panel = *SharedUIManager::ConsentPanel();
    const ObjectRef dependent = Object::create("dependent");
    panel.dependObjects = {dependent};
    std::vector<std::string> news;
    panel.ShowStateChanged.add([&](IShowHideable&, bool showing) { news.push_back(showing ? "on" : "off"); });
    // The panel starts out hidden, so hiding it now is a repeat and throws, as a second Show does
    // while the first is still animating.
    EXPECT_THROW(panel.Hide(), std::logic_error);

    panel.Show(true, [&] { news.push_back("shown"); });
    runFrames(3);
    EXPECT_EQ(panel.CurrentShowState(), ShowState::ShowAnimation);
    EXPECT_THROW(panel.Show(), std::logic_error);
    runSeconds(0.4);
    EXPECT_EQ(panel.CurrentShowState(), ShowState::Show);

    drive::tap("OnClickNo");
    EXPECT_EQ(panel.CurrentShowState(), ShowState::HideAnimation);
    runSeconds(0.4);
    EXPECT_FALSE(dependent->isActive());

    // The Hide below follows with no frame between, so this show's callback must be dropped: "cut
    // short" is absent from the expected list, while the "on" and "off" of the state changes are
    // both there.
    panel.Show(true, [&] { news.push_back("cut short"); });
    // dependObjects still refers to this object, so the hide has to get past a destroyed dependent
    // without logging an error.
    dependent->destroyNow();
    panel.Hide(false, [&] { news.push_back("hidden"); });
    runSeconds(1);
    EXPECT_THAT(news, ElementsAre("on", "shown", "off", "on", "off", "hidden"));
    EXPECT_FALSE(panel.object().component<LateCall>());
    EXPECT_EQ(engine::log::errorCount(), 0);
}

TEST_F(TemplateServices, TheLoadingPanelCoversALoadOnlyWhenAsked) {
    engine::defineScene("Other", [] {});
    GameManager::LoadScene("Other", true, 0.5f);
    runSeconds(0.5);
    // The canvas belongs to the scene being left, so it tells whether the load has happened: still
    // alive at 0.5 s, gone by 0.7 s.
    EXPECT_TRUE(canvas) << "at half speed the panel is still coming in";
    runSeconds(0.2);
    EXPECT_FALSE(canvas);
    drive::gone("LoadingPanel", 1);

    engine::defineScene("Main", [] {});
    GameManager::LoadGame({MyGame::GameType::Continue, 7}, false, 3);
    runFrames(1);
    EXPECT_EQ(engine::currentScene(), "Main");
    EXPECT_EQ(GameManager::LoadGameData.Score, 7);
    EXPECT_FALSE(SharedUIManager::LoadingPanel()->Showing());
}

TEST_F(TemplateServices, OnlyRealChangesAreAnnounced) {
    std::vector<int> news;
    GameManager::TopScoreChanged.add([&](int score) { news.push_back(score); });
    // Coins are noted as negative numbers, so one list shows the order of both events and which is
    // which.
    ResourceManager::CoinsChanged.add([&](int coins) { news.push_back(-coins); });
    // The second 5 is a repeat and 3 is below the best, so 5 and 8 are announced. Coins start at
    // 0, so of 0, 20, 20 only the first 20 is a change.
    for (int score : {5, 5, 3, 8}) GameManager::setBEST_SCORE(score);
    for (int coins : {0, 20, 20}) ResourceManager::setCoins(coins);
    EXPECT_THAT(news, ElementsAre(5, 8, -20));
    EXPECT_EQ(PrefManager::GetInt("BEST_SCORE"), 8);
}

TEST_F(TemplateServices, TheRatingPopUpIsOfferedAfterEnoughGamesAndNeverOnceRated) {
    const auto isAvailableAfter = [](int games) {
        GameManager::setTOTAL_GAME_COUNT(games);
        return RatingPopUp::Available();
    };
    const auto answer = [](const char* button) {
        SharedUIManager::RatingPopUp()->Show(false);
        drive::tap(button);
        runSeconds(0.3);
    };
    EXPECT_FALSE(isAvailableAfter(5));
    EXPECT_TRUE(isAvailableAfter(12));
    answer("OnClickLater");
    // "Later" at 12 games puts the offer off: 62 - 12 = 50 further games are not enough, 63 - 12 =
    // 51 are.
    EXPECT_FALSE(isAvailableAfter(62));
    EXPECT_TRUE(isAvailableAfter(63));
    answer("OnClickRate");
    EXPECT_FALSE(isAvailableAfter(999));
    EXPECT_EQ(support::timesLogged("app/id"), 1);
}

TEST_F(TemplateServices, TheBonusPopUpHidesItselfWhenItsIntroEnds) {
    const ObjectRef popUp = make("SpecialPanel", canvas);
    popUp->get<SpecialPanel>().ShowPanel();
    runSeconds(1.35);
    EXPECT_TRUE(popUp->isActive());
    runSeconds(0.1);
    EXPECT_FALSE(popUp->isActive());
}

TEST_F(TemplateServices, TheCoinCounterReachesEveryBalanceInItsTime) {
    const auto& text = Object::create("coins", canvas)->add<engine::Text>();
    text.object().add<CoinsText>();
    // Large and small steps alike take 18 frames, but a change by one arrives at once. The text
    // must still differ after frames - 1 and match two frames later, which leaves one frame of
    // slack.
    const struct { int balance, frames; } changes[] = {{100, 18}, {99, 1}, {70, 18}, {75, 18}};
    for (auto [balance, frames] : changes) {
        ResourceManager::setCoins(balance);
        runFrames(frames - 1);
        EXPECT_NE(text.text(), std::to_string(balance));
        runFrames(2);
        EXPECT_EQ(text.text(), std::to_string(balance));
    }
}

TEST_F(TemplateServices, PickupsAndBulletsClearThemselvesAway) {
    const int objectsBefore = engine::liveObjectCount();
    const ObjectRef coin = make("Coin"), projectile = make("Bullet");
    coin->setPosition({1, 2, 3});
    coin->get<Coin>().Collect();
    make("LevelCompleteBox")->get<LevelCompleteBox>().Complete();
    projectile->get<Bullet>().Init("muzzle", glm::half_pi<float>(), 0.5f);
    runFrames(14);
    EXPECT_THAT(engine::findObject("CoinSparks(Clone)")->position(), support::isNear(1, 2, 3));
    // At 0.5 a frame, 14 frames cover 7 units, and an angle of half pi points down the y axis.
    EXPECT_THAT(projectile->position(), support::isNear(0, -7, 0));
    runSeconds(1);
    EXPECT_EQ(engine::liveObjectCount(), objectsBefore);
}

}  // namespace
