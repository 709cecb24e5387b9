#include "support/crowd.h"

#include <cerrno>
#include <chrono>
#include <deque>
#include <random>
#include <string>

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace support {
namespace {

/// A connected socket, or -1 when none could be had in a moment: the door is full, and it is tried again.
int connectTo(const ListeningSocket& door) {
    const int descriptor = socket(door.address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) return -1;
    pollfd done{.fd = descriptor, .events = POLLOUT};
    int error = 0;
    socklen_t size = sizeof error;
    const bool isConnected = connect(descriptor, reinterpret_cast<const sockaddr*>(&door.address), door.size) == 0 ||
                             (errno == EINPROGRESS && poll(&done, 1, 20) == 1 &&
                              getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0);
    if (isConnected) return descriptor;
    close(descriptor);
    return -1;
}

/// Closes with a reset, which leaves neither end anything to hold on to.
void reset(int descriptor) {
    const linger now{.l_onoff = 1, .l_linger = 0};
    setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    close(descriptor);
}

/// The newest connections of one program, at most `limit`: each newcomer ends the oldest, and the rest end with it.
class Newest {
public:
    Newest(std::ptrdiff_t limit, void (*end)(int)) : limit_(limit), end_(end) {}
    ~Newest() {
        for (const int descriptor : held_) end_(descriptor);
    }
    Newest(const Newest&) = delete;
    Newest& operator=(const Newest&) = delete;

    void add(int descriptor) {
        held_.push_back(descriptor);
        if (std::ssize(held_) <= limit_) return;
        end_(held_.front());
        held_.pop_front();
    }

private:
    std::ptrdiff_t limit_;
    void (*end_)(int);
    std::deque<int> held_;
};

void closeOnly(int descriptor) { close(descriptor); }

}  // namespace

Crowd::Crowd(const ListeningSocket& door, int programs, Manner manner) {
    for (int i = 0; i < programs; ++i) {
        programs_.emplace_back([this, door, manner, i] {
            manner == Manner::Lingering ? linger(door, i % 2 == 0) : flit(door, unsigned(i));
        });
    }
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

void Crowd::linger(const ListeningSocket& door, bool asksForHandshake) {
    const std::string handshake = fmt::format(
        "GET / HTTP/1.1\r\nHost: {}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: c3RyYW5nZXJzIGtub2NrIQ==\r\nSec-WebSocket-Version: 13\r\n\r\n",
        door.name());
    Newest held(heldOpen, closeOnly);
    while (!isOver_) {
        const int descriptor = connectTo(door);
        if (descriptor < 0) continue;
        if (asksForHandshake) (void)send(descriptor, handshake.data(), handshake.size(), MSG_NOSIGNAL);
        ++comers_;
        held.add(descriptor);
    }
}

void Crowd::flit(const ListeningSocket& door, unsigned seed) {
    // Long enough for the system to complete many of the handshakes, and to queue them for the listener.
    constexpr int inFlight = 64;
    std::minstd_rand chance(seed + 1);
    Newest flying(inFlight, reset);
    while (!isOver_) {
        const int descriptor = socket(door.address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (descriptor < 0) break;
        if (door.address.ss_family == AF_INET) {
            // Anywhere in 127.0.0.0/8 but the usual address, with a port of the system's choice.
            sockaddr_in from{.sin_family = AF_INET, .sin_addr = {htonl(0x7f000002 + chance() % 0xfffffd)}};
            (void)bind(descriptor, reinterpret_cast<sockaddr*>(&from), sizeof from);
        }
        (void)connect(descriptor, reinterpret_cast<const sockaddr*>(&door.address), door.size);
        ++comers_;
        flying.add(descriptor);
    }
}

}  // namespace support
