#include "support/crowd.h"

#include <cerrno>
#include <chrono>
#include <deque>
#include <string>

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace support {
namespace {

/// A connected socket, or -1 when none could be had in a moment: the door is full, and it is tried again.
int connectTo(unsigned short port) {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) return -1;
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    pollfd done{.fd = descriptor, .events = POLLOUT};
    int error = 0;
    socklen_t size = sizeof error;
    const bool isConnected = connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ||
                             (errno == EINPROGRESS && poll(&done, 1, 20) == 1 &&
                              getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0);
    if (isConnected) return descriptor;
    close(descriptor);
    return -1;
}

}  // namespace

Crowd::Crowd(unsigned short port, int programs) {
    for (int i = 0; i < programs; ++i) programs_.emplace_back([this, port, i] { knock(port, i % 2 == 0); });
}

Crowd::~Crowd() {
    isOver_ = true;
    for (std::thread& program : programs_) program.join();
}

bool Crowd::awaitComers(long count) const {
    const long target = comers_ + count;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
    while (comers_ < target) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

void Crowd::knock(unsigned short port, bool asksForHandshake) {
    const std::string handshake = fmt::format(
        "GET / HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: c3RyYW5nZXJzIGtub2NrIQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
        port);
    std::deque<int> held;
    while (!isOver_) {
        const int descriptor = connectTo(port);
        if (descriptor < 0) continue;
        if (asksForHandshake) (void)send(descriptor, handshake.data(), handshake.size(), MSG_NOSIGNAL);
        ++comers_;
        held.push_back(descriptor);
        if (std::ssize(held) > heldOpen) {
            close(held.front());
            held.pop_front();
        }
    }
    for (const int descriptor : held) close(descriptor);
}

}  // namespace support
