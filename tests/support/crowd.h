#pragma once

#include <atomic>
#include <thread>
#include <vector>

namespace support {

/// Other programs on the machine that open connections to a port as fast as they can, for as long as the crowd lives:
/// half of them ask for a WebSocket handshake and then say nothing, half only connect and send nothing. Each program
/// holds its newest connections open and closes the older ones.
class Crowd {
public:
    /// Connections that each program holds open at most.
    static constexpr int heldOpen = 200;

    explicit Crowd(unsigned short port, int programs = 2);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// Connections made so far.
    long comers() const { return comers_; }
    /// Waits until `count` more have come, or 20 ms have passed; false then.
    bool awaitComers(long count) const;

private:
    void knock(unsigned short port, bool asksForHandshake);

    std::atomic<bool> isOver_ = false;
    std::atomic<long> comers_ = 0;
    std::vector<std::thread> programs_;
};

}  // namespace support
