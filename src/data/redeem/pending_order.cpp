#include "data/redeem/pending_order.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/global.h"
#include "core/local_save.h"
#include "core/notification_center.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/local_data.h"
#include "data/other_data.h"
#include "data/redeem/redeem.h"
#include "data/redeem/redeem_dialogs.h"
#include "data/redeem/task_list.h"
#include "data/redeem_award.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "locale/word.h"
#include "net/login_answer.h"

namespace {

constexpr const char* orderMessage = "C2S_202202_duihuan";
constexpr const char* orderAnswer = "S2C_202202_duihuan";
constexpr const char* loginAnswer = "S2C_reg_login";
/// On the device only, beside the kept orders.
constexpr const char* heldKey = "pendingOrderHeld";
/// The member of what is kept beside an order, on the device only, that holds a copy of what its keeping held.
constexpr const char* heldMember = "held";

/// What the keeping of an order held, as stored: {"currency", "price"}, with a price that a balance can give back.
Json readHold(const std::string& number, const Json& stored) {
    const std::string currency = values::toText(values::member(stored, "currency"));
    const Json& price = values::member(stored, "price");
    if (!redeem::takesAPrice(currency) || !price.is_number_integer() || price.get<std::int64_t>() <= 0 ||
        price.get<std::int64_t>() > std::numeric_limits<int>::max()) {
        throw std::invalid_argument(fmt::format("the price held for {} is damaged", number));
    }
    return {{"currency", currency}, {"price", price}};
}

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
    KeptMessages::checkData(message, {"currency", "account"}, &Json::is_string);
    KeptMessages::checkData(message, {"id", "type"}, &Json::is_number_integer);
    KeptMessages::checkData(message, {"balance"}, &Json::is_number);
}

void PendingOrder::restore() {
    PendingOrder& self = Instance();
    Notificationcenter::getInstance().addObjToList(&self, orderAnswer, orderAnswer);
    self.orders_.restore();
    self.readHeld();
    // After the kept orders, so that it hears what their login forgot.
    Notificationcenter::getInstance().addObjToList(&self, loginAnswer, loginAnswer);
    self.giveBackWhatNoOrderHolds();
}

NetWorkCtrl::Keeper PendingOrder::keeperFor(const std::string& currency, int price) {
    return [currency, price](const std::string& number, const std::string& text) {
        return Instance().keep(number, text, currency, price);
    };
}

bool PendingOrder::keep(const std::string& number, const std::string& text, const std::string& currency, int price) {
    // Before it can go out, so that its answer finds it the dialog's.
    dialogWaitsFor_ = number;
    const bool holds = redeem::takesAPrice(currency) && price > 0;
    const Json balances = RedeemAward::Info, held = held_, hold = {{"currency", currency}, {"price", price}};
    const auto putBack = [&] {
        dialogWaitsFor_.reset();
        if (!holds) return;
        RedeemAward::Info = balances;
        held_ = held;
        writeHeld();
        LocalData::Instance().saveDataToLocal();
    };
    const auto holdThePrice = [&] {
        if (!holds) return;
        held_[number] = hold;
        writeHeld();
        redeem::takePrice(currency, price);
    };
    bool isKept = false;
    try {
        isKept = orders_.keep(number, text, holdThePrice, holds ? Json{{heldMember, hold}} : Json());
    } catch (...) {
        putBack();
        throw;
    }
    if (!isKept) {
        putBack();
        return false;
    }
    // Held on disk: what shows the balance, or sends it, can no longer undo that.
    if (holds) engine::guarded([&] { redeem::tellOfPrice(currency); });
    return true;
}

bool PendingOrder::isDialogWaiting() { return Instance().dialogWaitsFor_.has_value(); }

