#include "net/network_ctrl.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <fmt/chrono.h>

#include "core/basic.h"
#include "core/local_save.h"
#include "core/notification_center.h"
#include "core/numbers.h"
#include "core/string_utility.h"
#include "core/utils.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/other_data.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "native/andrio.h"
#include "net/login_answer.h"
#include "net/network_socket.h"
#include "net/protocol_code.h"
#include "net/server_logic.h"

namespace {

using values::member;

constexpr int reconnectMillis = 5000;
/// How long an upload waits before the disk is tried again, when another program holds it.
constexpr int diskMillis = 1000;
constexpr int dropsBeforePrompt = 20;
constexpr int defaultPauseSeconds = 3600;

bool isLogin(const Json& message) { return member(message, "type") == "C2S_reg_login"; }
bool isUpload(const Json& message) { return member(message, "type") == "C2S_preference"; }

/// The server took nothing of the message, for a while that passes, and asks for it again. An "err" alone is a refusal,
/// which ends the message.
bool asksForItAgain(const Json& body) { return member(body, "retry") == true && !LoginAnswer::isOne(body); }

Json connectionSettings() {
    Json settings = Andrio::getVerInfo();
    if (!settings.contains("host")) {
        settings.emplace("host", Basic::server);
        settings.emplace("appKey", Basic::appKey);
        settings.emplace("appSecret", Basic::appSecret);
        settings.emplace("deviceID", NetWorkCtrl::deviceTag());
        settings.emplace("pg", Basic::pg);
    }
    settings["random"] = "";
    return settings;
}

void reconnectAfter(int millis, const char* tag) {
    const auto reconnect = [](const DelayedProcess<>::Result& result) {
        if (!result.succeededOrLog()) return;
        const std::tm now = Utils::GetDateTime(engine::clock::unixMillis() / 1000);
        UtilsLog::log(fmt::format("{:%Y-%m-%d %H:%M:%S}:延时执行{}", now, result.request));
        // An earlier drop's reconnect may have logged in by now, and that connection needs its heartbeat.
        if (!NetWorkCtrl::isNetValid()) NetWorkSocket::Instance().clearAllTime();
        NetWorkCtrl::ConnectServer(true);
    };
    DelayedProcess<>().SetTimeout(millis, reconnect, {.request = tag});
}

void promptToReconnect() { Notificationcenter::getInstance().onNotification(EventID::SHOW_REBINDING); }

int orderedSeconds(const Json& params) try {
    return numbers::parseInt(StringUtility::ParseStr(values::toText(params.at(0)), '@', 1));
} catch (const std::exception&) {
    return defaultPauseSeconds;
}

}  // namespace

NetWorkCtrl& NetWorkCtrl::Instance() {
    static NetWorkCtrl instance;
    return instance;
}

void NetWorkCtrl::ConnectServer(bool isDrop) {
    NetWorkCtrl& self = Instance();
    if (self.firstConnect) Andrio::UmengOnEvemt("ALL_Server_start", isDrop ? "0" : "1");
    ServerLogic::Instance().removeCommonListenser();
    // A number of an earlier run may be answered from the server's receipts, so none is given out again.
    if (self.seq < ProtocolCode::lowestSeq) self.seq = std::max(ProtocolCode::randomSeq(), self.highestKept_);
    self.os = Utils::getPlatformName();
    self.parm = connectionSettings();
    NetWorkSocket::Instance().init(self.parm);
    ServerLogic::Instance().addCommonListenser();
}

NetWorkCtrl::Sent NetWorkCtrl::SendWebSocketRequest(Json& message, const Keeper& keepFirst) {
    NetWorkCtrl& self = Instance();
    // A count that gets there by itself starts again where every message is long answered.
    if (self.seq >= ProtocolCode::highestSeq) self.seq = ProtocolCode::randomSeq();
    const std::string number = std::to_string(++self.seq);
    message["seq"] = number;
    Json& data = message["data"];
    data["pg"] = self.parm.is_null() ? Json(Basic::pg) : member(self.parm, "pg");
    data["os"] = self.os;
    if (isLogin(message)) {
        std::erase_if(self.msgBuffer, [](const auto& kept) { return isLogin(Json::parse(kept.second)); });
    } else {
        data["uid"] = OtherData::getUid();
    }

    // Kept, it would wait for its answer for ever, and hold back the messages after it; an upload's sender may tell
    // the player that the server's copy falls behind.
    if ((keepFirst || isUpload(message)) && !NetWorkSocket::Instance().carries(message)) {
        UtilsLog::logError(fmt::format("{} is dropped: it is too long for a frame", values::toText(message["type"])));
        return Sent::TooLong;
    }
    if (keepFirst) return keepFirst(number, codec::dumpJson(message)) ? Sent::Taken : Sent::NotKept;
    self.msgBuffer[number] = codec::dumpJson(message);
    if (isLogin(message) || isNetValid()) self.transmit(message);
    return Sent::Taken;
}

