#include "support/connection.h"

#include <gtest/gtest.h>

#include "core/basic.h"
#include "core/codec/compression.h"
#include "data/local_data.h"
#include "net/network_ctrl.h"
#include "net/server_logic.h"
#include "support/frames.h"

namespace support {
namespace {

std::vector<bool> callbacks;

}  // namespace

void beginLogin(const std::string& url, const server::Credentials& credentials) {
    Basic::server = url;
    Basic::appKey = credentials.appKey;
    Basic::appSecret = credentials.appSecret;
    if (LocalData::Instance().allTagInfo.empty()) LocalData::Instance().init();
    ServerLogic::beginLogin([](const ServerLogic::Target&, bool flag) { callbacks.push_back(flag); }, {});
}

const std::vector<bool>& loginCallbacks() { return callbacks; }

bool settles(double seconds) {
    return runUntil([] { return NetWorkCtrl::isNetValid() && NetWorkCtrl::Instance().msgBuffer.empty(); }, seconds);
}

std::string toFrame(std::string_view text, const server::Credentials& credentials) {
    return codec::scramble(codec::compress(text), credentials.appSecret);
}

Json ScriptedGateway::welcome(const Json& more) {
    Json data = {{"basic", Json::object()}, {"country", "US"}, {"uid", "player-1"}};
    data.update(more);
    return {{"data", data}};
}

void ScriptedGateway::connectGame() {
    beginLogin(url(), credentials);
    awaitLogin();
}

void ScriptedGateway::dropAndAwaitLogin() {
    drop();
    awaitLogin();
}

void ScriptedGateway::awaitLogin(double seconds) {
    const std::size_t before = messages("C2S_reg_login").size();
    EXPECT_TRUE(runUntil([&] { return messages("C2S_reg_login").size() > before; }, seconds)) << "no login came";
    runFrames(3);
}

std::vector<Json> ScriptedGateway::messages(std::string_view type) const {
    std::vector<Json> found;
    for (const Json& envelope : envelopes) {
        if (envelope["body"]["type"] == type) found.push_back(envelope["body"]);
    }
    return found;
}

void ScriptedGateway::answer(const Json& message, Json body, const Json& status) {
    body["type"] = "S2C" + message["type"].get<std::string>().substr(3);
    body["seq"] = message["seq"];
    sendBinary(toFrame(Json{{"status", status}, {"body", body}}.dump()));
}

void ScriptedGateway::onReport(server::Listener::Peer peer, const engine::SocketReport& report) {
    using enum engine::SocketReport::Kind;
    if (report.kind == Opened) {
        peer_ = peer;
        ++connections;
    } else if (report.kind == Text) {
        texts.push_back(report.content);
        if (report.content.starts_with("RG#")) {
            listener_.trust(peer);
            sendText("RO#1");
        }
    } else if (report.kind == Binary) {
        const Json envelope = Json::parse(codec::inflate(codec::unscramble(report.content, credentials.appSecret)));
        envelopes.push_back(envelope);
        if (envelope["path"] == "/login" && !loginAnswer.is_null()) answer(envelope["body"], loginAnswer);
    }
}

}  // namespace support
