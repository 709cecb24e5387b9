#include "server/listener.h"

#include <system_error>

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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

void Listener::sendText(Peer peer, std::string text) {
    if (peers_.contains(peer)) peers_.at(peer).sendText(std::move(text));
}

void Listener::sendBinary(Peer peer, std::string bytes) {
    if (peers_.contains(peer)) peers_.at(peer).sendBinary(std::move(bytes));
}

void Listener::close(Peer peer) {
    if (peers_.contains(peer)) peers_.at(peer).close();
    drop(peer);
}

void Listener::acceptWaiting() {
    // Asking first is several times cheaper than an accept that finds nobody.
    pollfd waiting{.fd = descriptor_, .events = POLLIN};
    if (poll(&waiting, 1, 0) <= 0) return;
    const int connection = accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) return;
    const Peer peer = ++lastPeer_;
    peers_.try_emplace(peer, connection, [this, peer](const auto& report) { onReport(peer, report); });
}

void Listener::onReport(Peer peer, const engine::SocketReport& report) {
    if (peers_.at(peer).state() == engine::WebSocket::State::Closed) drop(peer);
    handler_(peer, report);
}

}  // namespace server
