#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/platform/web_socket.h"

/// A small stand-in for the gateway and the game server. It runs inside the program, on the frame loop, and the game
/// reaches it over a real socket. It pays nothing out.
namespace server {

/// Accepts WebSockets on a free loopback port, where any program on the machine can reach it. A peer stays a stranger
/// until it is trusted; strangers get little room and little time, so that no program can wear the game down.
class Listener {
public:
    /// Names one connection; never used twice.
    using Peer = int;
    using Handler = std::function<void(Peer, const engine::SocketReport&)>;

    /// Peers open at once. Beyond it, a newcomer takes the place of the stranger who came first, or is turned away.
    static constexpr int peerLimit = 16;
    /// A stranger is closed after this long.
    static constexpr std::int64_t strangerMillis = 5000;
    /// A peer with more than this waiting to go out does not read, and is cut off. A trusted one may be sent the
    /// largest message that a socket takes while it still reads the last ones.
    static constexpr std::size_t strangerBacklog = 64 << 10,
                                 trustedBacklog = engine::SocketChannel::messageLimit + (1 << 20);

    /// Raises std::system_error when no port can be had.
    explicit Listener(Handler handler);
    ~Listener();

    unsigned short port() const { return port_; }
    std::string url() const;

    /// From now on the peer may stay as long as it likes.
    void trust(Peer peer);

    /// These do nothing for a peer that is gone. The handler hears nothing of an end that they make, but it hears, as
    /// Failed, of a peer that the listener lets go by its own rules.
    void sendText(Peer peer, std::string text);
    void sendBinary(Peer peer, std::string bytes);
    void close(Peer peer);
    /// Cuts the connection as a failing network would.
    void drop(Peer peer) { peers_.erase(peer); }

private:
    struct Visitor {
        Visitor(int descriptor, engine::WebSocket::Listener listener, std::int64_t arrival)
            : socket(descriptor, std::move(listener)), arrival(arrival) {}

        engine::WebSocket socket;
        std::int64_t arrival;  ///< On the tick counter.
        bool isTrusted = false;
        bool isDeaf = false;  ///< It let more pile up than it may, and is cut off in the next frame.
    };

    void watch();
    void letGo(Peer peer, std::string why);
    /// Makes room for one more peer when there is none; false when every peer is trusted.
    bool makeRoom();
    void acceptWaiting();
    void send(Peer peer, std::string message, bool isBinary);
    void onReport(Peer peer, const engine::SocketReport& report);

    Handler handler_;
    int descriptor_;
    unsigned short port_ = 0;
    Peer lastPeer_ = 0;
    std::map<Peer, Visitor> peers_;
    engine::Poller poller_{[this] { watch(); }};
};

}  // namespace server
