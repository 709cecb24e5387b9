#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The source behind this header takes long to compile, so neither includes anything else of the project.
namespace engine {

struct SocketAddress {
    bool isSecure = false;
    std::string host;  ///< A name or a numeric address; one of version 6 stands without its brackets.
    unsigned short port = 0;
    std::string target = "/";

    /// Reads "ws://host[:port][/path]" or the same with "wss://". Raises std::invalid_argument for anything else.
    static SocketAddress parse(std::string_view url);
    /// The host as a URL writes it, with the port unless that is the scheme's own.
    std::string authority() const;
};

/// Fields added to a client's opening request, each a name and its value.
using SocketHeaders = std::vector<std::pair<std::string, std::string>>;

/// A server inside this program, which a client reaches at `url()` over a connected pair of sockets, made at each
/// connect, of which the server is handed one end. It has no port and no name outside the program, so no other program
/// can reach it, nor keep a client waiting for it. Made, used and destroyed on the main thread.
class InnerHost {
public:
    /// The host of every URL of a server inside the program. A name in "invalid" is never looked up on the network.
    static constexpr std::string_view hostName = "in-process.invalid";

    /// Takes the server's end of a new connection, and owns it from then on. It is called within the client's connect,
    /// and should only keep the descriptor for later.
    using Acceptor = std::function<void(int descriptor)>;

    explicit InnerHost(Acceptor acceptor);
    /// The connections made stay up; later ones fail.
    ~InnerHost();
    InnerHost(const InnerHost&) = delete;
    InnerHost& operator=(const InnerHost&) = delete;

    /// "ws://in-process.invalid:N", with a number of its own.
    std::string url() const;

    /// The client's end of a new connection to the host at that address, or -1 with errno set when there is none.
    static int connect(const SocketAddress& address);

private:
    unsigned short number_;
};

/// One thing that happened to a WebSocket. Nothing follows Closed or Failed.
struct SocketReport {
    enum class Kind { Opened, Text, Binary, Closed, Failed };

    Kind kind;
    std::string content;  ///< The message, the peer's reason for closing, or the error: none for a refused handshake.
    int code = 0;         ///< The close code, or the HTTP status that refused the handshake.
    std::string statusMessage;  ///< Failed: the message of the HTTP response that refused the handshake.
    bool isTooLong = false;     ///< Failed: the peer sent a message longer than a socket takes.
};

/// The WebSocket protocol on one connection. No call blocks; the work is done inside `advance` and `send`.
class SocketChannel {
public:
    /// A longer message fails the connection.
    static constexpr std::size_t messageLimit = 4 << 20;
    /// The most messages that one call of `advance` reads, so that a peer that sends without end cannot hold up a
    /// frame. The rest wait for the next call.
    static constexpr int messagesPerAdvance = 64;

    /// A secure peer must show a certificate for the host that the system trusts. A server inside the program is
    /// reached without the network.
    static std::unique_ptr<SocketChannel> connect(const SocketAddress& address, SocketHeaders headers = {});
    /// Takes over an accepted connection, over TCP or from an inner host, and answers its handshake, whose first bytes,
    /// or whole request, may have been read from it already.
    static std::unique_ptr<SocketChannel> accept(int descriptor, std::string alreadyRead = {});

    /// Cuts the connection without a word.
    virtual ~SocketChannel() = default;

    /// Does all that can be done without waiting, and returns what has happened since the last call.
    virtual std::vector<SocketReport> advance() = 0;
    /// Only between Opened and the end. Messages go out in order.
    virtual void send(std::string message, bool isBinary) = 0;
    /// About the memory that the messages still waiting to go out in whole take, their bookkeeping included.
    virtual std::size_t queuedBytes() const = 0;
    /// Tells an open peer that the connection is about to be cut.
    virtual void sayGoodbye() = 0;
};

}  // namespace engine