PendingOrder::Settled PendingOrder::settle(const Json& body) {
    const std::string number = values::toText(values::member(body, "seq"));
    const std::string* kept = orders_.find(number);
    if (!kept) return Settled::AlreadySettled;
    const std::string text = *kept;
    const Json& order = values::member(values::member(body, "data"), "order");
    const bool isPlaced = values::member(body, "err").is_null() && order.is_object();
    if (isPlaced) UtilsLog::log("这个是兑换成功了");

    const Json ordered = Json::parse(text)["data"];
    const std::string currency = values::toText(ordered["currency"]);
    int price = 0;
    if (isPlaced) {
        try {
            price = redeem::priceOf(order, ordered);
        } catch (const std::invalid_argument& why) {
            UtilsLog::logError(
                fmt::format("The answer to order {} cannot be taken: {}. The order stays kept.", number, why.what()));
            orders_.sendAgainAfterLogin(number, text, besideOf(number));
            return Settled::Unusable;
        }
    }
    // What the keeping held is the price that it settles against; an order of the last version held nothing.
    const Json& held = values::member(held_, number);
    const int heldPrice = held.is_null() ? 0 : values::toInt(held["price"]);
    const int taken = price - heldPrice;

    {
        const engine::preferences::OneWrite forgetAndPay;
        const Json balances = RedeemAward::Info, holds = held_;
        if (!orders_.forgetAnswered(number)) return Settled::AlreadySettled;
        try {
            if (held_.erase(number) > 0) writeHeld();
            if (taken != 0) redeem::takePrice(currency, taken);
        } catch (...) {
            // The write takes nothing to disk, so nothing stays changed in memory either.
            RedeemAward::Info = balances;
            held_ = holds;
            orders_.sendAgainAfterLogin(number, text, besideOf(number));
            throw;
        }
    }
    if (dialogWaitsFor_ == number) dialogWaitsFor_.reset();
    // Paid on disk: what shows the balance, or sends it, can no longer undo that.
    if (taken != 0) engine::guarded([&] { redeem::tellOfPrice(currency); });
    return isPlaced ? Settled::Placed : Settled::Refused;
}

bool PendingOrder::isWaiting() { return Instance().orders_.holdsFor(OtherData::getUid()); }

void PendingOrder::S2C_202202_duihuan(const Json& body) {
    const bool isTheDialogs = dialogWaitsFor_ == values::toText(values::member(body, "seq"));
    const Settled settled = settle(body);
    if (isTheDialogs) return RedeemPanelView::hearSettled(body, settled);
    switch (settled) {
        case Settled::Placed:
            if (const auto list = CashListPanelView::instance; list && list->isOpen()) list->setData();
            return;
        case Settled::Refused: redeem::showsError(body); return;
        case Settled::Unusable: Global::Toast(Word::Common["OrderUnusable"]); return;
        case Settled::AlreadySettled: return;
    }
}

void PendingOrder::S2C_reg_login(const Json& body) {
    if (LoginAnswer::read(body).verdict == LoginAnswer::Verdict::Accepted) giveBackWhatNoOrderHolds();
}

void PendingOrder::giveBackWhatNoOrderHolds() {
    Json given = Json::object();
    for (const auto& [number, held] : held_.items()) {
        if (orders_.find(number)) continue;
        const std::string currency = values::toText(held["currency"]);
        given[currency] = values::toInt(values::member(given, currency)) + values::toInt(held["price"]);
    }
    if (given.empty()) return;
    {
        const engine::preferences::OneWrite giveBack;
        for (auto held = held_.begin(); held != held_.end();) {
            held = orders_.find(held.key()) ? std::next(held) : held_.erase(held);
        }
        writeHeld();
        for (const auto& [currency, price] : given.items()) redeem::takePrice(currency, -price.get<int>());
    }
    for (const auto& [currency, price] : given.items()) {
        UtilsLog::log(fmt::format("What a forgotten order held is given back: {} in {}", price.get<int>(), currency));
        engine::guarded([&] { redeem::tellOfPrice(currency); });
    }
}

/// Each kept order also keeps a copy of what it held, so that a record of the holds that cannot be read costs no order
/// its hold: what the orders themselves tell fills in what the record lacks. An order of a version that held nothing
/// tells nothing, and pays its whole price.
void PendingOrder::readHeld() {
    held_ = Json::object();
    const std::string text = LocalSave::get().getItem(heldKey);
    bool isWhole = true;
    try {
        const Json stored = text.empty() ? Json::object() : codec::parseJson(text);
        if (!stored.is_object()) throw std::invalid_argument("it is no record");
        for (const auto& [number, held] : stored.items()) held_[number] = readHold(number, held);
    } catch (const std::exception& damage) {
        held_ = Json::object();
        isWhole = false;
        engine::log::warning(fmt::format("\"{}\" cannot be read: {}. What each kept order held is taken from the order",
                                         heldKey, damage.what()));
    }
    for (const auto& [number, beside] : orders_.besides()) {
        if (held_.contains(number)) continue;
        try {
            held_[number] = readHold(number, values::member(beside, heldMember));
            isWhole = false;
        } catch (const std::invalid_argument& damage) {
            engine::log::warning(fmt::format("What order {} kept beside it cannot be read: {}", number, damage.what()));
        }
    }
    if (!isWhole) writeHeld();
}

Json PendingOrder::besideOf(const std::string& number) const {
    const Json& held = values::member(held_, number);
    return held.is_null() ? Json() : Json{{heldMember, held}};
}

void PendingOrder::writeHeld() {
    if (held_.empty()) {
        if (PrefManager::HasKey(heldKey)) LocalSave::get().removeItem(heldKey);
    } else {
        LocalSave::get().setItem(heldKey, codec::dumpJson(held_));
    }
}
