/*
 * Offers the reward of a won stage and pays it out. SetPanelState(true) draws the base amount and
 * sets up the buttons; then, frame by frame, the pointer moves, the zone under it picks the
 * multiplier and the multiplied amount follows. The handlers for the base, video and free rewards
 * ask isOnOffer first and pay through closeAndPay, which closes the panel and moves the game on
 * before it pays.
 */
#include "data/rewards/successful_panel.h"

#include "core/game_config.h"
#include "core/global.h"
#include "core/local_save.h"
#include "core/numbers.h"
#include "core/utils_log.h"
#include "data/redeem_award.h"
#include "data/rewards/result_rules.h"
#include "engine/motion/tween.h"
#include "game/level/game_facade.h"
#include "locale/word.h"
#include "native/andrio.h"
#include "native/sdk/vantorra_talvex.h"
#include "shell/head_bar.h"
#include "shell/sound.h"

using engine::Button;
using engine::Text;

namespace {

// Distances from the centre: up to 80 on either side is the best zone, up to 240 the middle one,
// and the rest of the way the outer one.
constexpr float pointerHeight = -132, bestZone = 80, middleZone = 240;

/// One draw decides whether the amount keeps its decimals, and a second one is the amount.
double drawBaseAmount() {
    const int divisor = results::diamondMultiple();
    // Quotients of 0.6 and then 2.4 give 2.4, since the first is below 1; 1.2 and then 2.4 give 2.
    const bool isSmall = RedeemAward::randomDiamondNum() / divisor < 1;
    const double amount = RedeemAward::randomDiamondNum() / divisor;
    return isSmall ? numbers::parseDouble(numbers::fixed(amount)) : numbers::roundEven(amount);
}

}  // namespace

void SuccessfulPanel::onWake() {
    const engine::Object& main = object().at("main");
    Text_GetDiamonds = main.get<Text>("btnGet/Text");
    Text_GetDiamondsOfVideo = main.get<Text>("btnVideo/number");
    Text_GetDiamondsNoAdVideo = main.get<Text>("btnNoShow/number");
    Text_maxMultiple = main.get<Text>("image/maxText");
    Text_leftMidMultiple = main.get<Text>("image/midLeftText");
    Text_leftMinMultiple = main.get<Text>("image/minLeftText");
    Text_rightMidMultiple = main.get<Text>("image/midRightText");
    Text_rightMinMultiple = main.get<Text>("image/minRightText");
    Image_ArrowBg = main.get<engine::Image>("PointerImage");
    BaseBtn = main.get<Button>("btnGet");
    AdVideoBtn = main.get<Button>("btnVideo");
    NoAdVideoBtn = main.get<Button>("btnNoShow");
    NoThanksBtn = main.get<Button>("btnNo");
    instance = this;
}

void SuccessfulPanel::SetPanelState(bool isOn, bool) {
    if (isOn) return open();
    // Set before anything else, so that isOnOffer refuses a further click. Each closing also
    // starts the next stage, so close the panel once for each win.
    successfulPanelState = SuccessfulPanelState::Close;
    CloseView();
    HGameManager::instance().SetPlayerFireable(true);
    HGameManager::instance().ToNextStage();
}

void SuccessfulPanel::open() {
    showMultipliers();
    isStop = false;
    arrowRotationSpeed = GameConfig::success_slider_speed();
    // The pointer starts from the centre each time, but goes on in the direction that isRight was
    // left with.
    arrowCurrentRotationAngle = {0, pointerHeight, arrowCurrentRotationAngle.z};
    Image_ArrowBg->object().setLocalPosition(arrowCurrentRotationAngle);
    object().resetRotation();
    successfulPanelState = SuccessfulPanelState::Open;

    randomGetDiamondsNumber = drawBaseAmount();
    Text_GetDiamonds->setText(Word::fomatWord(Word::AllViewKey["GetNumber"], numbers::plain(randomGetDiamondsNumber)));
    SoundContrl::playEffect("normalReward", 1);
    Andrio::setVibrator(30, 1);
    showButtons();
}

void SuccessfulPanel::showMultipliers() {
    std::vector<int> multipliers = GameConfig::diamond_multiple_mid();
    // With too short a list from the server, the panel would never open and never let the player on.
    if (multipliers.size() < 3) multipliers = {20, 15, 10};
    maxNumber = multipliers.at(0);
    midNumber = multipliers.at(1);
    minNumber = multipliers.at(2);
    Text_maxMultiple->setText(std::to_string(maxNumber) + "x");
    for (const auto& label : {Text_leftMidMultiple, Text_rightMidMultiple})
        label->setText(std::to_string(midNumber) + "x");
    for (const auto& label : {Text_leftMinMultiple, Text_rightMinMultiple})
        label->setText(std::to_string(minNumber) + "x");
}

