#include "data/redeem/pending_order.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/local_save.h"
#include "core/notification_center.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/redeem/redeem.h"
#include "data/redeem/task_list.h"
#include "engine/platform/log.h"
#include "net/network_ctrl.h"

namespace {

constexpr const char* storedKey = "pendingOrder";
constexpr const char* orderAnswer = "S2C_202202_duihuan";

}  // namespace

PendingOrder& PendingOrder::Instance() {
    static PendingOrder instance;
    return instance;
}

Handlers<PendingOrder> PendingOrder::handlers() { return {{orderAnswer, &PendingOrder::S2C_202202_duihuan}}; }

void PendingOrder::restore() {
    PendingOrder& self = Instance();
    Notificationcenter::getInstance().addObjToList(&self, orderAnswer, orderAnswer);
    const std::string text = LocalSave::get().getItem(storedKey);
    if (text.empty()) return;
    try {
        const Json message = codec::parseJson(text);
        const std::string number = values::toText(message.at("seq"));
        const int seq = values::toInt(number);
        if (message.at("type") != "C2S_202202_duihuan" || seq <= 0) throw std::invalid_argument("no order");

        NetWorkCtrl& connection = NetWorkCtrl::Instance();
        connection.msgBuffer[number] = text;
        // Later messages are numbered above it, so that none can take its place.
        connection.seq = std::max(connection.seq, seq);
        self.number_ = number;
        self.isFromEarlierRun_ = true;
        UtilsLog::log("An order of the last run awaits its answer: " + number);
    } catch (const std::exception& error) {
        engine::log::warning(fmt::format("The kept order cannot be read and is left out: {}", error.what()));
        LocalSave::get().removeItem(storedKey);
    }
}

void PendingOrder::keep(const std::string& number) {
    const auto& kept = NetWorkCtrl::Instance().msgBuffer;
    const auto message = kept.find(number);
    if (message == kept.end()) return;
    LocalSave::get().setItem(storedKey, message->second);
    Instance().number_ = number;
    Instance().isFromEarlierRun_ = false;
}

bool PendingOrder::isWaiting() { return Instance().number_.has_value(); }

void PendingOrder::S2C_202202_duihuan(const Json& body) {
    if (!number_ || *number_ != values::toText(values::member(body, "seq"))) return;
    const bool isFromEarlierRun = isFromEarlierRun_;
    forget();
    if (!isFromEarlierRun || redeem::showsError(body)) return;

    const Json& order = values::member(values::member(body, "data"), "order");
    if (!order.is_object()) return;
    UtilsLog::log("这个是兑换成功了");
    redeem::payFor(order);
    if (const auto list = CashListPanelView::instance; list && list->isOpen()) list->setData();
}

void PendingOrder::forget() {
    number_.reset();
    isFromEarlierRun_ = false;
    LocalSave::get().removeItem(storedKey);
}
