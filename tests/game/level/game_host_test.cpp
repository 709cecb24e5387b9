/*
 * Plays the whole game through its fixture and checks what the host does around a level: pay for
 * tiles, revive, go on, restart, show the menu and take a server's reply. Most tests break tiles
 * down to a given number and then compare score, balances and panels. The last two start the game
 * themselves, because they need stored counts or a phone set up in their own way.
 */
#include "game/level/game_host.h"

#include "data/other_data.h"
#include "data/redeem_award.h"
#include "drive/player.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "game/level/game_manager.h"
#include "shell/sound.h"
#include "support/tower.h"

namespace {

using drive::isVisible;
using Game::LevelManager;
using MyGame::GameManager;
using support::runFrames;
using GameHost = support::Tower;

TEST_F(GameHost, PaysForEveryTileButTheTopTwo) {
    OtherData::gameCreditBig = "7";
    // Taken before any tile breaks. A stage of 30 tiles would pay for 28: a score of 28 and 196
    // coins.
    const int paid = stage().currentTileCount() - 2;
    breakDownTo(2);
    // The diamonds are all in by now; the last two tiles must add none.
    const double diamonds = RedeemAward::getCurrentDiamond();
    EXPECT_GT(diamonds, 0);
    EXPECT_TRUE(stage().enemyGroup().isShowing);

    breakDownTo(1);
    // The enemies leave when one tile is left, before the stage is finished.
    EXPECT_FALSE(stage().enemyGroup().isShowing);
    breakDownTo(0);
    EXPECT_EQ(level().Score, paid);
    EXPECT_EQ(RedeemAward::getCurrentCoin(), 7 * paid);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), diamonds);
    EXPECT_FALSE(power().isPlayerFireable);
    drive::until("SuccessfulPanel", 1);
}

TEST_F(GameHost, ATilePaysNoCoinsWhenTheServersSettingIsNoWholeNumber) {
    // Text, a fraction, a quoted number and one too large for an int all pay nothing, yet each
    // broken tile still scores. The score is declared in the loop's head so that it counts across
    // the settings.
    for (int score = 0; const char* setting : {"", "lots", "1.5", "\"20\"", "99999999999"}) {
        OtherData::gameCreditBig = setting;
        stage().Break();
        EXPECT_EQ(RedeemAward::getCurrentCoin(), 0) << setting;
        EXPECT_EQ(level().Score, ++score) << setting;
    }
}

TEST_F(GameHost, AReviveKeepsTheStageItsTilesAndTheScore) {
    breakDownTo(0);
    // Loses on a later stage with a score already made, so a revive that started the level over
    // would show.
    goOnToNextStage();
    drive::playToLose();
    drive::until("GameFailPanel", 1);
    const int tiles = stage().currentTileCount(), score = level().Score;

    GameController::instance->continueGame();
    EXPECT_EQ(level().CurrentState, LevelManager::State::Playing);
    EXPECT_TRUE(cannon().Active && power().isPlayerFireable);
    EXPECT_EQ(stage().currentTileCount(), tiles);
    EXPECT_EQ(level().Score, score);
    // Finishing the remaining tiles shows that the revived level can still be won.
    breakDownTo(0);
    EXPECT_EQ(LevelManager::CompletedLevel(), 1);
}

TEST_F(GameHost, TheNextLevelCarriesTheScoreAndARestartClearsIt) {
    reachTreasureBox();
    breakDownTo(0);
    const int score = level().Score;
    GameController::instance->nextLevelGame();
    runFrames(2);
    EXPECT_EQ(level().Level, 2);
    EXPECT_EQ(level().Score, score);

    // One more point on the lost attempt makes it the best score, which the death at 0 after the
    // restart must not lower.
    stage().Break();
    level().PlayerOnDied();
    GameController::instance->restartGame();
    runFrames(2);
    EXPECT_EQ(level().Level, 2);
    EXPECT_EQ(level().Score, 0);

    level().PlayerOnDied();
    EXPECT_EQ(GameManager::BEST_SCORE(), score + 1) << "it only ever rises";
    // The first level, the next level and the restart each count as a game.
    EXPECT_EQ(GameManager::TOTAL_GAME_COUNT(), 3);
}

