#include "data/redeem/pending_order.h"

#include "core/notification_center.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/other_data.h"
#include "data/redeem/redeem.h"
#include "data/redeem/redeem_dialogs.h"
#include "data/redeem/task_list.h"
#include "engine/platform/preferences.h"

namespace {

constexpr const char* orderMessage = "C2S_202202_duihuan";
constexpr const char* orderAnswer = "S2C_202202_duihuan";
constexpr const char* loginAnswer = "S2C_reg_login";

}  // namespace

PendingOrder& PendingOrder::Instance() {
    static PendingOrder instance;
    return instance;
}

Handlers<PendingOrder> PendingOrder::handlers() {
    return {{orderAnswer, &PendingOrder::S2C_202202_duihuan}, {loginAnswer, &PendingOrder::S2C_reg_login}};
}

void PendingOrder::checkOrder(const Json& message) {
    KeptMessages::checkKept(message, orderMessage);
    const Json& data = message["data"];
    const auto has = [&](const char* name, bool (Json::*isKind)() const noexcept) {
        if (!data.contains(name) || !(data[name].*isKind)()) throw std::invalid_argument("it is no order of a card");
    };
    for (const char* text : {"currency", "account"}) has(text, &Json::is_string);
    for (const char* whole : {"id", "type"}) has(whole, &Json::is_number_integer);
    has("balance", &Json::is_number);
}

void PendingOrder::restore() {
    PendingOrder& self = Instance();
    Notificationcenter::getInstance().addObjToList(&self, orderAnswer, orderAnswer);
    Notificationcenter::getInstance().addObjToList(&self, loginAnswer, loginAnswer);
    self.orders_.restore();
}

void PendingOrder::keep(const std::string& number, const std::string& text) {
    Instance().orders_.keep(number, text);
    Instance().shownByDialog_ = number;
}

bool PendingOrder::isWaiting() { return Instance().orders_.holdsFor(OtherData::getUid()); }

void PendingOrder::S2C_202202_duihuan(const Json& body) {
    const std::string number = values::toText(values::member(body, "seq"));
    const Json& order = values::member(values::member(body, "data"), "order");
    const bool isPlaced = values::member(body, "err").is_null() && order.is_object();
    {
        const engine::preferences::OneWrite forgetAndPay;
        if (!orders_.forgetAnswered(number)) return;
        if (isPlaced) {
            UtilsLog::log("这个是兑换成功了");
            redeem::payFor(order);
        }
    }

    if (shownByDialog_ == number) {
        shownByDialog_.reset();
        return RedeemPanelView::S2C_202202_duihuan(body);
    }
    if (redeem::showsError(body) || !isPlaced) return;
    if (const auto list = CashListPanelView::instance; list && list->isOpen()) list->setData();
}
