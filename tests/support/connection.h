#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/codec/json.h"
#include "server/gateway.h"
#include "server/listener.h"

namespace support {

/// Loads the records and begins the login, as the start scene does, but with no scene and no phone.
void beginLogin(const std::string& url, const server::Credentials& credentials);
/// The flags with which the login's callback was called so far.
const std::vector<bool>& loginCallbacks();

/// Runs frames until the game is logged in and every message is answered.
[[nodiscard]] bool settles(double seconds = 30);

/// A gateway that notes what it hears and, beyond registration and login, says only what the test tells it to.
class ScriptedGateway {
public:
    static inline const server::Credentials credentials{"123456789", "ExampleOnly0123456789abcdefghijk"};

    /// The least that a login answer must hold, with `more` laid over its "data".
    static Json welcome(const Json& more = Json::object());

    /// The body with which every login is answered, but for its type and number; none leaves logins unanswered.
    Json loginAnswer = welcome();
    /// False to refuse every opening, as "403 Forbidden".
    bool opens = true;

    std::vector<server::Listener::Request> openings;
    std::vector<std::string> texts;
    std::vector<Json> envelopes;
    int connections = 0;

    std::string url() const { return listener_.url(); }
    unsigned short port() const { return listener_.port(); }

    /// Begins the login here, and runs frames until the login message has come and any answer has been handled.
    void connectGame();
    /// Cuts the connection, and runs frames until the next login has come and any answer has been handled.
    void dropAndAwaitLogin();
    void awaitLogin(double seconds = 6);

    /// The messages of that type so far, in order.
    std::vector<Json> messages(std::string_view type) const;

    // Each goes to the newest connection.
    void answer(const Json& message, Json body = Json::object(), const Json& status = "200");
    void sendText(std::string text) { listener_.sendText(peer_, std::move(text)); }
    void sendBinary(std::string bytes) { listener_.sendBinary(peer_, std::move(bytes)); }
    void close() { listener_.close(peer_); }
    void drop() { listener_.drop(peer_); }

private:
    void onReport(server::Listener::Peer peer, const engine::SocketReport& report);

    server::Listener::Peer peer_ = 0;
    server::Listener listener_{[this](auto peer, const auto& report) { onReport(peer, report); },
                               [this](const auto& request) {
                                   openings.push_back(request);
                                   return opens;
                               }};
};

/// A text as a binary frame carries it.
std::string toFrame(std::string_view text, const server::Credentials& credentials = ScriptedGateway::credentials);

}  // namespace support