void NetWorkCtrl::sendKept(const std::string& number, const std::string& text) {
    NetWorkCtrl& self = Instance();
    keepNumbersAbove(numbers::parseInt(number));
    self.msgBuffer[number] = text;
    const Json message = Json::parse(text);
    if (isNetValid() && self.isForTheLogin(message)) self.transmit(message);
}

bool NetWorkCtrl::isForTheLogin(const Json& message) const {
    const std::string player = values::toText(member(member(message, "data"), "uid"));
    return player.empty() || player == loggedInAs_;
}

std::string NetWorkCtrl::loggedInPlayer() { return isNetValid() ? Instance().loggedInAs_ : ""; }

void NetWorkCtrl::keepNumbersAbove(int number) {
    NetWorkCtrl& self = Instance();
    self.highestKept_ = std::max(self.highestKept_, number);
    if (self.seq >= ProtocolCode::lowestSeq) self.seq = std::max(self.seq, number);
}

void NetWorkCtrl::transmit(const Json& message) {
    if (isUpload(message) && !hasSeenServerRecords_) return;
    if (isUpload(message) && !engine::preferences::isSaved()) return sendUploadsOnceSaved();
    try {
        NetWorkSocket::Instance().request(message, isLogin(message));
    } catch (const std::invalid_argument& error) {
        UtilsLog::logError(fmt::format("{} is dropped: {}", values::toText(member(message, "type")), error.what()));
        msgBuffer.erase(values::toText(member(message, "seq")));
    }
}

void NetWorkCtrl::SendTextWebSocketRequest(const std::string& text, bool) {
    NetWorkSocket::Instance().requestText(text);
}

bool NetWorkCtrl::isNetValid() { return NetWorkSocket::Instance().getSocketLoginSucc(); }

bool NetWorkCtrl::usesLocalServer() { return member(Instance().parm, "localServer") == true; }

std::string NetWorkCtrl::deviceTag() { return Basic::GAME_NAME + "browser-test-ID"; }

void NetWorkCtrl::onDropLine() {
    NetWorkSocket::Instance().disposeSocket();
    if (Instance().reConnetCount >= dropsBeforePrompt) promptToReconnect();
    UtilsLog::log("这个是close监听");
    ++Instance().reConnetCount;
    reconnectAfter(reconnectMillis, "NetWorkCtrl");
}

void NetWorkCtrl::offline(float secondTime) {
    promptToReconnect();
    NetWorkSocket::Instance().outAction();
    // A timer would take a negative wait for "never".
    const double millis = std::clamp<double>(secondTime * 1000.0, 0, std::numeric_limits<int>::max());
    // The pause has stopped the heartbeat already, so its wait only reconnects.
    const auto reconnect = [](const DelayedProcess<>::Result& result) {
        if (result.succeededOrLog()) ConnectServer(true);
    };
    DelayedProcess<>().SetTimeout(numbers::roundToInt(millis), reconnect, {.request = "AdCtrl"});
}

void NetWorkCtrl::onOffline(const Json& params) { offline(float(orderedSeconds(params))); }

void NetWorkCtrl::onMessage(const Json& body) {
    if (!body.contains("seq")) return;
    NetWorkCtrl& self = Instance();
    const std::string number = values::toText(body["seq"]);
    if (asksForItAgain(body)) return self.sendAgainLater(number);
    self.forgetAnswered(number, member(body, "err").is_null());
    if (LoginAnswer::isOne(body)) {
        if (isNetValid()) {
            self.loggedInAs_ = playerOf(body);
            onLoadingSucc(number);
        }
        self.firstConnect = false;
    }
    Notificationcenter::getInstance().onNotification(values::toText(member(body, "type")), {body});
}

