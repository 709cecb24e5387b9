/*
 * Shows the two balances and sends rewards to them as flying icons. On start the component draws
 * both counters and subscribes to the events that redraw them later; when it is destroyed it takes
 * those subscriptions back. Tips and receipt animations only decorate a counter: the number itself
 * is read afresh from RedeemAward at each redraw. Other code reaches the component through
 * Global::HeadCtr, which is set on waking, before the start.
 */
#include "shell/head_bar.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/global.h"
#include "core/notification_center.h"
#include "core/numbers.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/other_data.h"
#include "data/redeem_award.h"
#include "engine/motion/armature.h"
#include "engine/ui/text.h"
#include "game/level/game_host.h"
#include "native/ads/ad_data.h"
#include "native/andrio.h"
#include "shell/flying_icon.h"
#include "shell/resource_holders.h"

namespace {

// The whole text has to be used up: "12" passes, "12.5" stops at the dot and fails, and a number
// beyond the range of int fails with an error.
bool readsAsInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc{} && result.ptr == end;
}

void playReceipt(engine::Object& receipt) {
    receipt.setActive(true);
    receipt.get<engine::Armature>().play();
}

/// The count of rewarded videos at which the rating is next offered.
int ratingThreshold() {
    const std::vector<int>& table = OtherData::Rating_Config;
    // A setting outside the table takes the nearest end: with four entries, 7 reads the last one
    // and -1 the first.
    const int index = std::clamp(values::toInt(OtherData::Info["rating_interval"]), 0, int(table.size()) - 1);
    return table[index] > 0 ? table[index] : 15;
}

}  // namespace

// The names under which onStart() subscribes, each with the method it stands for.
Handlers<HeadContrl> HeadContrl::handlers() {
    return {
        {"freshCreditCoin", &HeadContrl::freshCreditCoin},
        {"freshCreditDiamon", &HeadContrl::freshCreditDiamon},
        {"setFlag", &HeadContrl::setFlag},
        {"setGameLevel", &HeadContrl::setGameLevel},
    };
}

/// Not left until the start: after a load, taps, answers and timers come first, and any of them may open a panel.
void HeadContrl::onWake() { Global::HeadCtr = this; }

void HeadContrl::onStart() {
    initCreditCoin();
    initCreditDiamon();
    // The flag is static and outlives the scene: the first start sets it and calls setFlag(), and
    // later starts find it set and skip the call.
    if (!std::exchange(isOnce, true)) setFlag();

    Notificationcenter& centre = Notificationcenter::getInstance();
    centre.addObjToList(this, "freshCreditCoin", EventID::FRESH_COIN);
    centre.addObjToList(this, "freshCreditDiamon", EventID::FRESH_DIAMOND);
    centre.addObjToList(this, "setFlag", EventID::FRESH_FLAG);
    centre.addObjToList(this, "setGameLevel", EventID::GM_LEVEL);
}

// The centre was given this component's address in onStart(), so the entries must not outlast it.
void HeadContrl::onDestroyed() { Notificationcenter::getInstance().removeSubscriber(this); }

void HeadContrl::initCreditCoin() {
    const std::string balance = numbers::plain(RedeemAward::getCurrentCoin());
    UtilsLog::log("全部旧金币数量" + numbers::plain(mOldCoin));
    UtilsLog::log("全部金币数量" + balance);
    if (CreditNode) CreditNode->get<engine::Text>("coinNum").setText(balance);
}

void HeadContrl::initCreditDiamon() {
    const double balance = RedeemAward::getCurrentDiamond();
    const std::string plain = numbers::plain(balance);
    UtilsLog::log("全部钻石数量" + plain);
    if (!DiamonNode) return;

    // A balance of 15 is shown as it stands, while 15.257 takes the form with at most two
    // decimals. So does a whole number too large for an int.
    const bool isWhole = readsAsInt(plain);
    if (isWhole) UtilsLog::log("diamondNum" + plain);
    DiamonNode->get<engine::Text>("diamondNum").setText(isWhole ? plain : numbers::upToTwoDecimals(balance));
}

void HeadContrl::setFlag() {
    if (Global::showAward()) Andrio::UmengOnEvemt("KRQ_PPHomePage", "1");
    if (Global::GameCtr) Global::GameCtr->setFlag();
}

void HeadContrl::setCoinTips(double num) {
    // A loss shows only the tip; the receipt plays for gains and for zero.
    if (num >= 0) setCoinRecAni();
    showTip(*CreditNode, num, coinTip_);
}

void HeadContrl::setDiamomdTips(double num) {
    if (num >= 0) setDiaRecAni();
    showTip(*DiamonNode, num, diamondTip_);
}

void HeadContrl::setCoinRecAni() { playReceipt(*CreditNodeBao); }

void HeadContrl::setDiaRecAni() { playReceipt(*DiamonNodeBao); }

void HeadContrl::showTip(engine::Object& counter, double num, engine::Routine& shown) {
    engine::Object& tip = counter.at("tips");
    // Only the plus has to be added, since a negative number brings its own sign: 5 becomes "+5"
    // and -5 stays "-5".
    tip.get<engine::Text>().setText((num >= 0 ? "+" : "") + numbers::plain(num));
    tip.setActive(true);
    if (shown) stopRoutine(shown);  // Or the tip before this one would hide it early.
    // Kept in the counter's own member, so that the next tip there can stop it while a tip at the
    // other counter runs on.
    shown = startRoutine(fadeInFadeOut(tip, 0.5f, 1, 0.5f));
}

engine::Routine HeadContrl::fadeInFadeOut(engine::ObjectRef node, float fadeInTime, float spaceTime,
                                          float fadeoutTime) {
    if (!node) co_return;
    node->get<engine::Text>().color = engine::Color{};
    co_await engine::seconds(fadeInTime + spaceTime + fadeoutTime);
    // The tip may have been destroyed during the wait.
    if (node) node->setActive(false);
}

void HeadContrl::createDia(int num, double Dia, const std::string& from) {
    flyIcons(DiaItem::Coin, num, Dia, from, {});
}

void HeadContrl::createPPDia(int num, double Dia, const std::string& from, const engine::Action& callback) {
    flyIcons(DiaItem::Diamond, num, Dia, from, callback);
}

void HeadContrl::flyIcons(int type, int num, double Dia, const std::string& from, const engine::Action& callback) {
    // The count comes from the server, and with no icon at all nothing would carry the reward.
    const int count = std::max(num, 1);
    for (int i = 0; i < count; ++i) {
        const engine::ObjectRef icon = Global::ResCtr->getPreDia();
        icon->setParent(animationBase);
        icon->setLocalScale(1);
        auto& item = icon->get<DiaItem>();
        item.initData(engine::Vec3{0}, type, -1);
        // Each icon is told the full amount, which is not divided, but only the last is marked to
        // carry it: with 5 icons worth 10, the one with i == 4 brings all 10.
        item.diaOut(i == count - 1, Dia, from, callback);
    }
}

void HeadContrl::tryOpenRatingPanel() {
    if (values::toInt(OtherData::Info["isRating"]) > 0 || !Global::showAward()) return;
    if (AdData::video_cnt >= ratingThreshold()) Global::HeadCtr->openRatingPanel();
}

engine::ObjectRef HeadContrl::getCardNode(const std::string&) const { return DiamonNode; }

int HeadContrl::panelCount() const { return panelNode->childCount(); }
