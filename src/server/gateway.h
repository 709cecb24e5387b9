#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "core/codec/json.h"
#include "server/game_server.h"
#include "server/listener.h"

namespace server {

struct Credentials {
    std::string appKey, appSecret;

    static Credentials random();
};

/// The door to the game server, which only this program can reach: it answers registrations and heartbeats, checks
/// the signature of every request, and lets nothing but a login through until the connection has logged in.
class Gateway {
public:
    Gateway(Credentials credentials, GameServer& game);

    std::string url() const { return listener_.url(); }
    const Credentials& credentials() const { return credentials_; }

    // Mishaps on demand, to show that the game gets over them.

    /// Cuts every connection as a failing network would.
    void dropConnections();
    /// The next message of that type (of any, when empty) is served, but its connection is cut before the answer.
    void dropBeforeAnswering(std::string messageType = {}) { dropAt_ = std::move(messageType); }
    /// The next message of that type is served, but its answer is lost on the way; the connection stays up.
    void loseAnswer(std::string messageType) { loseAt_ = std::move(messageType); }
    /// The next answer to a message of that type has the value at that place in its body, as a remote server of another
    /// version might answer. The place is a JSON pointer, such as "/data/order/cost".
    void alterAnswer(std::string messageType, std::string place, Json value) {
        alterAt_ = {std::move(messageType), std::move(place), std::move(value)};
    }
    /// Tells every client to stay away for that long.
    void orderPause(int seconds);
    /// The next login is not let in: it is answered "RELOGIN MUST DELAY", to come back after that many seconds.
    void delayNextLogin(std::int64_t seconds) { loginDelay_ = seconds; }

private:
    struct Session {
        bool isRegistered = false;
        std::string uid;  ///< Empty until it has logged in.
    };

    void onReport(Listener::Peer peer, const engine::SocketReport& report);
    void onText(Listener::Peer peer, const std::string& text);
    void onRequest(Listener::Peer peer, const std::string& frame);
    Json openEnvelope(const std::string& frame) const;
    Json serve(Session& session, const Json& envelope);

    Credentials credentials_;
    GameServer& game_;
    std::map<Listener::Peer, Session> sessions_;
    struct Alteration {
        std::string messageType, place;
        Json value;
    };

    std::optional<std::string> dropAt_, loseAt_;
    std::optional<Alteration> alterAt_;
    std::optional<std::int64_t> loginDelay_;
    Listener listener_;
};

}  // namespace server
