/*
 * Hosts the stage game: it sets the game up through the facade and turns its events into panels,
 * sounds and rewards. On waking the controller publishes itself, on enabling it subscribes to the
 * level events, and on starting it does the one-time loading work and then launches the game. Tile
 * hits and finished stages come back through the facade's slots, results through the level events.
 * Restarting, continuing and moving on all lift the ban on firing that the end of a game imposes.
 */
#include "game/level/game_host.h"

#include <stdexcept>

#include "core/game_config.h"
#include "core/global.h"
#include "core/notification_center.h"
#include "core/numbers.h"
#include "core/utils.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/game_data.h"
#include "data/other_data.h"
#include "data/redeem/guide_view.h"
#include "data/redeem_award.h"
#include "data/rewards/jump_coin.h"
#include "engine/platform/clock.h"
#include "engine/platform/screen.h"
#include "engine/render/particles.h"
#include "engine/ui/text.h"
#include "game/level/game_facade.h"
#include "game/level/game_manager.h"
#include "game/level/level_manager.h"
#include "game/skins/skin_controller.h"
#include "native/andrio.h"
#include "native/sdk/vantorra_talvex.h"
#include "net/socket_send.h"
#include "shell/head_bar.h"
#include "shell/sound.h"

using Game::LevelManager;

namespace {

/// The server's setting is empty until the first login, and then pays nothing, like any text that is no number.
int coinsPerTile() {
    try {
        return numbers::parseInt(OtherData::gameCreditBig);
    } catch (const std::exception&) {
        return 0;
    }
}

bool isGuidePending() { return values::toFlag(values::member(GameData::Info, "isGuide")); }

}  // namespace

Handlers<GameController> GameController::handlers() {
    return {{"S2C_202202game_list", &GameController::S2C_202202game_list}};
}

void GameController::onWake() {
    if (isRestartPlayGame || isNextPlayGame) {
        // Must come before the call, because IsShowMenu leaves the buttons alone while isHidden is
        // false.
        isHidden = true;
        IsShowMenu(true);
    }
    instance = this;
    Global::GameCtr = this;
}

void GameController::onEnabled() {
    LevelManager::LevelStarted.add(this, &GameController::LevelManagerOnLevelStarted);
    LevelManager::LevelResulted.add(this, &GameController::LevelManagerOnLevelResulted);
    LevelManager::LevelContinued.add(this, &GameController::LevelManagerOnLevelContinued);
}

void GameController::onDisabled() {
    // Each subscription from onEnabled is taken back here, so a disabled controller hears no level
    // events.
    LevelManager::LevelStarted.remove(this);
    LevelManager::LevelResulted.remove(this);
    LevelManager::LevelContinued.remove(this);
}

void GameController::onStart() {
    // Loading is skipped once isRestart is set, but showPanel runs at every start because the
    // facade's slots have to be filled again.
    if (!isRestart) {
        isloadOnce();
        isRestart = true;
    }
    showPanel();
}

void GameController::isloadOnce() {
    engine::screen::setOrientation(engine::screen::Orientation::Portrait);
    startLoadingTime = engine::clock::unixMillis();
    // Registered before the request goes out, so that the reply finds its handler.
    Notificationcenter::getInstance().addObjToList(this, "S2C_202202game_list", EventID::S2C_202202game_list);
    SocketSend::C2S_202202_game_list();
    DelayLoadGame();
}

void GameController::S2C_202202game_list(const Json& body) {
    // An error is shown to the player and leaves the earlier list as it was.
    if (body.contains("err")) return Global::Toast(values::toText(body["err"]));
    const Json& data = values::member(body, "data");
    if (data.is_null()) return;

    gameList = Utils::getArrayListFromObj(values::member(Utils::getDictionaryFromObj(data), "list"));
    if (Global::showAward() && values::toInt(values::member(GameData::Info, "gameType")) == 0) {
        Global::HeadCtr->OpenUserSelectGame(true, "other", gameList);
    }
}

// Polls every 200 ms until an ad is ready or the loading time is up, then tries to open the ad.
// With a limit of 5, the wait ends at the first check after 5 * 1000 = 5000 ms. The first check
// returns at once, so showPanel starts the game without waiting for this.
void GameController::DelayLoadGame() {
    if (Andrio::NeedOpenLoginInterAd("Login")) {
        const bool timeIsUp =
            engine::clock::unixMillis() - startLoadingTime >= GameConfig::loadingPercentTime() * 1000LL;
        const bool adIsReady = VantorraTalvex::HasInterstitialAd();
        if (!timeIsUp && !adIsReady) {
            return Utils::delayRun(200, "Loading", [self = engine::hold(this)] { self->DelayLoadGame(); });
        }
        UtilsLog::log(adIsReady ? "登录插屏：插屏广告已经缓存好，进入游戏" : "登录插屏：loading达到时间上限，进入游戏");
    }
    Andrio::tryOpenLoginInterAd("login");
}

void GameController::showPanel() {
    HGameManager& game = HGameManager::instance();
    game.SetPlayerPowerAcquiredStep(GameConfig::acquired_number());
    game.SetPlayerPowerLoseStep(GameConfig::power_lose_number());
    game.SetPlayerGodPowerLoseStep(int(GameConfig::god_lose_number()));
    game.SetPlayerFireRate(GameConfig::ball_ShootspeedValue());
    game.StartGame();
    // Comes after StartGame, so these slots do not hear anything raised during that call.
    fillSlots();
    afterHalfASecond([] { BGMContrl::playBgm("bgm", 0.5f); });
}