/// An upload that the server took also ends the older ones whose answers were lost: sent again, they would undo it.
void NetWorkCtrl::forgetAnswered(const std::string& number, bool succeeded) {
    const auto answered = msgBuffer.extract(number);
    if (!answered || !succeeded || msgBuffer.lower_bound(number) == msgBuffer.begin()) return;
    const Json message = Json::parse(answered.mapped());
    if (!isUpload(message)) return;
    for (auto kept = msgBuffer.begin(), end = msgBuffer.lower_bound(number); kept != end;) {
        const Json older = Json::parse(kept->second);
        const bool isSuperseded = isUpload(older) && older["data"]["key"] == message["data"]["key"];
        kept = isSuperseded ? msgBuffer.erase(kept) : std::next(kept);
    }
}

/// Kept messages go again after a login, so the game logs in again after the pause of a drop. Nobody hears of the
/// answer: to those who wait for one, the message is still on its way.
void NetWorkCtrl::sendAgainLater(const std::string& number) {
    if (!msgBuffer.contains(number)) return;
    UtilsLog::log(fmt::format("The server asks for message {} again, after the next login", number));
    if (isNetValid()) onDropLine();
}

/// The server hears of the records only as the device holds them on disk. After a kill before they reach it, the device
/// goes back to what the disk holds, the price of an order unpaid among it, and a server that had heard of the payment
/// would give it back with its records, to be taken a second time.
void NetWorkCtrl::sendUploadsOnceSaved() {
    if (std::exchange(isAwaitingDisk_, true)) return;
    const auto tryAgain = [](const DelayedProcess<>::Result& result) {
        NetWorkCtrl& self = Instance();
        self.isAwaitingDisk_ = false;
        if (!result.succeededOrLog()) return;
        if (!engine::preferences::catchUp()) return self.sendUploadsOnceSaved();
        // Otherwise the next login sends them.
        if (!isNetValid()) return;
        const auto kept = self.msgBuffer;
        for (const auto& [number, text] : kept) {
            const Json message = Json::parse(text);
            if (isUpload(message) && self.isForTheLogin(message)) self.transmit(message);
        }
    };
    DelayedProcess<>().SetTimeout(diskMillis, tryAgain, {.request = "uploads"});
}

void NetWorkCtrl::onLoadingSucc(const std::string& loginSeq) {
    NetWorkCtrl& self = Instance();
    const auto kept = self.msgBuffer;
    for (const auto& [number, text] : kept) {
        const Json message = Json::parse(text);
        if (number != loginSeq && !isLogin(message) && self.isForTheLogin(message)) self.transmit(message);
    }
}

std::string NetWorkCtrl::playerOf(const Json& loginAnswer) {
    const std::string named = LoginAnswer::read(loginAnswer).uid;
    return named.empty() ? OtherData::getUid() : named;
}

void NetWorkCtrl::resetReConnetCount() { Instance().reConnetCount = 0; }

void NetWorkCtrl::reportLoginTrouble(const std::string& cause) {
    NetWorkCtrl& self = Instance();
    self.loginTrouble_ = cause;
    if (!self.toldTroubles_.insert(cause).second) return;
    // The local server has no address of its own that a player could look up.
    const std::string where = usesLocalServer() ? "the local server" : values::toText(member(self.parm, "host"));
    engine::log::notice(fmt::format("Cannot log in at {}: {}. The game keeps trying every {} seconds.", where, cause,
                                    reconnectMillis / 1000));
}

void NetWorkCtrl::clearLoginTrouble() {
    Instance().loginTrouble_.clear();
    Instance().toldTroubles_.clear();
}

bool NetWorkCtrl::keepsAnUpload() const {
    return std::ranges::any_of(msgBuffer, [](const auto& kept) { return isUpload(Json::parse(kept.second)); });
}

void NetWorkCtrl::onServerRecordsTaken() {
    NetWorkCtrl& self = Instance();
    if (std::exchange(self.hasSeenServerRecords_, true)) return;
    std::erase_if(self.msgBuffer, [](const auto& kept) { return isUpload(Json::parse(kept.second)); });
}

std::string NetWorkCtrl::PubComDecode(std::string_view text) { return takeDecoded(codec::decodeNativeText(text)); }
