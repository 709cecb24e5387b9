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

}  // namespace

Stranger::Stranger(unsigned short port, const std::vector<std::pair<std::string, std::string>>& fields)
    : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // As little room as the system gives for what comes in, so that what it leaves unread soon piles up at the server.
    constexpr int least = 1;
    setsockopt(descriptor_, SOL_SOCKET, SO_RCVBUF, &least, sizeof least);
    if (descriptor_ < 0 || connect(descriptor_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        if (descriptor_ >= 0) close(descriptor_);
        errno = error;
        fail("a stranger cannot connect");
    }
    fcntl(descriptor_, F_SETFL, fcntl(descriptor_, F_GETFL) | O_NONBLOCK);
    std::string handshake = fmt::format(
        "GET / HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: c3RyYW5nZXJzIGtub2NrIQ==\r\nSec-WebSocket-Version: 13\r\n",
        port);
    for (const auto& [name, value] : fields) handshake += fmt::format("{}: {}\r\n", name, value);
    handshake += "\r\n";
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
