#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/platform/web_socket.h"

/// A small stand-in for the gateway and the game server. It runs inside the program, on the frame loop, and the game
/// reaches it over a real socket. It pays nothing out.
namespace server {

/// Accepts WebSockets on a free loopback port.
class Listener {
public:
    /// Names one connection; never used twice.
    using Peer = int;
    using Handler = std::function<void(Peer, const engine::SocketReport&)>;

    /// Raises std::system_error when no port can be had.
    explicit Listener(Handler handler);
    ~Listener();

    unsigned short port() const { return port_; }
    std::string url() const;

    /// These do nothing for a peer that is gone. The handler hears nothing of a peer's end that was made here.
    void sendText(Peer peer, std::string text);
    void sendBinary(Peer peer, std::string bytes);
    void close(Peer peer);
    /// Cuts the connection as a failing network would.
    void drop(Peer peer) { peers_.erase(peer); }

private:
    void acceptWaiting();
    void onReport(Peer peer, const engine::SocketReport& report);

    Handler handler_;
    int descriptor_;
    unsigned short port_ = 0;
    Peer lastPeer_ = 0;
    std::map<Peer, engine::WebSocket> peers_;
    engine::Poller poller_{[this] { acceptWaiting(); }};
};

}  // namespace server
