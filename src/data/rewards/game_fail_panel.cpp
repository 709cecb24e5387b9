/*
 * Runs the screen after a lost level: two routines, one for the number and one for the bar, count
 * down until the player revives, restarts or runs out of time. Asking for a video stops both
 * routines, and a failed video starts the same two again. One flag records that an answer is being
 * served, so a revive and a restart cannot both go through.
 */
#include "data/rewards/game_fail_panel.h"

#include "core/utils_log.h"
#include "data/other_data.h"
#include "data/rewards/result_rules.h"
#include "engine/platform/clock.h"
#include "game/level/game_host.h"
#include "native/andrio.h"
#include "shell/sound.h"

namespace {

constexpr int countdownSeconds = 6, restartOfferedAt = 4;
constexpr float blinkSeconds = 0.5f;

}  // namespace

void GameFailPanel::onWake() {
    Btn_UserHint = object().get<engine::Button>("main/UserHint");
    Btn_Restart = object().get<engine::Button>("main/Restart");
    Image_countdownBar = object().get<engine::Image>("main/TimeBg/TimeBar");
    Text_countdown = object().get<engine::Text>("main/countDown");
    Btn_UserHint->onClick.add(this, &GameFailPanel::UserHintOnClick);
    Btn_Restart->onClick.add(this, &GameFailPanel::RestartClick);
    instance = this;
}

void GameFailPanel::showFailPanel() {
    object().resetRotation();
    Btn_Restart->object().setActive(false);
    TotalTime = countdownSeconds;
    TotalBarTime = countdownSeconds;
    stepTime = 0;
    // The routines are made only here and kept, so that runCountdown can start the same ones again
    // after a failed video instead of beginning anew.
    CountdownIE = Countdown();
    CountdownBarIE = CountdownBar();
    runCountdown();
    results::reportVideoButton(entry);
}

void GameFailPanel::runCountdown() {
    // A failed video comes back through here, so both buttons have to respond again.
    isAnswered_ = false;
    startRoutine(CountdownIE);
    startRoutine(CountdownBarIE);
}

engine::Routine GameFailPanel::Countdown() {
    while (TotalTime >= 0) {
        Text_countdown->setText(std::to_string(TotalTime));
        co_await engine::seconds(1);
        // The count starts at 6 and reaches 4 after two seconds, which is when Restart appears.
        if (--TotalTime == restartOfferedAt) Btn_Restart->object().setActive(true);
        if (TotalTime > 0) continue;
        // At 0 the countdown presses Restart itself. If being offline holds that up, the loop
        // shows 0 for one more second, tries again at -1 and then ends.
        isClick = false;
        RestartClick();
    }
}

engine::Routine GameFailPanel::CountdownBar() {
    for (float t = 0; t < TotalBarTime; t += engine::clock::frameTime()) {
        if (t - stepTime >= blinkSeconds) {
            Bg->setActive(!Bg->isActive());
            stepTime = t;
        }
        // The bar empties evenly: after 1.5 of 6 seconds the fill is 0.75.
        Image_countdownBar->setFill(1 - t / TotalBarTime);
        co_await engine::nextFrame();
    }
    Image_countdownBar->setFill(0);
}

void GameFailPanel::UserHintOnClick() {
    // Taken before the routines stop, so a second press cannot ask for another video.
    if (std::exchange(isAnswered_, true)) return;
    SoundContrl::playEffect("putup", 1);
    stopRoutine(CountdownIE);
    stopRoutine(CountdownBarIE);
    const auto revive = [this] {
        CloseView();
        GameController::instance->continueGame();
    };
    const auto countOn = [this] {
        UtilsLog::log("广告播放失败回调++");
        runCountdown();
    };
    Andrio::openRewardVedioAd(entry, revive, countOn, this);
}

void GameFailPanel::RestartClick() {
    if (isAnswered_) return;
    if (isClick) SoundContrl::playEffect("putup", 1);
    // When held up offline, the answered flag stays false, so Restart can be pressed again.
    if (!results::isHeldUpOffline()) loadAdAndRestart();
}

void GameFailPanel::loadAdAndRestart() {
    isAnswered_ = true;
    // Read before the flag is set: the first loss reports "giveup1", and later ones "giveup2"
    // until the box screen sets the flag back to 0.
    const std::string source = OtherData::continueFailed != 0 ? "giveup2" : "giveup1";
    OtherData::continueFailed = 1;
    Andrio::AddInterValue(source);
    Andrio::tryOpenCommonInterAd(source);
    CloseView();
    GameController::instance->restartGame();
}
