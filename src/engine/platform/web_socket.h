#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/frame.h"
#include "engine/platform/socket_channel.h"

namespace engine {

/// A WebSocket that reports at the start of a frame and never holds one up. Once it is closed or destroyed, which its
/// own listener may do, it reports nothing more.
class WebSocket {
public:
    enum class State { Connecting, Open, Closed };
    using Listener = std::function<void(const SocketReport&)>;

    /// A connection that is not open after this long has failed.
    static constexpr std::int64_t openingMillis = 10000;

    /// Starts to connect, with `headers` added to the opening request. Every failure, that of a bad URL too, comes as a
    /// report in a later frame.
    WebSocket(std::string_view url, Listener listener, SocketHeaders headers = {});
    /// The server's end of a connection that was just accepted or handed in, of whose opening request `alreadyRead` has
    /// been read.
    WebSocket(int descriptor, Listener listener, std::string alreadyRead = {});
    /// Cuts the connection as a failing network would; `close` first to part in good order.
    ~WebSocket();

    State state() const { return *state_; }

    /// Both do nothing unless the socket is open.
    void sendText(std::string text);
    void sendBinary(std::string bytes);
    /// About the memory that sent messages take while they wait for the peer to read them.
    std::size_t queuedBytes() const;

    void close();

private:
    explicit WebSocket(Listener listener);

    std::vector<SocketReport> collectReports();
    void deliverReports();

    Listener listener_;
    std::unique_ptr<SocketChannel> channel_;
    std::string failure_;  ///< Why there never was a channel.
    std::int64_t deadline_;
    std::shared_ptr<State> state_ = std::make_shared<State>(State::Connecting);  ///< Outlives this during a report.
    Poller poller_;
};

}  // namespace engine
