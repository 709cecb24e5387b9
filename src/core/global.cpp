/*
 * Gives the rest of the game shortcuts to the loaded scene's controllers and decides whether
 * rewards are shown.
 */
#include "core/global.h"

#include "core/basic.h"
#include "core/utils.h"
#include "data/card_data.h"
#include "data/other_data.h"
#include "shell/root_controller.h"

bool Global::showAward() {
    if (Basic::isWhite()) return false;
    // With `isKobu` set, one flag decides alone; otherwise `isFlag` counts only while `isShield`
    // is off.
    return Basic::isKobu ? CardData::isKRQ_OPEN : !OtherData::isShield && CardData::isFlag;
}

void Global::Toast(const std::string& text, engine::Vec2 position, const std::string& colour) {
    MainCtr->addToast(text, colour, position);
}

void Global::Tip(const std::string& message) {
    if (MainCtr) MainCtr->showTips(message);
}

void Global::TitleTip(const std::string& title, const std::string& message) {
    if (MainCtr) MainCtr->showTitleTips(title, message);
}

void Global::showLoading(const std::string& message, float seconds) {
    constexpr int longestShowMillis = 5000;
    if (!MainCtr) return;
    MainCtr->showLoading(message, seconds);
    // Set whatever `seconds` says, and not called off by `closeLoading`.
    Utils::delayRun(longestShowMillis, "closeLoading", closeLoading);
}

void Global::closeLoading() {
    // The delayed call may come after the scene has gone, so each link is tested first.
    if (GameCtr && MainCtr && MainCtr->mLoading) MainCtr->mLoading->setActive(false);
}
