#include "server/listener.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/clock.h"

namespace server {
namespace {

constexpr std::string_view endOfFields = "\r\n\r\n";

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// The request line and the fields, up to the blank line; nothing when they are malformed. A field named twice could
/// say two things, so it is malformed too.
std::optional<Listener::Request> readFields(std::string_view text) {
    auto line = [&] {
        const auto end = std::min(text.find("\r\n"), text.size());
        const std::string_view first = text.substr(0, end);
        text.remove_prefix(std::min(end + 2, text.size()));
        return first;
    };
    const std::string_view requestLine = line();
    const auto space = requestLine.find(' '), lastSpace = requestLine.rfind(' ');
    if (!requestLine.starts_with("GET ") || lastSpace == space || !requestLine.ends_with(" HTTP/1.1")) return {};
    Listener::Request request{std::string(requestLine.substr(space + 1, lastSpace - space - 1))};
    while (!text.empty()) {
        const std::string_view field = line();
        const auto colon = field.find(':');
        const std::string_view name = field.substr(0, colon);
        if (colon == field.npos || name.empty() || name.find_first_of(" \t") != name.npos) return {};
        if (!request.fields.emplace(lowerCase(name), trimmed(field.substr(colon + 1))).second) return {};
    }
    return request;
}

/// Answers the request and closes the connection. What the peer sent has all been read, so the answer is not lost to
/// a reset.
void refuse(int descriptor, std::string_view status) {
    const std::string answer = fmt::format("HTTP/1.1 {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status);
    (void)::send(descriptor, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::close(descriptor);
}

/// Closes a connection that said nothing worth an answer with a reset, which leaves the system nothing to hold on to
/// afterwards, as a crowd of them would otherwise.
void cutOff(int descriptor) {
    const linger now{.l_onoff = 1, .l_linger = 0};
    setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    ::close(descriptor);
}

}  // namespace

std::string Listener::Request::field(std::string_view name) const {
    const auto found = fields.find(lowerCase(name));
    return found == fields.end() ? std::string() : found->second;
}

Listener::Listener(Handler handler, Door door, Reach reach) : handler_(std::move(handler)), door_(std::move(door)) {
    if (reach == Reach::InProcess) {
        innerHost_ = std::make_unique<engine::InnerHost>([this](int descriptor) { handedIn_.push_back(descriptor); });
        return;
    }
    descriptor_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (descriptor_ < 0 || bind(descriptor_, name, size) != 0 || listen(descriptor_, waitingLimit) != 0 ||
        getsockname(descriptor_, name, &size) != 0) {
        const std::system_error error(errno, std::generic_category(), "the local server cannot listen on loopback");
        ::close(descriptor_);
        throw error;
    }
    port_ = ntohs(address.sin_port);
}

Listener::~Listener() {
    for (const Opening& opening : openings_) ::close(opening.descriptor);
    for (const int descriptor : handedIn_) ::close(descriptor);
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::string Listener::url() const { return innerHost_ ? innerHost_->url() : fmt::format("ws://127.0.0.1:{}", port_); }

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
    // The openings that are there already are read before any newcomer can push them out.
    if (!openings_.empty()) {
        std::vector<pollfd> ends;
        for (const Opening& opening : openings_) ends.push_back({.fd = opening.descriptor, .events = POLLIN});
        const bool isAnyReady = poll(ends.data(), ends.size(), 0) > 0;
        std::deque<Opening> waiting;
        for (std::size_t at = 0; at < ends.size(); ++at) {
            Opening& opening = openings_[at];
            if (isAnyReady && ends[at].revents != 0 && readRequest(opening)) continue;
            if (now - opening.arrival >= openingMillis) {
                cutOff(opening.descriptor);
            } else {
                waiting.push_back(std::move(opening));
            }
        }
        openings_ = std::move(waiting);
    }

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
    // A crowd at the door is let in over a few frames, so that it cannot hold one up.
    for (int count = 0; count < arrivalsPerFrame; ++count) {
        const int connection = nextArrival();
        if (connection < 0) return;
        // A client that sent its request at once is served at once.
        Opening opening{connection, engine::clock::ticks(), {}};
        if (readRequest(opening)) continue;
        if (std::ssize(openings_) >= openingLimit) {
            cutOff(openings_.front().descriptor);
            openings_.pop_front();
        }
        openings_.push_back(std::move(opening));
    }
}

int Listener::nextArrival() {
    if (innerHost_) {
        if (handedIn_.empty()) return -1;
        const int connection = handedIn_.front();
        handedIn_.pop_front();
        return connection;
    }
    // Asking first is several times cheaper than an accept that finds nobody.
    pollfd waiting{.fd = descriptor_, .events = POLLIN};
    if (poll(&waiting, 1, 0) <= 0) return -1;
    return accept4(descriptor_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
}

bool Listener::readRequest(Opening& opening) {
    // One byte more than a request may have tells that it has too many.
    char bytes[requestLimit + 1];
    const long count = recv(opening.descriptor, bytes, sizeof bytes - opening.request.size(), MSG_DONTWAIT);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
    if (count <= 0) {
        ::close(opening.descriptor);
        return true;
    }
    opening.request.append(bytes, std::size_t(count));
    if (opening.request.find(endOfFields) != opening.request.npos) {
        judge(opening);
    } else if (opening.request.size() > requestLimit) {
        refuse(opening.descriptor, "400 Bad Request");
    } else {
        return false;
    }
    return true;
}

void Listener::judge(const Opening& opening) {
    const auto request = readFields(std::string_view(opening.request).substr(0, opening.request.find(endOfFields) + 2));
    if (!request) return refuse(opening.descriptor, "400 Bad Request");
    if (door_ && !door_(*request)) return refuse(opening.descriptor, "403 Forbidden");
    if (!makeRoom()) return refuse(opening.descriptor, "503 Service Unavailable");
    // The system's own buffer is held small as well, so that what a peer leaves unread soon piles up in its backlog,
    // where it is seen.
    constexpr int systemBuffer = 64 << 10;
    setsockopt(opening.descriptor, SOL_SOCKET, SO_SNDBUF, &systemBuffer, sizeof systemBuffer);
    const Peer peer = ++lastPeer_;
    peers_.try_emplace(
        peer, opening.descriptor, [this, peer](const auto& report) { onReport(peer, report); }, opening.request,
        opening.arrival);
}

void Listener::onReport(Peer peer, const engine::SocketReport& report) {
    if (peers_.at(peer).socket.state() == engine::WebSocket::State::Closed) drop(peer);
    handler_(peer, report);
}

}  // namespace server
