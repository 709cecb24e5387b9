#include "net/network_socket.h"

#include <fmt/format.h>

#include "core/basic.h"
#include "core/codec/text_cipher.h"
#include "core/codec/unicode.h"
#include "core/notification_center.h"
#include "core/numbers.h"
#include "core/string_utility.h"
#include "core/utils.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "engine/platform/web_socket.h"
#include "native/andrio.h"
#include "net/login_answer.h"
#include "net/network_ctrl.h"

namespace {

using State = engine::WebSocket::State;
using values::member;

/// Our gateway's answer to a registration with a key that it does not know.
constexpr const char* registrationRefused = "RF";

void post(std::string_view event, std::initializer_list<Json> data = {}) {
    Notificationcenter::getInstance().onNotification(event, data);
}

}  // namespace

NetWorkSocket::NetWorkSocket() = default;
NetWorkSocket::~NetWorkSocket() = default;

NetWorkSocket& NetWorkSocket::Instance() {
    // Never destroyed: the socket must not outlast the libraries under it while the program ends.
    static auto& instance = *new NetWorkSocket;
    return instance;
}

Handlers<NetWorkSocket> NetWorkSocket::handlers() {
    return {
        {"onIOError", &NetWorkSocket::onIOError},   {"eventClose", &NetWorkSocket::eventClose},
        {"onOffline", &NetWorkSocket::onOffline},   {"onHeartbeat", &NetWorkSocket::onHeartbeat},
        {"socketSucc", &NetWorkSocket::socketSucc},
    };
}

void NetWorkSocket::init(const Json& settings) {
    data = settings;
    onAfresh(EventID::EVENT_IO_ERROR, "onIOError");
    onAfresh(EventID::BC_OFFLINE, "onOffline");
    onAfresh(EventID::EVENT_SOCKET_SUCC, "socketSucc");
    onAfresh(EventID::EVENT_CLOSE, "eventClose");
    initScoket(values::toText(member(data, "host")));
}

void NetWorkSocket::initScoket(const std::string& host) {
    UtilsLog::log("进入initScoket");
    if (socket) return;
    hasOpened_ = false;
    isLoginAnswered_ = false;
    socket = std::make_unique<engine::WebSocket>(host, [this](const auto& report) { onReport(report); });
}

void NetWorkSocket::disposeSocket() {
    if (socket) socket->close();
    socket.reset();
    isSocketLoginSucc = false;
    clearAllTime();
}

void NetWorkSocket::outAction() {
    withdrawDropHandlers();
    disposeSocket();
}

bool NetWorkSocket::isOpen() const { return socket && socket->state() == State::Open; }

bool NetWorkSocket::getSocketLoginSucc() const { return isSocketLoginSucc && isOpen(); }

bool NetWorkSocket::netWorkIsOffLine() {
    const bool isConnected = Instance().isOpen();
    UtilsLog::log(isConnected ? "netWorkIsOffLine网络已经连接" : "netWorkIsOffLine网络没有连接");
    return !isConnected;
}

bool NetWorkSocket::isOpenOrDrop() {
    if (isOpen()) return true;
    UtilsLog::log("重新发起socket");
    onIOError();
    return false;
}

void NetWorkSocket::request(const Json& message, bool login) {
    if (!isOpenOrDrop()) return;
    const std::string text = codec::dumpJson(buildEnvelope(message, login));
    const bool hasKey = !Basic::appKey.empty();
    UtilsLog::log("request:  " + (hasKey ? StringUtility::ReplaceAll(text, Basic::appKey, "***") : text));
    send({}, Utils::midata(Utils::DeflateCompress(text), Basic::appSecret), true);
}

bool NetWorkSocket::carries(const Json& message, bool login) {
    // The signature of the last request is kept, and this envelope is never sent.
    const std::string lastCheck = check;
    const std::size_t length = codec::utf16Length(codec::dumpJson(buildEnvelope(message, login)));
    check = lastCheck;
    return length <= Utils::maxRequestLength;
}

void NetWorkSocket::excuteRequest(std::string_view text) { request(codec::parseJson(text), false); }

void NetWorkSocket::requestText(const std::string& text) {
    if (isOpenOrDrop()) send(text, {}, false);
}