TEST_F(GameHost, TheFirstShotHidesTheHomeMenuUntilTheNextLoad) {
    // The second pass checks that the restart brought the menu back.
    for (int load = 0; load < 2; ++load) {
        EXPECT_TRUE(isVisible("Button_Setting") && isVisible("Button_Shop") && isVisible("Text_Start"));
        EXPECT_FALSE(isVisible("Button_Apply") || isVisible("Button_Skins")) << "the reward mode is off";

        drive::tapAt(drive::playArea);
        // Even an explicit request must not bring the menu back once a shot is fired.
        GameController::instance->IsShowMenu(true);
        EXPECT_FALSE(isVisible("Button_Setting") || isVisible("Button_Shop") || isVisible("Text_Start"));

        GameController::instance->restartGame();
        runFrames(2);
    }
}

TEST_F(GameHost, AFailedGameListIsShownAndChangesNothing) {
    GameController& host = *GameController::instance;
    const Json games = host.gameList;
    // If it were empty to begin with, a reply that cleared the list would go unnoticed.
    ASSERT_FALSE(games.empty());
    // The reply carries both an error and a list; the error must win.
    host.S2C_202202game_list({{"err", "Try later"}, {"data", {{"list", {101}}}}});
    runFrames(1);
    EXPECT_EQ(host.gameList, games);
    EXPECT_NE(drive::visibleTree().find("Try later"), std::string::npos);
}

TEST(StoredCounts, StillGiveALevelToPlayWhenTheyAreDamaged) {
    support::WholeGame game(support::withoutRewards());
    game.enterMain();
    // Adding one to the largest int would overflow, and the smallest would give a negative level.
    for (const int stored : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        LevelManager::setCompletedLevel(stored);
        MyGame::GameManager::setTOTAL_GAME_COUNT(stored);
        // Loads the scene again so that the level starts from the damaged counts.
        engine::loadScene("Main");
        support::runSeconds(1);
        EXPECT_EQ(LevelManager::Instance->CurrentState, LevelManager::State::Playing);
        EXPECT_GT(LevelManager::Instance->Level, 0);
        EXPECT_GT(MyGame::GameManager::TOTAL_GAME_COUNT(), 0);
    }
    EXPECT_EQ(engine::log::errorCount(), 0);
}

TEST(LoginInterstitial, IsTriedOnceAfterThreeSecondsOfWaitingWhileTheLevelAndItsMusicPlay) {
    // With no ads on this phone, the wait runs to its time limit.
    support::WholeGame game({.phone = {.ads = phone::Ads::None}});
    LevelManager::setCompletedLevel(12);
    game.enterMain();
    EXPECT_EQ(LevelManager::Instance->CurrentState, LevelManager::State::Playing);
    // The level plays from the start, but the music comes in a little later, still within the
    // wait.
    EXPECT_FALSE(BGMContrl::MusicPlayer->clip);

    support::runSeconds(2.8);
    EXPECT_TRUE(BGMContrl::MusicPlayer->clip);
    EXPECT_EQ(support::timesLogged("tryOpenLoginInterAd::尝试播放"), 0);
    // Now 3.3 seconds in, past the limit of three; the message says that the limit was reached and
    // the game is entered.
    support::runSeconds(0.5);
    EXPECT_EQ(support::timesLogged("登录插屏：loading达到时间上限，进入游戏"), 1);
    support::runSeconds(2);
    // Two more seconds give a second try time to show itself, if there were one.
    EXPECT_EQ(support::timesLogged("tryOpenLoginInterAd::尝试播放"), 1);
}

}  // namespace
