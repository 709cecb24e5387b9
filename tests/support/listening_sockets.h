#pragma once

#include <ostream>
#include <string>
#include <vector>

#include <sys/socket.h>

namespace support {

/// A socket on which this process waits for connections, as any program on the machine can find it in /proc/net and
/// knock on it.
struct ListeningSocket {
    sockaddr_storage address{};  ///< Where to connect: a wildcard address stands as loopback.
    socklen_t size = 0;

    /// "127.0.0.1:8730", "[::1]:8730", a path, or "@" and an abstract name.
    std::string name() const;
};

/// For the tests' messages.
inline void PrintTo(const ListeningSocket& socket, std::ostream* out) { *out << socket.name(); }

/// Every socket of this process that listens, for TCP or as a Unix-domain socket.
std::vector<ListeningSocket> listeningSockets();

}  // namespace support
