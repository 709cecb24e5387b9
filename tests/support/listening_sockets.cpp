#include "support/listening_sockets.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/un.h>

namespace support {
namespace {

/// The inodes of the sockets that this process holds.
std::set<unsigned long> socketInodes() {
    std::set<unsigned long> inodes;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ignored)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), ignored).string();
        if (target.starts_with("socket:[")) inodes.insert(std::stoul(target.substr(8)));
    }
    return inodes;
}

/// The lines of a table in /proc/net, without its heading.
std::vector<std::string> rowsOf(const char* table) {
    std::ifstream file(std::string("/proc/self/net/") + table);
    std::vector<std::string> rows;
    std::string line;
    std::getline(file, line);
    while (std::getline(file, line)) rows.push_back(line);
    return rows;
}

/// The table writes an address as the words of memory that hold it, each in hexadecimal.
void readWords(const std::string& hex, void* into) {
    for (std::size_t word = 0; word < hex.size() / 8; ++word) {
        const auto value = std::uint32_t(std::stoul(hex.substr(word * 8, 8), nullptr, 16));
        std::memcpy(static_cast<char*>(into) + word * 4, &value, 4);
    }
}

void addTcp(const char* table, int family, const std::set<unsigned long>& ours, std::vector<ListeningSocket>& found) {
    constexpr const char* listening = "0A";
    for (const std::string& row : rowsOf(table)) {
        std::istringstream fields(row);
        std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout;
        unsigned long inode = 0;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
        if (state != listening || !ours.contains(inode)) continue;
        const std::string host = local.substr(0, local.find(':'));
        const auto port = htons(std::uint16_t(std::stoul(local.substr(local.find(':') + 1), nullptr, 16)));
        ListeningSocket socket;
        if (family == AF_INET) {
            auto& address = reinterpret_cast<sockaddr_in&>(socket.address);
            address = {.sin_family = AF_INET, .sin_port = port};
            readWords(host, &address.sin_addr);
            if (address.sin_addr.s_addr == INADDR_ANY) address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socket.size = sizeof address;
        } else {
            auto& address = reinterpret_cast<sockaddr_in6&>(socket.address);
            address = {.sin6_family = AF_INET6, .sin6_port = port};
            readWords(host, &address.sin6_addr);
            if (IN6_IS_ADDR_UNSPECIFIED(&address.sin6_addr)) address.sin6_addr = in6addr_loopback;
            socket.size = sizeof address;
        }
        found.push_back(socket);
    }
}

void addUnix(const std::set<unsigned long>& ours, std::vector<ListeningSocket>& found) {
    constexpr unsigned long acceptsConnections = 0x10000;
    for (const std::string& row : rowsOf("unix")) {
        std::istringstream fields(row);
        std::string slot, references, protocol, flags, type, state, path;
        unsigned long inode = 0;
        fields >> slot >> references >> protocol >> flags >> type >> state >> inode >> path;
        if (!(std::stoul(flags, nullptr, 16) & acceptsConnections) || !ours.contains(inode) || path.empty()) continue;
        ListeningSocket socket;
        auto& address = reinterpret_cast<sockaddr_un&>(socket.address);
        address.sun_family = AF_UNIX;
        const std::size_t length = std::min(path.size(), sizeof address.sun_path - 1);
        std::memcpy(address.sun_path, path.data(), length);
        // An abstract name begins with a zero byte, which the table shows as "@".
        if (path.starts_with('@')) address.sun_path[0] = '\0';
        socket.size = socklen_t(offsetof(sockaddr_un, sun_path) + length + (path.starts_with('@') ? 0 : 1));
        found.push_back(socket);
    }
}

}  // namespace

std::string ListeningSocket::name() const {
    char text[INET6_ADDRSTRLEN] = {};
    switch (address.ss_family) {
        case AF_INET: {
            const auto& in = reinterpret_cast<const sockaddr_in&>(address);
            return fmt::format("{}:{}", inet_ntop(AF_INET, &in.sin_addr, text, sizeof text), ntohs(in.sin_port));
        }
        case AF_INET6: {
            const auto& in = reinterpret_cast<const sockaddr_in6&>(address);
            return fmt::format("[{}]:{}", inet_ntop(AF_INET6, &in.sin6_addr, text, sizeof text), ntohs(in.sin6_port));
        }
        default: {
            const auto& local = reinterpret_cast<const sockaddr_un&>(address);
            const std::string path(local.sun_path + 1, strnlen(local.sun_path + 1, sizeof local.sun_path - 1));
            return (local.sun_path[0] == '\0' ? "@" : std::string(1, local.sun_path[0])) + path;
        }
    }
}

std::vector<ListeningSocket> listeningSockets() {
    const std::set<unsigned long> ours = socketInodes();
    std::vector<ListeningSocket> found;
    addTcp("tcp", AF_INET, ours, found);
    addTcp("tcp6", AF_INET6, ours, found);
    addUnix(ours, found);
    return found;
}

}  // namespace support
