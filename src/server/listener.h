#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/web_socket.h"

/// A small stand-in for the gateway and the game server. It runs inside the program, on the frame loop, and the game
/// reaches it over a real socket that no other program can reach. It pays nothing out.
namespace server {

/// Accepts WebSockets, from inside the program only or on a free loopback port. A connection is first an opening: its
/// request is read here, and a door, when there is one, lets in only the requests that it admits. No opening takes the
/// place of a peer that is in. A peer stays a stranger until it is trusted; strangers get little room and little time,
/// so that no client can wear the server down.
class Listener {
public:
    enum class Reach {
        /// Over pairs of sockets made for each connect, which no other program can reach, nor keep a client waiting.
        InProcess,
        /// A free loopback port, where any program on the machine can reach it, and can fill the system's queue of
        /// connections waiting for it: for the gateways that tests make.
        Loopback,
    };

    /// Names one connection; never used twice.
    using Peer = int;
    using Handler = std::function<void(Peer, const engine::SocketReport&)>;

    /// An opening request, as far as the door needs it.
    struct Request {
        std::string target;
        std::map<std::string, std::string> fields;  ///< By the name in lower case.

        /// The field of that name, in any case; empty when the request has none.
        std::string field(std::string_view name) const;
    };
    /// True for a request that may open. A request that it turns away is answered "403 Forbidden" and closed. The local
    /// server needs none, as nothing outside the program can reach it; a gateway that tests make refuses openings with
    /// one, as a remote gateway may.
    using Door = std::function<bool(const Request&)>;

    /// Peers open at once. Beyond it, a newcomer takes the place of the stranger who came first, or is turned away.
    static constexpr int peerLimit = 16;
    /// A stranger is closed after this long.
    static constexpr std::int64_t strangerMillis = 5000;
    /// A peer with more than this waiting to go out does not read, and is cut off. A trusted one may be sent the
    /// largest message that a socket takes while it still reads the last ones.
    static constexpr std::size_t strangerBacklog = 64 << 10,
                                 trustedBacklog = engine::SocketChannel::messageLimit + (1 << 20);
    /// Openings whose request is still being read. Beyond it, a newcomer pushes out the opening that came first. As
    /// no more than half of them come in one frame, each opening is read in at least two frames before it can be
    /// pushed out, which is ample for a client that sends its request as soon as it has connected.
    static constexpr int openingLimit = 128, arrivalsPerFrame = openingLimit / 2;
    /// Connections that the system holds for a loopback listener to accept. A client waits for those before it.
    static constexpr int waitingLimit = 16 * arrivalsPerFrame;
    /// An opening whose request is not whole after this long, or is longer than this, is closed.
    static constexpr std::int64_t openingMillis = 1000;
    static constexpr std::size_t requestLimit = 8 << 10;

    /// Without a door, every request that is whole may open. Raises std::system_error when no port can be had.
    explicit Listener(Handler handler, Door door = {}, Reach reach = Reach::Loopback);
    ~Listener();

    /// 0 when it listens inside the program.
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
        Visitor(int descriptor, engine::WebSocket::Listener listener, std::string request, std::int64_t arrival)
            : socket(descriptor, std::move(listener), std::move(request)), arrival(arrival) {}

        engine::WebSocket socket;
        std::int64_t arrival;  ///< On the tick counter.
        bool isTrusted = false;
        bool isDeaf = false;  ///< It let more pile up than it may, and is cut off in the next frame.
    };

    /// A connection whose request is not yet whole.
    struct Opening {
        int descriptor;
        std::int64_t arrival;  ///< On the tick counter.
        std::string request;   ///< What has come of it so far.
    };

    void watch();
    void letGo(Peer peer, std::string why);
    /// Makes room for one more peer when there is none; false when every peer is trusted.
    bool makeRoom();
    void acceptWaiting();
    /// A connection that waits to be accepted, or -1 when there is none.
    int nextArrival();
    /// Reads what has come of the opening's request. True when the opening is done with: let in, turned away or gone.
    bool readRequest(Opening& opening);
    /// Answers a whole request: a peer, or a refusal.
    void judge(const Opening& opening);
    void send(Peer peer, std::string message, bool isBinary);
    void onReport(Peer peer, const engine::SocketReport& report);

    Handler handler_;
    Door door_;
    int descriptor_ = -1;  ///< The loopback port's socket.
    unsigned short port_ = 0;
    std::unique_ptr<engine::InnerHost> innerHost_;
    std::deque<int> handedIn_;  ///< The inner host's connections, in the order of their arrival.
    Peer lastPeer_ = 0;
    std::deque<Opening> openings_;  ///< In the order of their arrival.
    std::map<Peer, Visitor> peers_;
    engine::Poller poller_{[this] { watch(); }};
};

}  // namespace server
