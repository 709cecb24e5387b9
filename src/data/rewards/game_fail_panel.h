#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "shell/panel_manager.h"

/// After a lost level: six seconds in which a video revives the player, and then a restart.
class GameFailPanel : public AnimationViewBase {
public:
    static inline engine::Ref<GameFailPanel> instance;

    engine::Ref<engine::Button> Btn_UserHint, Btn_Restart;
    engine::ObjectRef Bg;  ///< Blinks while the bar runs.
    engine::Ref<engine::Image> Image_countdownBar;
    engine::Ref<engine::Text> Text_countdown;
    int TotalTime = 6;
    float TotalBarTime = 6;
    float stepTime = 0;  ///< The bar's time at the last blink.
    std::string entry = "GameoverPanel";
    bool isClick = true;  ///< False when it is the countdown that restarts, which makes no sound.
    engine::Routine CountdownIE, CountdownBarIE;

    static engine::Ref<GameFailPanel> Instance() { return instance; }

    void showFailPanel();
    engine::Routine Countdown();
    engine::Routine CountdownBar();

    /// Holds the countdown while the video is asked for and plays.
    void UserHintOnClick();
    void RestartClick();
    void loadAdAndRestart();

protected:
    void onWake() override;

private:
    void runCountdown();

    bool isAnswered_ = false;  ///< A revive or a restart is under way, so neither button does anything.
};
