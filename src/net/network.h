#pragma once

#include <deque>
#include <vector>

#include "engine/platform/socket_channel.h"
#include "net/network_socket.h"

/// A connection that takes turns with its peer: each frame that it sends is followed by reading one message, and
/// whatever is sent in between has to wait. Frames, answers, heartbeat and drops are NetWorkSocket's.
class NetWork : public NetWorkSocket {
public:
    static NetWork& Instance();

    /// Opens without subscribing any handler.
    void init(const Json& settings) override;
    /// Also replaces a socket that has closed.
    void initScoket(const std::string& host) override;
    /// Text goes out as ASCII, with "?" for any other character. Of the frames that wait, the last goes first.
    void send(const std::string& text, const std::string& bytes, bool isBinaryType) override;

    /// From a send until its message has been read.
    bool isBusy() const { return isBusy_; }
    /// For a second after each send.
    bool isSending() const;

private:
    struct Frame {
        std::string text, bytes;
        bool isBinary;
    };

    void onReport(const engine::SocketReport& report) override;
    void receive();

    bool isBusy_ = false;
    std::int64_t sendingUntil_ = 0;
    std::vector<Frame> waiting_;
    std::deque<engine::SocketReport> unread_;
};