void NetWorkSocket::send(const std::string& text, const std::string& bytes, bool isBinaryType) {
    if (!socket) return UtilsLog::log("Task send Socket为空！！！");
    isBinaryType ? socket->sendBinary(bytes) : socket->sendText(text);
}

void NetWorkSocket::openHeart() {
    heartbeat();
    onAfresh(EventID::EVENT_HEARBEAT, "onHeartbeat");
}

void NetWorkSocket::heartbeat() {
    UtilsLog::log("发送心跳:H1");
    requestText("H1");
    delayedProcess.SetTimeout(HEARTBEAT_TIME, [this](const auto& result) {
        if (result.succeededOrLog()) heartbeat();
    });
}

void NetWorkSocket::clearAllTime() { delayedProcess.Cancel(); }

void NetWorkSocket::onReport(const engine::SocketReport& report) {
    using enum engine::SocketReport::Kind;
    switch (report.kind) {
        case Opened: return OnOpen();
        case Text: return OnMessageRecv(report.content);
        case Binary: return OnBinaryRecv(report.content);
        case Closed: tellLoginCut(report); return OnClosed(report.code, report.content);
        case Failed: tellLoginCut(report); return OnError(report.content, report.code, report.statusMessage);
    }
    throw std::runtime_error("Unknown message type");
}

void NetWorkSocket::tellLoginCut(const engine::SocketReport& report) {
    if (!hasOpened_ || isLoginAnswered_) return;
    NetWorkCtrl::reportLoginTrouble(
        report.isTooLong
            ? fmt::format("the answer to the login is longer than the {} MB that the game takes in one frame",
                          engine::SocketChannel::messageLimit >> 20)
            : "the connection was cut before the login was answered");
}

void NetWorkSocket::OnOpen() {
    if (isOpen()) {
        hasOpened_ = true;
        UtilsLog::log("initScoket socket 连接成功");
        post(EventID::EVENT_SOCKET_CONNECT);
    } else {
        const bool isConnecting = socket && socket->state() == State::Connecting;
        engine::log::info(fmt::format("initScoket socket 连接失败: msg={}", isConnecting ? "Connecting" : "Closed"));
        post(EventID::EVENT_IO_ERROR);
    }
}

void NetWorkSocket::OnMessageRecv(const std::string& text) {
    engine::log::info("OnMessageRecv: msg=" + text);
    if (!text.empty()) dispatch(text);
}

void NetWorkSocket::OnBinaryRecv(const std::string& bytes) {
    engine::log::info(fmt::format("OnBinaryRecv: len={}", bytes.size()));
    std::string text;
    const auto read = [&] { text = codec::validUtf8(Utils::InDeflate(Utils::unmidata(bytes, Basic::appSecret))); };
    if (!readOrRefuseLogin(read) || text.empty()) return;
    UtilsLog::log("收到的消息:" + text);
    dispatch(text);
}

void NetWorkSocket::dispatch(const std::string& text) {
    if (text.front() != '{') return dispatchSystemFrame(text);
    Json answer;
    if (readOrRefuseLogin([&] { answer = codec::parseJson(text); })) dispatchAnswer(answer);
}

bool NetWorkSocket::readOrRefuseLogin(const engine::Action& read) {
    if (isSocketLoginSucc) {
        read();
        return true;
    }
    try {
        read();
        return true;
    } catch (const std::exception& fault) {
        refuseLogin(fmt::format("the answer to the login cannot be read ({})", fault.what()));
        return false;
    }
}

void NetWorkSocket::refuseLogin(const std::string& cause) {
    UtilsLog::log("The login failed: " + cause);
    NetWorkCtrl::reportLoginTrouble(cause);
    onIOError();
}

void NetWorkSocket::dispatchSystemFrame(const std::string& text) {
    if (text.find('#') == text.npos) return;
    const std::string name = StringUtility::ParseStr(text, '#', 0);
    UtilsLog::log("socket 系统分发: " + name);
    if (name == EventID::EVENT_HEARBEAT) {
        post(name, {Json::array({text})});
    } else if (name == EventID::BC_OFFLINE) {
        post(name, {Json::array({StringUtility::ParseStr(text, '#', 1)})});
    } else {
        post(name);
    }
    if (name == registrationRefused) {
        refuseLogin("the gateway refused the device (" + StringUtility::ParseStr(text, '#', 1) + ")");
    }
}

