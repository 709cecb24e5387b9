#include "support/stranger.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/platform/socket_channel.h"

namespace support {
namespace {

[[noreturn]] void fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

bool isCut(long result) { return result == 0 || (result < 0 && errno != EAGAIN && errno != EWOULDBLOCK); }

/// A client's text message, masked as it must be, with a key of zeros that leaves the text as it is.
std::string frameOf(std::string_view text) {
    if (text.size() > 125) throw std::invalid_argument("a stranger says only short things");
    std::string frame = {'\x81', char(0x80 | text.size()), 0, 0, 0, 0};
    return frame.append(text);
}

/// A connected socket, or -1 with errno set.
int connectTo(const engine::SocketAddress& address) {
    if (address.host == engine::InnerHost::hostName) return engine::InnerHost::connect(address);
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in loopback{.sin_family = AF_INET, .sin_port = htons(address.port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (descriptor >= 0 && connect(descriptor, reinterpret_cast<sockaddr*>(&loopback), sizeof loopback) == 0) {
        return descriptor;
    }
    const int error = errno;
    if (descriptor >= 0) close(descriptor);
    errno = error;
    return -1;
}

}  // namespace

Stranger::Stranger(std::string_view url) {
    const auto address = engine::SocketAddress::parse(url);
    descriptor_ = connectTo(address);
    if (descriptor_ < 0) fail("a stranger cannot connect");
    // As little room as the system gives for what comes in, so that what it leaves unread soon piles up at the server.
    constexpr int least = 1;
    setsockopt(descriptor_, SOL_SOCKET, SO_RCVBUF, &least, sizeof least);
    fcntl(descriptor_, F_SETFL, fcntl(descriptor_, F_GETFL) | O_NONBLOCK);
    const std::string handshake = fmt::format(
        "GET / HTTP/1.1\r\nHost: {}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: c3RyYW5nZXJzIGtub2NrIQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
        address.authority());
    if (send(descriptor_, handshake.data(), handshake.size(), MSG_NOSIGNAL) != long(handshake.size())) {
        fail("a stranger cannot ask for the handshake");
    }
}

Stranger::~Stranger() {
    if (descriptor_ >= 0) close(descriptor_);
}

Stranger::Stranger(Stranger&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), waiting_(std::move(other.waiting_)) {}

Stranger& Stranger::operator=(Stranger&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    std::swap(waiting_, other.waiting_);
    return *this;
}

bool Stranger::sendText(std::string_view text, int times) {
    if (waiting_.empty()) {
        const std::string frame = frameOf(text);
        for (int i = 0; i < times; ++i) waiting_ += frame;
    }
    if (waiting_.empty()) return true;
    const long sent = send(descriptor_, waiting_.data(), waiting_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (isCut(sent)) return false;
    if (sent > 0) waiting_.erase(0, std::size_t(sent));
    return true;
}

bool Stranger::isHeard() {
    char bytes[16384];
    for (;;) {
        const long count = recv(descriptor_, bytes, sizeof bytes, MSG_DONTWAIT);
        if (isCut(count)) return false;
        if (count < 0) return true;
    }
}

}  // namespace support