void SuccessfulPanel::showButtons() {
    isNoAdNum = PrefManager::GetInt(ISNOADNUM);
    // With a limit of 3, stored counts of 0, 1 and 2 are free and 3 asks for a video.
    const bool isAdFree = isNoAdNum < GameConfig::noAd_Reward();
    NoAdVideoBtn->object().setActive(isAdFree);
    AdVideoBtn->object().setActive(!isAdFree);
    // Both stay off in the free case, which returns before the timer below is set, so the
    // multiplied reward is then the only one on show.
    BaseBtn->object().setActive(false);
    NoThanksBtn->object().setActive(false);
    if (isAdFree) {
        UtilsLog::log("免广告");
        return VantorraTalvex::KRQ_PPRewardPageImpressionFree();
    }

    results::reportVideoButton(entry);
    VantorraTalvex::KRQ_PPRewardPage();
    UtilsLog::log("不免广告");
    delayedProcess.SetTimeout(2000, [self = engine::Ref(this)](const auto& result) {
        // The timer may outlast the panel, so the Ref is tested before use.
        if (!result.succeededOrLog() || !self) return;
        self->NoThanksBtn->object().setActive(GameConfig::noThanks());
        self->BaseBtn->object().setActive(!GameConfig::noThanks());
    });
}

void SuccessfulPanel::SetPanel() {
    if (successfulPanelState == SuccessfulPanelState::Open) RotationArrowAndSetDiamondsTextOfVideo();
}

void SuccessfulPanel::RotationArrowAndSetDiamondsTextOfVideo() {
    if (isStop) return;
    float& x = arrowCurrentRotationAngle.x;
    x += (isRight ? -arrowRotationSpeed : arrowRotationSpeed) * engine::clock::frameTime();
    Image_ArrowBg->object().setLocalPosition(arrowCurrentRotationAngle);
    // Must come before the amount is worked out, as it sets the multiplier. With multipliers of
    // 20, 15 and 10, x at -150 is in the middle zone, and a base of 2.4 becomes 36.
    numberScale(x);
    // The pointer turns once it is at or past a limit: going right, an x of 363 sets isRight,
    // which then holds until x is -360 or less.
    isRight = isRight ? x > -arrowMaxRotationAngle : x >= arrowMaxRotationAngle;

    adGetDiamondsNumber = randomGetDiamondsNumber * videoGetDiamondsMultiple;
    Text_GetDiamondsOfVideo->setText(numbers::plain(adGetDiamondsNumber));
    Text_GetDiamondsNoAdVideo->setText(numbers::plain(adGetDiamondsNumber));
}

void SuccessfulPanel::numberScale(float abs) {
    // The parameter hides the plain abs, so std:: is needed here. The edges belong to the better
    // zone: 80 is still best and -240 still middle.
    const bool isLeft = abs < 0, isBest = std::abs(abs) <= bestZone, isMiddle = std::abs(abs) <= middleZone;
    const auto& middle = isLeft ? Text_leftMidMultiple : Text_rightMidMultiple;
    const auto& outer = isLeft ? Text_leftMinMultiple : Text_rightMinMultiple;
    const auto& chosen = isBest ? Text_maxMultiple : isMiddle ? middle : outer;
    videoGetDiamondsMultiple = isBest ? maxNumber : isMiddle ? midNumber : minNumber;

    engine::Tween(chosen->object()).scaleTo({isBest ? 1.3f : 1, 1.3f, 1.3f}, 0.2f).playForward();
    for (const auto& label :
         {Text_maxMultiple, Text_leftMidMultiple, Text_leftMinMultiple, Text_rightMidMultiple, Text_rightMinMultiple}) {
        if (label != chosen) label->object().setLocalScale(1);
    }
}

void SuccessfulPanel::closeAndPay(double diamonds) {
    SetPanelState(false);
    Global::HeadCtr->createPPDia(GameConfig::fly_number(), diamonds, entry);
}

void SuccessfulPanel::getBaseDiamond() {
    if (!isOnOffer()) return;
    SoundContrl::playEffect("putup", 1);
    UtilsLog::log("基础钻石");
    // When held up, the panel stays open and the player can click again.
    if (!results::isHeldUpOffline()) loadBaseAdSuccess();
}

void SuccessfulPanel::loadBaseAdSuccess() {
    closeAndPay(randomGetDiamondsNumber);
    Andrio::AddInterValue("basic");
    Andrio::tryOpenCommonInterAd("basic");
}

void SuccessfulPanel::getAdDiamond() {
    if (!isOnOffer()) return;
    // Holds the amount the player saw while the video runs, and makes isOnOffer refuse other
    // clicks. swingOn lifts it; after a payment the next open() does.
    isStop = true;
    SoundContrl::playEffect("putup", 1);
    const auto pay = [this] {
        closeAndPay(adGetDiamondsNumber);
        VantorraTalvex::KRQ_PPRewardPageSucc();
    };
    const auto swingOn = [this] {
        UtilsLog::log("广告播放回调++");
        isStop = false;
    };
    Andrio::openRewardVedioAd(entry, pay, swingOn, this);
    VantorraTalvex::KRQ_PPRewardPageBtn();
}

void SuccessfulPanel::getNoAdDiamond() {
    if (!isOnOffer()) return;
    // isNoAdNum was read when the panel opened; the next opening reads this new count.
    PrefManager::SetInt(ISNOADNUM, isNoAdNum + 1);
    SoundContrl::playEffect("putup", 1);
    loadAdSuccess();
}

void SuccessfulPanel::loadAdSuccess() {
    closeAndPay(adGetDiamondsNumber);
    VantorraTalvex::KRQ_PPRewardBtnClickFree();
    VantorraTalvex::KRQ_PPRewardPageRewardSuccessFree();
}
