#include "server/listener.h"

#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/clock.h"

namespace server {

Listener::Listener(Handler handler)
    : handler_(std::move(handler)), descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (descriptor_ < 0 || bind(descriptor_, name, size) != 0 || listen(descriptor_, SOMAXCONN) != 0 ||
        getsockname(descriptor_, name, &size) != 0) {
        const std::system_error error(errno, std::generic_category(), "the local server cannot listen on loopback");
        ::close(descriptor_);
        throw error;
    }
    port_ = ntohs(address.sin_port);
}

Listener::~Listener() { ::close(descriptor_); }

std::string Listener::url() const { return fmt::format("ws://127.0.0.1:{}", port_); }

void Listener::trust(Peer peer) {
    if (peers_.contains(peer)) peers_.at(peer).isTrusted = true;
}

void Listener::sendText(Peer peer, std::string text) { send(peer, std::move(text), false); }

void Listener::sendBinary(Peer peer, std::string bytes) { send(peer, std::move(bytes), true); }

void Listener::close(Peer peer) {
    if (peers_.contains(peer)) peers_.at(peer).socket.close();
    drop(peer);
}

void Listener::send(Peer peer, std::string message, bool isBinary) {
    const auto visitor = peers_.find(peer);
    if (visitor == peers_.end() || visitor->second.isDeaf) return;
    Visitor& to = visitor->second;
    // The handler may be in the midst of its own work on this peer, so the end waits for the next frame.
    if (to.socket.queuedBytes() > (to.isTrusted ? trustedBacklog : strangerBacklog)) {
        to.isDeaf = true;
    } else {
        isBinary ? to.socket.sendBinary(std::move(message)) : to.socket.sendText(std::move(message));
    }
}

void Listener::watch() {
    const std::int64_t now = engine::clock::ticks();
    std::vector<Peer> deaf, overstaying;
    for (const auto& [peer, visitor] : peers_) {
        if (visitor.isDeaf) {
            deaf.push_back(peer);
        } else if (!visitor.isTrusted && now - visitor.arrival >= strangerMillis) {
            overstaying.push_back(peer);
        }
    }
    for (const Peer peer : deaf) letGo(peer, "it does not read what it is sent");
    for (const Peer peer : overstaying) letGo(peer, "it stayed a stranger for too long");
    acceptWaiting();
}

void Listener::letGo(Peer peer, std::string why) {
    if (!peers_.contains(peer)) return;
    // Without a goodbye, which would read on until the peer answers it, and one that sends without end never does.
    drop(peer);
    handler_(peer, {engine::SocketReport::Kind::Failed, std::move(why)});
}

bool Listener::makeRoom() {
    if (std::ssize(peers_) < peerLimit) return true;
    auto first = peers_.end();
    for (auto visitor = peers_.begin(); visitor != peers_.end(); ++visitor) {
        if (!visitor->second.isTrusted && (first == peers_.end() || visitor->second.arrival < first->second.arrival)) {
            first = visitor;
        }
    }
    if (first == peers_.end()) return false;
    letGo(first->first, "another came, and there are too many");
    return true;
}

void Listener::acceptWaiting() {
    // Asking first is several times cheaper than an accept that finds nobody. A crowd at the door is let in over a few
    // frames, so that it cannot hold one up.
    for (int count = 0; count < peerLimit; ++count) {
        pollfd waiting{.fd = descriptor_, .events = POLLIN};
        if (poll(&waiting, 1, 0) <= 0) return;
        const int connection = accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) return;
        if (!makeRoom()) {
            ::close(connection);
            continue;
        }
        // The system's own buffer is held small as well, so that what a peer leaves unread soon piles up in its
        // backlog, where it is seen.
        constexpr int systemBuffer = 64 << 10;
        setsockopt(connection, SOL_SOCKET, SO_SNDBUF, &systemBuffer, sizeof systemBuffer);
        const Peer peer = ++lastPeer_;
        peers_.try_emplace(
            peer, connection, [this, peer](const auto& report) { onReport(peer, report); }, engine::clock::ticks());
    }
}

void Listener::onReport(Peer peer, const engine::SocketReport& report) {
    if (peers_.at(peer).socket.state() == engine::WebSocket::State::Closed) drop(peer);
    handler_(peer, report);
}

}  // namespace server
