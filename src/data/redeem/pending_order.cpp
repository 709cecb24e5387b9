#include "data/redeem/pending_order.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/global.h"
#include "core/notification_center.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/other_data.h"
#include "data/redeem/redeem.h"
#include "data/redeem/task_list.h"
#include "data/redeem_award.h"
#include "engine/platform/preferences.h"
#include "locale/word.h"

namespace {

constexpr const char* orderMessage = "C2S_202202_duihuan";
constexpr const char* orderAnswer = "S2C_202202_duihuan";

}  // namespace

PendingOrder& PendingOrder::Instance() {
    static PendingOrder instance;
    return instance;
}

Handlers<PendingOrder> PendingOrder::handlers() { return {{orderAnswer, &PendingOrder::S2C_202202_duihuan}}; }

void PendingOrder::checkOrder(const Json& message) {
    KeptMessages::checkKept(message, orderMessage);
    KeptMessages::checkData(message, {"currency", "account"}, &Json::is_string);
    KeptMessages::checkData(message, {"id", "type"}, &Json::is_number_integer);
    KeptMessages::checkData(message, {"balance"}, &Json::is_number);
}

void PendingOrder::restore() {
    PendingOrder& self = Instance();
    Notificationcenter::getInstance().addObjToList(&self, orderAnswer, orderAnswer);
    self.orders_.restore();
}

bool PendingOrder::keep(const std::string& number, const std::string& text) {
    PendingOrder& self = Instance();
    // Before it can go out, so that its answer finds it the dialog's.
    const auto waitedFor = std::exchange(self.dialogWaitsFor_, number);
    if (self.orders_.keep(number, text)) return true;
    self.dialogWaitsFor_ = waitedFor;
    return false;
}

bool PendingOrder::isTheDialogs(const std::string& number) { return Instance().dialogWaitsFor_ == number; }

PendingOrder::Settled PendingOrder::settle(const Json& body) {
    PendingOrder& self = Instance();
    const std::string number = values::toText(values::member(body, "seq"));
    const std::string* kept = self.orders_.find(number);
    if (!kept) return Settled::NotKept;
    const std::string text = *kept;
    const Json& order = values::member(values::member(body, "data"), "order");
    const bool isPlaced = values::member(body, "err").is_null() && order.is_object();

    const Json ordered = Json::parse(text)["data"];
    const std::string currency = values::toText(ordered["currency"]);
    int price = 0;
    if (isPlaced) {
        try {
            price = redeem::priceOf(order, ordered);
        } catch (const std::invalid_argument& why) {
            UtilsLog::logError(
                fmt::format("The answer to order {} cannot be taken: {}. The order stays kept.", number, why.what()));
            self.orders_.sendAgainAfterLogin(number, text);
            return Settled::Unusable;
        }
    }

    {
        const engine::preferences::OneWrite forgetAndPay;
        const Json balances = RedeemAward::Info;
        if (!self.orders_.forgetAnswered(number)) return Settled::NotKept;
        try {
            if (isPlaced) {
                UtilsLog::log("这个是兑换成功了");
                redeem::takePrice(currency, price);
            }
        } catch (...) {
            // The write takes nothing to disk, so nothing stays changed in memory either.
            RedeemAward::Info = balances;
            self.orders_.sendAgainAfterLogin(number, text);
            throw;
        }
    }
    if (self.dialogWaitsFor_ == number) self.dialogWaitsFor_.reset();
    // Paid on disk: what shows the balance, or sends it, can no longer undo that.
    if (isPlaced) engine::guarded([&] { redeem::tellOfPrice(currency); });
    return isPlaced ? Settled::Placed : Settled::Refused;
}

bool PendingOrder::isWaiting() { return Instance().orders_.holdsFor(OtherData::getUid()); }

void PendingOrder::S2C_202202_duihuan(const Json& body) {
    if (isTheDialogs(values::toText(values::member(body, "seq")))) return;
    switch (settle(body)) {
        case Settled::Placed:
            if (const auto list = CashListPanelView::instance; list && list->isOpen()) list->setData();
            return;
        case Settled::Refused: redeem::showsError(body); return;
        case Settled::Unusable: Global::Toast(Word::Common["OrderUnusable"]); return;
        case Settled::NotKept: return;
    }
}
