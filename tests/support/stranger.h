#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace support {

/// A client that speaks WebSocket to a server on a bare socket of its own, without ever registering. It reads only when
/// asked to.
class Stranger {
public:
    /// Connects to the server at the URL, inside the program or on loopback, and asks for the handshake.
    explicit Stranger(std::string_view url);
    ~Stranger();
    Stranger(Stranger&& other) noexcept;
    Stranger& operator=(Stranger&& other) noexcept;

    /// Sends the text `times` times, each as one message, unless messages of an earlier call still wait: then it sends
    /// only what the socket takes of those. False once the server has cut the connection.
    bool sendText(std::string_view text, int times = 1);
    /// Reads all that has come. False once the server has closed or cut the connection.
    bool isHeard();

private:
    int descriptor_ = -1;
    std::string waiting_;  ///< Bytes that the socket did not take yet.
};

}  // namespace support
