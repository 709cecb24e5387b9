#include "data/redeem/pending_order.h"

#include <utility>

#include "core/notification_center.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/other_data.h"
#include "data/redeem/redeem.h"
#include "data/redeem/task_list.h"
#include "engine/platform/preferences.h"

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

bool PendingOrder::forgetTheDialogs() {
    PendingOrder& self = Instance();
    if (!self.dialogWaitsFor_ || !self.orders_.forgetAnswered(*self.dialogWaitsFor_)) return false;
    self.dialogWaitsFor_.reset();
    return true;
}

bool PendingOrder::isWaiting() { return Instance().orders_.holdsFor(OtherData::getUid()); }

void PendingOrder::S2C_202202_duihuan(const Json& body) {
    const std::string number = values::toText(values::member(body, "seq"));
    if (isTheDialogs(number)) return;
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

    if (redeem::showsError(body) || !isPlaced) return;
    if (const auto list = CashListPanelView::instance; list && list->isOpen()) list->setData();
}