void GameController::fillSlots() {
    HGameManager& game = HGameManager::instance();
    game.OnStageCompleteCallback.add([] {
        UtilsLog::log("阶段结束，启动成功页面");
        // Firing stops before the success view opens, so a finger still held down does not go on
        // shooting behind it.
        HGameManager::instance().SetPlayerFireable(false);
        Global::HeadCtr->OpenGameSuccessView(true);
    });
    game.OnTileDestroyCallback.add(this, &GameController::rewardTile);
    game.OnPlayerGodActiveCallback.add([] {
        UtilsLog::log("进入无敌");
        SoundContrl::playEffect("crazy_input", 1);
    });
    game.OnPlayerGodInactiveCallback.add([] {
        UtilsLog::log("退出无敌+");
        SoundContrl::playEffect("crazy_output", 1);
    });
}

void GameController::afterHalfASecond(engine::Action action) {
    // The action is copied into the callback because it runs after this method has returned. It is
    // skipped when the timeout reports a failure.
    delayedProcess.SetTimeout(500, [action](const auto& result) {
        if (result.succeededOrLog()) action();
    });
}

void GameController::rewardTile() {
    UtilsLog::log("目标击毁");
    if (GameConfig::coin_effect()) {
        GodGlowEffect->play();
        RightGlowEffect->play();
    }
    // Both amounts are fixed once and then used twice, so the coins that fly up match what is
    // added to the balance. A setting of "20" pays 20 coins; an empty one pays 0, while the
    // diamonds are drawn regardless.
    const int coins = coinsPerTile();
    const int diamonds = numbers::roundToInt(RedeemAward::randomBaseDiamondNum());
    JumpCoinManager::Instance().ShowCoin(diamonds, coins);
    RedeemAward::localUpdateCoidNumber(diamonds, coins);
    LevelManager::Instance->addScore();
}

void GameController::LevelManagerOnLevelStarted() { UtilsLog::log("LevelManagerOnLevelStarted+++"); }
void GameController::LevelManagerOnLevelResulted(bool success) { GameOver(success); }
void GameController::LevelManagerOnLevelContinued() { UtilsLog::log("LevelManagerOnLevelContinued+++"); }

// Either result stops the fire first. Success opens the bonus panel and returns, so the vibration
// belongs to failure alone.
void GameController::GameOver(bool success) {
    HGameManager::instance().SetPlayerFireable(false);
    if (success) return Global::HeadCtr->OpenGameBounsPanel();
    Andrio::setVibrator(10, 1);
    Global::HeadCtr->OpenGameFailPanel();
}

void GameController::restartGame() {
    isRestartPlayGame = true;
    // Lifts the ban set by GameOver; without this the player could not shoot in the new run.
    HGameManager::instance().SetPlayerFireable(true);
    HGameManager::instance().RestartGame();
    JumpCoinManager::Instance().JupmCoinItemClear();
}

void GameController::continueGame() {
    HGameManager::instance().SetPlayerFireable(true);
    HGameManager::instance().ContinueGame();
    IsShowMenu(false);
}

void GameController::nextLevelGame() {
    isNextPlayGame = true;
    UtilsLog::log("下一关卡1111+++");
    HGameManager::instance().SetPlayerFireable(true);
    // The present score travels with the load, so the next level carries on from it.
    MyGame::GameManager::LoadGame({MyGame::GameType::Continue, LevelManager::Instance->Score}, false, 3);
    UtilsLog::log("下一关卡2222+++");
    JumpCoinManager::Instance().JupmCoinItemClear();
    UtilsLog::log("下一关卡3333+++");
    afterHalfASecond([] { Global::HeadCtr->tryOpenRatingPanel(); });
}

// isShow follows each call, but the buttons change only while isHidden is true. Starting from
// true, show(true) reveals them and keeps isHidden true; show(false) hides them and clears it.
// After that, further calls leave the buttons alone until isHidden is set again, as onWake does.
void GameController::IsShowMenu(bool show) {
    isShow = show;
    if (!isHidden) return;
    isHidden = show;
    showRewardButtons(show && Global::showAward());
    Button_Setting->setActive(show);
    Button_Shop->setActive(show);
    Text_Start->object().setActive(show);
}

// Brings the two reward buttons in line with the award setting, whether or not the menu is
// showing.
void GameController::setFlag() { showRewardButtons(Global::showAward()); }

void GameController::showRewardButtons(bool show) {
    Button_Apply->setActive(show);
    Button_Skins->setActive(show);
}

void GameController::showGuide() {
    // The first page needs both awards and a pending guide; the last page below asks only for the
    // pending guide.
    if (!Global::showAward() || !isGuidePending()) return;
    Andrio::UmengOnEvemt("Redeem_Guide", "reward");
    showGuidePage(1);
}

void GameController::showLastGuide() {
    if (isGuidePending()) showGuidePage(2);
}

void GameController::showGuidePage(int page) {
    guideView->object().setActive(true);
    // Setting both pages from one number means that showing page 2 also hides page 1.
    guideView->page1->setActive(page == 1);
    guideView->page2->setActive(page == 2);
}

void GameController::OpenSettingPanel() { Global::HeadCtr->OpenSettingPanel(); }
void GameController::OpenTaskList() { Global::HeadCtr->openCashListPanel(); }

void GameController::OpenIsShowTaskList() {
    // Ignored once the menu has been put away, since continuing a game clears isShow.
    if (isShow) OpenTaskList();
}

void GameController::OpenSkinsList() { Global::HeadCtr->openSkinsListPanel(); }

void GameController::OpenShopList() {
    Global::HeadCtr->OpenShopPanel(Nimbrel::HGameSkinController::instance().SkinInfos);
}
