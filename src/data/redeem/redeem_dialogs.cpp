#include "data/redeem/redeem_dialogs.h"

#include <fmt/format.h>

#include "core/config.h"
#include "core/global.h"
#include "core/numbers.h"
#include "core/utils.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/game_data.h"
#include "data/redeem/pending_order.h"
#include "data/redeem/redeem.h"
#include "data/redeem/task_list.h"
#include "data/redeem_award.h"
#include "locale/word.h"
#include "net/network_ctrl.h"
#include "net/socket_send.h"
#include "shell/head_bar.h"

using values::member;
using values::toInt;
using values::toText;

namespace {

constexpr int secondsPerDay = 86400;

}  // namespace

void RedeemPanelView::setData(const Json& card) {
    object().resetRotation();
    data = card;
    id = values::toLong(card.at("id"));
    type = toInt(card.at("type"));
    currency = toText(card.at("currency"));
    m_TxtID->setText(redeem::accountName());
    m_TxtCoin->setText(redeem::amountText(card));
    m_ImgIcon->sprite = redeem::picture(Config::gift_big, GameData::Info["gameType"]);
    m_ImgCoin->sprite = redeem::picture(Config::game_coin, GameData::Info["gameType"]);
}

void RedeemPanelView::redeemGame() {
    if (!NetWorkCtrl::isNetValid()) return Global::Toast(Word::Common["NoNet"]);
    if (m_TxtID->text().empty()) return Global::Toast(Word::Other["Email_null"]);
    if (PendingOrder::isWaiting()) return Global::Toast(Word::Common["OrderWaiting"]);
    // What another order holds, or what was spent since the card was tapped, is not there to spend.
    const double balance = redeem::balanceIn(currency);
    const int cost = toInt(member(data, "cost"));
    if (cost > balance) return Global::Toast(Word::AllViewKey["NotEnough"]);
    Global::showLoading(Word::AllViewKey["Loading"]);

    UtilsLog::log("当前的number:" + numbers::plain(balance));
    const auto sent = SocketSend::C2S_202202_duihuan(id, type, balance, currency, m_TxtID->text(),
                                                     PendingOrder::keeperFor(currency, cost));
    if (sent == NetWorkCtrl::Sent::Taken) return;

    // Nothing is kept or sent, and no price taken: the dialog stays open for the next press.
    Global::closeLoading();
    Global::Toast(Word::Common[sent == NetWorkCtrl::Sent::TooLong ? "OrderTooLong" : "OrderNotKept"]);
}

void RedeemPanelView::hearSettled(const Json& body, PendingOrder::Settled settled) {
    Global::closeLoading();
    switch (settled) {
        case PendingOrder::Settled::Placed: return updateInfo(member(member(body, "data"), "order"));
        // Nothing was placed, so there is no price to take, and the player may order again.
        case PendingOrder::Settled::Refused:
            if (!redeem::showsError(body)) closeDialog();
            return;
        // The dialog waits on for the answer to the order's next sending.
        case PendingOrder::Settled::Unusable: return Global::Toast(Word::Common["OrderUnusable"]);
        case PendingOrder::Settled::AlreadySettled: return;
    }
}

void RedeemPanelView::updateInfo(const Json& order) {
    // However odd the rest of the order is, the dialog must not stay open for a second one. In a later scene the
    // dialog that placed it is gone, and what is shown is that scene's.
    engine::guarded([&] { Global::HeadCtr->OpenRedeemSuccessView(order); });
    if (const auto list = CashListPanelView::instance; list && list->isOpen()) list->setData();
    closeDialog();
}

void RedeemPanelView::closeDialog() {
    if (instance && !instance->isClosing()) instance->CloseView();
}

void RedeemPanelView::setBtnClick() { Global::HeadCtr->OpenUserInputView(1, "other"); }
void RedeemPanelView::showTremsView() { Global::HeadCtr->OpentermsPanel(); }

void RedeemPanelView::refreshName(const std::string& name) {
    UtilsLog::log("刷新名字++++" + name);
    m_TxtID->setText(name);
}

void RedeemSuccessPanel::setData(const Json& order) {
    object().resetRotation();
    stopAllRoutines();
    dayText->setText("");
    timeText->setText("");

    const int status = toInt(member(order, "status"));
    if (status == 1 || status == 2) {
        const int seconds = toInt(member(order, status == 1 ? "time1" : "time2")), days = seconds / secondsPerDay;
        if (status == 1) {
            for (int time : {seconds, toInt(member(order, "tag1")), Utils::currentSecond()}) {
                UtilsLog::log(fmt::format("时间戳：{}", time));
            }
            timeText->setText(fmt::format("{}:00:00", days * 24));
        }
        startRoutine(TimeDown(seconds, timeText));
        dayText->setText(Word::fomatWord(Word::AllViewKey["RewardDay"], std::to_string(std::max(days, 1))));
    }
    numberText->setText(redeem::amountText(order));
    headImage->sprite = redeem::picture(Config::gift_big, member(order, "type"));
    iconImage->sprite = redeem::picture(Config::game_coin, member(order, "type"));
}

engine::Routine RedeemSuccessPanel::TimeDown(double seconds, engine::Ref<engine::Text> text) {
    co_await engine::seconds(1);
    auto countdown = CashListPanelView::TimeDown(seconds - 1, text);
    co_await countdown;
}
