/*
 * Turns what the listener reports about each connection into registrations, logins and game
 * messages, and sends back the answers. Text frames carry heartbeats and registration; binary
 * frames carry signed requests, which are decoded, checked, handed to the game server and answered
 * in the same encoding. A session per peer links the two: a request is refused until registration
 * has marked the session, and game data until a login has stored a uid in it. Mishaps ordered
 * beforehand are played out after the message has been served, except a delayed login, which never
 * reaches the game server.
 */
#include "server/gateway.h"

#include <cstring>
#include <utility>

#include <fmt/format.h>

#include "core/codec/bytes.h"
#include "core/codec/compression.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"

namespace server {
namespace {

std::string header(const Json& envelope, const char* name) {
    const Json& headers = envelope.at("headers");
    // Header values are arrays, of which the first entry counts. A missing header yields an empty
    // string.
    return headers.contains(name) ? headers[name].at(0).get<std::string>() : std::string();
}

// Both sides must build this text byte for byte alike, so order and newlines matter. An absent
// header still adds its line, such as "X-Ca-Nonce:" with nothing after the colon.
std::string signedText(const Json& envelope) {
    std::string text = envelope.at("method").get<std::string>() + '\n';
    for (const char* name : {"Accept", "Content-Md5", "Content-Type", "Date"}) text += header(envelope, name) + '\n';
    for (const char* name : {"X-Ca-Key", "X-Ca-Nonce", "X-Ca-Signature-Method", "X-Ca-Timestamp", "X-Ca-Version"}) {
        text += fmt::format("{}:{}\n", name, header(envelope, name));
    }
    return text + envelope.at("path").get<std::string>();
}

void require(bool condition, const char* otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

}  // namespace

Credentials Credentials::random() {
    std::uint64_t bits = 0;
    std::memcpy(&bits, codec::randomBytes(sizeof bits).data(), sizeof bits);
    // The key always has nine digits: a remainder of 5 gives "100000005", and the largest gives
    // "999999999". The secret is 16 bytes written as 32 hex digits.
    return {std::to_string(100'000'000 + bits % 900'000'000), codec::toHex(codec::randomBytes(16))};
}

// The listener's handler uses the sessions, so the listener is declared last: built after them and
// destroyed before them. The game server is held by reference and must outlive the gateway.
Gateway::Gateway(Credentials credentials, GameServer& game)
    : credentials_(std::move(credentials)),
      game_(game),
      listener_([this](Listener::Peer peer, const auto& report) { onReport(peer, report); }, {},
                Listener::Reach::InProcess) {}

void Gateway::dropConnections() {
    for (const auto& [peer, session] : sessions_) listener_.drop(peer);
    sessions_.clear();
}

void Gateway::orderPause(int seconds) {
    for (const auto& [peer, session] : sessions_) listener_.sendText(peer, fmt::format("offline#pause@{}", seconds));
}

void Gateway::onReport(Listener::Peer peer, const engine::SocketReport& report) {
    using enum engine::SocketReport::Kind;
    switch (report.kind) {
        case Opened: sessions_.try_emplace(peer); break;
        case Text: onText(peer, report.content); break;
        case Binary: onRequest(peer, report.content); break;
        case Closed:
        // Erasing a peer that is already gone does nothing, so a report after a deliberate drop
        // does no harm.
        case Failed: sessions_.erase(peer); break;
    }
}

void Gateway::onText(Listener::Peer peer, const std::string& text) {
    if (text == "H1") {
        listener_.sendText(peer, fmt::format("HO#{}", engine::clock::unixMillis()));
    } else if (text.starts_with("RG#")) {
        // With the key 123456789 the text must end in "@123456789#N#123456789".
        const bool knowsKey = text.ends_with(fmt::format("@{0}#N#{0}", credentials_.appKey));
        sessions_.at(peer).isRegistered = knowsKey;
        // A trusted peer is no longer let go for staying too long, nor to make room for a
        // newcomer.
        if (knowsKey) listener_.trust(peer);
        listener_.sendText(peer, knowsKey ? fmt::format("RO#{}", peer) : "RF#unknown application key");
    }
}

void Gateway::onRequest(Listener::Peer peer, const std::string& frame) try {
    const Json envelope = openEnvelope(frame);
    // The message takes effect here, so a client that misses the answer may send again what was
    // already served.
    Json answer = {{"status", "200"}, {"body", serve(sessions_.at(peer), envelope)}};
    if (alterAt_ && envelope["body"]["type"] == alterAt_->messageType) {
        answer["body"][Json::json_pointer(alterAt_->place)] = alterAt_->value;
        alterAt_.reset();
    }
    if (dropAt_ && (dropAt_->empty() || envelope["body"]["type"] == *dropAt_)) {
        dropAt_.reset();
        sessions_.erase(peer);
        return listener_.drop(peer);
    }
    // When a drop is due for the same message it returns first, and this order stays for a later
    // one.
    if (loseAt_ && envelope["body"]["type"] == *loseAt_) return loseAt_.reset();
    listener_.sendBinary(peer, codec::scramble(codec::compress(codec::dumpJson(answer)), credentials_.appSecret));
} catch (const std::exception& error) {
    engine::log::warning(fmt::format("The local gateway refused a request: {}", error.what()));
    // In the clear: a stranger could not read a scrambled answer, and could learn the secret from it.
    listener_.sendText(peer, R"({"status":"403"})");
}

Json Gateway::openEnvelope(const std::string& frame) const {
    Json envelope = codec::parseJson(codec::inflate(codec::unscramble(frame, credentials_.appSecret)));
    const std::string signature = codec::toBase64(codec::hmacSha256(credentials_.appSecret, signedText(envelope)));
    require(header(envelope, "X-Ca-Key") == credentials_.appKey, "unknown application key");
    require(codec::equalSecrets(header(envelope, "X-Ca-Signature"), signature), "wrong signature");
    return envelope;
}

Json Gateway::serve(Session& session, const Json& envelope) {
    require(session.isRegistered, "the device has not registered");
    const Json& message = envelope.at("body");
    if (envelope["path"] == "/login") {
        if (loginDelay_) {
            // The exchange empties the order as it reads it, so the next login goes through.
            const Json delay = {{"must_delay", *std::exchange(loginDelay_, std::nullopt)}};
            return {
                {"type", "S2C_reg_login"}, {"seq", message.at("seq")}, {"data", delay}, {"err", "RELOGIN MUST DELAY"}};
        }
        const std::string deviceHeader = header(envelope, "x-ca-deviceid");
        // Cuts at the last '@': "a@b@7" gives "a@b", and a header without one is taken whole.
        Json answer = game_.logIn(deviceHeader.substr(0, deviceHeader.rfind('@')), message);
        // The uid comes from the answer, since the game server may pick another player than the
        // message claims, or a new one.
        session.uid = answer["data"]["uid"];
        return answer;
    }
    require(envelope["path"] == "/data", "unknown path");
    require(!session.uid.empty(), "the connection has not logged in");
    return game_.serve(session.uid, message);
}

}  // namespace server
