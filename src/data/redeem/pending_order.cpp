#include "data/redeem/pending_order.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/local_save.h"
#include "core/notification_center.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/other_data.h"
#include "data/redeem/redeem.h"
#include "data/redeem/redeem_dialogs.h"
#include "data/redeem/task_list.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "net/login_answer.h"
#include "net/protocol_code.h"

namespace {

constexpr const char* storedKey = "pendingOrder";
constexpr const char* orderAnswer = "S2C_202202_duihuan";
constexpr const char* loginAnswer = "S2C_reg_login";

/// Far more than an order of the game takes, with its account name of at most 254 characters, and far less than a
/// frame holds.
constexpr std::size_t longestOrder = 2048;

/// The uid of a kept order that the game could have sent. Raises for anything else.
std::string checkedOrder(const Json& message) {
    const auto require = [](bool condition, const char* otherwise) {
        if (!condition) throw std::invalid_argument(otherwise);
    };
    require(message.is_object() && message.value("type", Json()) == "C2S_202202_duihuan", "it is no order");
    const Json& seq = values::member(message, "seq");
    require(seq.is_string() && !seq.get_ref<const std::string&>().empty() &&
                seq.get_ref<const std::string&>().size() <= 10 &&
                std::ranges::all_of(seq.get_ref<const std::string&>(), ::isdigit),
            "its number is no decimal text");
    const long long number = std::stoll(seq.get<std::string>());
    require(number >= ProtocolCode::lowestSeq && number < ProtocolCode::highestSeq, "its number is out of range");
    const Json& data = values::member(message, "data");
    require(data.is_object(), "it has no data");
    for (const char* text : {"currency", "account", "pg", "os", "uid"}) {
        require(values::member(data, text).is_string(), "a text of its data is missing");
    }
    for (const char* whole : {"id", "type"}) require(values::member(data, whole).is_number_integer(), "no card");
    require(values::member(data, "balance").is_number(), "it has no balance");
    return data["uid"].get<std::string>();
}

/// An old game kept a single order as it was; now a list may hold several.
Json storedOrders(const std::string& text) {
    const Json stored = codec::parseJson(text);
    return stored.is_array() ? stored : Json::array({stored});
}

}  // namespace

PendingOrder& PendingOrder::Instance() {
    static PendingOrder instance;
    return instance;
}

Handlers<PendingOrder> PendingOrder::handlers() {
    return {{orderAnswer, &PendingOrder::S2C_202202_duihuan}, {loginAnswer, &PendingOrder::S2C_reg_login}};
}

void PendingOrder::restore() {
    PendingOrder& self = Instance();
    Notificationcenter::getInstance().addObjToList(&self, orderAnswer, orderAnswer);
    Notificationcenter::getInstance().addObjToList(&self, loginAnswer, loginAnswer);
    const std::string text = LocalSave::get().getItem(storedKey);
    if (text.empty()) return;

    std::size_t left = 0;
    try {
        const Json orders = storedOrders(text);
        left = orders.size();
        for (const Json& order : orders) {
            try {
                std::string orderText = codec::dumpJson(order);
                if (orderText.size() > longestOrder) throw std::invalid_argument("it is too long to be sent");
                std::string uid = checkedOrder(order);
                const std::string number = order["seq"];
                NetWorkCtrl::keepNumbersAbove(std::stoi(number));
                self.kept_[number] = {std::move(uid), std::move(orderText)};
                UtilsLog::log("An order of the last run awaits its answer: " + number);
                --left;
            } catch (const std::exception& damage) {
                engine::log::warning(fmt::format("A kept order is forgotten, as {}", damage.what()));
            }
        }
    } catch (const std::exception& error) {
        engine::log::warning(fmt::format("The kept orders cannot be read and are forgotten: {}", error.what()));
    }
    if (left > 0 || self.kept_.empty()) self.store();
}

void PendingOrder::keep(const std::string& number, const std::string& text) {
    PendingOrder& self = Instance();
    self.kept_[number] = {values::toText(values::member(codec::parseJson(text)["data"], "uid")), text, true};
    self.shownByDialog_ = number;
    self.store();
}

bool PendingOrder::isWaiting() {
    const std::string player = OtherData::getUid();
    return std::ranges::any_of(Instance().kept_, [&](const auto& kept) { return kept.second.uid == player; });
}

void PendingOrder::S2C_reg_login(const Json& body) {
    const LoginAnswer answer = LoginAnswer::read(body);
    if (answer.verdict != LoginAnswer::Verdict::Accepted) return;
    const std::string player = answer.uid.empty() ? OtherData::getUid() : answer.uid;
    for (auto& [number, kept] : kept_) {
        // Sent on another player's session, it would be refused, and its own player would never pay for it.
        if (kept.isWithConnection || (!kept.uid.empty() && kept.uid != player)) continue;
        kept.isWithConnection = true;
        NetWorkCtrl::sendKept(number, kept.text);
    }
}

void PendingOrder::S2C_202202_duihuan(const Json& body) {
    const std::string number = values::toText(values::member(body, "seq"));
    if (!kept_.contains(number)) return;
    const Json& order = values::member(values::member(body, "data"), "order");
    const bool isPlaced = values::member(body, "err").is_null() && order.is_object();
    {
        const engine::preferences::OneWrite forgetAndPay;
        kept_.erase(number);
        store();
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

void PendingOrder::store() const {
    if (kept_.empty()) return LocalSave::get().removeItem(storedKey);
    if (kept_.size() == 1) return LocalSave::get().setItem(storedKey, kept_.begin()->second.text);
    Json orders = Json::array();
    for (const auto& [number, kept] : kept_) orders.push_back(codec::parseJson(kept.text));
    LocalSave::get().setItem(storedKey, codec::dumpJson(orders));
}
