#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "support/listening_sockets.h"

namespace support {

/// Other programs on the machine that open connections to a listening socket as fast as they can, for as long as the
/// crowd lives.
class Crowd {
public:
    enum class Manner {
        /// Half of the programs ask for a WebSocket handshake and then say nothing, half only connect and send
        /// nothing. Each holds its newest connections open and closes the older ones.
        Lingering,
        /// Each connects from ever-changing loopback addresses, so that it never runs out of ports, waits for nothing,
        /// sends nothing, and resets each connection soon after.
        Fleeting,
    };

    /// Connections that each program holds open at most.
    static constexpr int heldOpen = 200;

    explicit Crowd(const ListeningSocket& door, int programs = 2, Manner manner = Manner::Lingering);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// Connections made so far, or tried for the fleeting.
    long comers() const { return comers_; }
    /// Waits until `count` more have come, or 20 ms have passed; false then.
    bool awaitComers(long count) const;

private:
    void linger(const ListeningSocket& door, bool asksForHandshake);
    void flit(const ListeningSocket& door, unsigned seed);

    std::atomic<bool> isOver_ = false;
    std::atomic<long> comers_ = 0;
    std::vector<std::thread> programs_;
};

}  // namespace support
