#pragma once

#include <cstdint>
#include <string>

#include "core/codec/json.h"
#include "core/delayed_process.h"
#include "core/handlers.h"
#include "engine/scene/object.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

class GuideView;

/// Hosts the tower game inside the reward app, for one load of "Main": it starts the level, pays for tiles, opens the
/// result panels and drives the home menu. Registered as `instance` and `Global::GameCtr` when it wakes.
class GameController : public engine::Component {
public:
    static inline engine::Ref<GameController> instance;

    engine::Ref<GuideView> guideView;
    engine::ObjectRef Button_Apply, Button_Skins, Button_Setting, Button_Shop;
    engine::Ref<engine::Text> Text_Start;
    /// The games in which rewards are redeemed; null until the server has answered. Only the first host of the run
    /// asks, so the list is kept for the run, not for one load.
    static inline Json gameList;
    bool isShow = false;
    bool isHidden = true;  ///< Despite its name: true until the menu has been hidden, which is final for this load.
    std::int64_t startLoadingTime = 0;  ///< Unix milliseconds.
    engine::Ref<engine::ParticleSystem> GodGlowEffect, RightGlowEffect;
    DelayedProcess<std::string, std::string> delayedProcess;

    /// Each is set once and stays set for the run.
    static inline bool isRestart = false, isRestartPlayGame = false, isNextPlayGame = false;

    /// Stops the fire and opens the bonus boxes or the game-over panel.
    void GameOver(bool success);
    void restartGame();
    void continueGame();
    void nextLevelGame();

    static Handlers<GameController> handlers();
    void S2C_202202game_list(const Json& body);

    // The home menu

    void IsShowMenu(bool show);
    /// Shows the two reward buttons exactly in the reward mode.
    void setFlag();
    void showGuide();
    void showLastGuide();

    void OpenSettingPanel();
    void OpenTaskList();
    void OpenIsShowTaskList();
    void OpenSkinsList();
    void OpenShopList();
    void isGmAddLevel() {}

protected:
    void onWake() override;
    void onEnabled() override;
    void onStart() override;
    void onDisabled() override;

private:
    void isloadOnce();
    void DelayLoadGame();
    void showPanel();
    void fillSlots();
    void rewardTile();
    void afterHalfASecond(engine::Action action);
    void showRewardButtons(bool show);
    void showGuidePage(int page);

    void LevelManagerOnLevelStarted();
    void LevelManagerOnLevelResulted(bool success);
    void LevelManagerOnLevelContinued();
};