void NetWorkSocket::dispatchAnswer(const Json& answer) {
    const std::string status = values::toText(member(answer, "status"));
    UtilsLog::log("返回状态码:" + status);
    if (status != "200") {
        // Kept messages go out only after a login, so until then an answer of any kind is the login's.
        if (!isSocketLoginSucc) refuseLogin(fmt::format("the gateway refused the login (status {})", status));
        return;
    }

    const Json& body = member(answer, "body");
    if (LoginAnswer::isOne(body) && body.contains("seq")) {
        isLoginAnswered_ = true;
        const LoginAnswer login = LoginAnswer::read(body);
        isSocketLoginSucc = login.logsIn();
        if (isSocketLoginSucc) {
            NetWorkCtrl::resetReConnetCount();
            openHeart();
        }
        if (login.verdict != LoginAnswer::Verdict::Refused) {
            NetWorkCtrl::clearLoginTrouble();
        } else if (!login.error.empty()) {
            NetWorkCtrl::reportLoginTrouble("the server refused the login (" + login.error + ")");
        } else {
            NetWorkCtrl::reportLoginTrouble("the answer to the login cannot be read");
        }
    }
    NetWorkCtrl::onMessage(body);
}

void NetWorkSocket::OnClosed(int code, const std::string& message) {
    engine::log::info(fmt::format("OnClosed: code={}, msg={}", code, message));
    disposeSocket();
    post(EventID::EVENT_CLOSE);
    UtilsLog::log("socket 连接断开");
}

void NetWorkSocket::OnError(const std::string& text, int status, const std::string& message) {
    // A refused handshake has no error text of its own: the log tells the response instead.
    std::string error = text;
    if (error.empty()) {
        error = "Unknown Error ";
        if (status != 0) error += fmt::format("Status Code from Server: {} and Message: {}", status, message);
    }
    engine::log::warning(fmt::format("OnError: error occured: {}\n", error));
    if (!hasOpened_) {
        NetWorkCtrl::reportLoginTrouble(
            status == 0 ? (text.empty() ? "the connection failed" : text)
                        : fmt::format("the gateway refused the connection ({} {})", status, message));
    }
    disposeSocket();
    post(EventID::EVENT_IO_ERROR);
    UtilsLog::log("socket 连接错误");
    Andrio::UmengOnEvemt("ALL_Server_fai", text);
}

void NetWorkSocket::on(std::string_view eventName, std::string_view methodName) {
    Notificationcenter::getInstance().addObjToList(this, methodName, eventName);
}

void NetWorkSocket::off(std::string_view eventName, std::string_view methodName) {
    Notificationcenter::getInstance().removeObjFormList(this, methodName, eventName);
}

void NetWorkSocket::onAfresh(std::string_view eventName, std::string_view methodName) {
    off(eventName, methodName);
    on(eventName, methodName);
}

void NetWorkSocket::withdrawDropHandlers() {
    off(EventID::EVENT_IO_ERROR, "onIOError");
    off(EventID::EVENT_CLOSE, "eventClose");
}

void NetWorkSocket::onIOError() {
    withdrawDropHandlers();
    NetWorkCtrl::onDropLine();
}

void NetWorkSocket::onOffline(const Json& params) {
    off(EventID::BC_OFFLINE, "onOffline");
    NetWorkCtrl::onOffline(params);
}

void NetWorkSocket::onHeartbeat(const Json& texts) {
    Utils::updateHeartTime(numbers::parseLong(StringUtility::ParseStr(values::toText(texts.at(0)), '#', 1)));
}

std::string NetWorkSocket::addSalt(std::string_view text) { return codec::addSalt(text); }

std::string NetWorkSocket::cutSalt(std::string_view salted) { return codec::cutSalt(salted); }

std::string NetWorkSocket::encrypt(std::string_view text, std::string_view key, std::string_view vector) {
    return codec::encryptText(text, key, vector);
}

std::string NetWorkSocket::decrypt(std::string_view cipher, std::string_view key, std::string_view vector) {
    return codec::decryptText(cipher, key, vector);
}
