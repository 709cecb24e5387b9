/*
 * These tests drive a WebSocket against real peers: an echoing listener, a bare TCP socket, or a
 * TLS relay in front of the echo. The socket hands its reports to a callback; Client queues them,
 * and its next() runs frames until one is there, so a test reads as a sequence of sends and
 * awaited reports. The TLS relay needs a thread of its own, because the main thread is busy with
 * frames.
 */
#include "engine/platform/web_socket.h"

#include <csignal>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <unistd.h>

#include "drive/scratch_folder.h"
#include "engine/frame.h"
#include "server/listener.h"
#include "support/frames.h"

using engine::SocketAddress;
using engine::SocketReport;
using engine::WebSocket;
using testing::HasSubstr;
using Kind = SocketReport::Kind;

namespace {

struct Client {
    std::vector<SocketReport> reports;
    // Declared after the reports, so that they exist before it and outlive it. Its callback holds
    // this object's address, so a Client must stay where it was built.
    WebSocket socket;

    explicit Client(const std::string& url) : socket(url, [this](const auto& report) { reports.push_back(report); }) {}

    /// Other threads take real time, so the game's clock stands still meanwhile.
    SocketReport next() {
        // With no game time passing, the limit on connecting cannot run out in here, however slow
        // the peer's thread is.
        while (reports.empty()) {
            engine::runFrame(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const SocketReport first = reports.front();
        reports.erase(reports.begin());
        return first;
    }
};

struct EchoServer {
    server::Listener listener{[this](auto peer, const SocketReport& report) {
        if (report.kind == Kind::Opened) listener.trust(peer);
        if (report.kind == Kind::Text) listener.sendText(peer, report.content);
        if (report.kind == Kind::Binary) listener.sendBinary(peer, report.content);
    }};
};

/// A bare TCP socket on loopback.
struct Tcp {
    // Skipped when a descriptor is given, so Tcp{accept(...)} takes over the accepted connection
    // without opening another socket. Either way the destructor closes it.
    int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};

    ~Tcp() { close(descriptor); }

    std::string listen() {
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(descriptor, name(), size) | ::listen(descriptor, 1) | getsockname(descriptor, name(), &size), 0);
        return std::to_string(ntohs(address.sin_port));
    }
    void connect(unsigned short port) {
        address.sin_port = htons(port);
        EXPECT_EQ(::connect(descriptor, name(), sizeof address), 0);
    }
    sockaddr* name() { return reinterpret_cast<sockaddr*>(&address); }
};

/// A self-signed certificate for the given names, and the server's settings that present it.
struct Identity {
    // All three are owned here. The settings take their own references to the key and the
    // certificate, so the destructor still has to free each.
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    SSL_CTX* settings = SSL_CTX_new(TLS_server_method());

    explicit Identity(const char* names) {
        X509_set_version(certificate, X509_VERSION_3);
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* subject = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(subject, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(names), -1, -1,
                                   0);
        X509_set_issuer_name(certificate, subject);
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names);
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
        // The signature covers everything set above, so it has to come last.
        X509_sign(certificate, key, EVP_sha256());
        SSL_CTX_use_cert_and_key(settings, certificate, key, nullptr, 1);
    }
    ~Identity() {
        SSL_CTX_free(settings);
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
};

/// Takes one TLS connection and passes its bytes to and from a plain port until either side ends.
void relayTls(int listening, const Identity& identity, unsigned short plainPort) {
    const Tcp outer{accept(listening, nullptr, nullptr)};
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(identity.settings), SSL_free);
    SSL_set_fd(tls.get(), outer.descriptor);
    // Fails when the client turns the certificate down; returning then ends the thread, for which
    // the test waits.
    if (SSL_accept(tls.get()) != 1) return;

    Tcp inner;
    inner.connect(plainPort);
    pollfd ends[] = {{outer.descriptor, POLLIN}, {inner.descriptor, POLLIN}};
    // A TLS record carries at most 16384 bytes, so one SSL_read takes a whole one. A rest kept
    // inside the SSL object would not wake poll, which sees only the socket.
    char bytes[16384];
    while (poll(ends, 2, -1) > 0) {
        const bool isInward = ends[0].revents != 0;
        const long count = isInward ? SSL_read(tls.get(), bytes, sizeof bytes) : read(ends[1].fd, bytes, sizeof bytes);
        if (count <= 0) return;
        if ((isInward ? write(ends[1].fd, bytes, count) : SSL_write(tls.get(), bytes, int(count))) != count) return;
    }
}

TEST(SocketAddress, ReadsWebSocketUrlsAndNothingElse) {
    // Each expectation lists host, port, authority and target. A missing port becomes 80 for ws
    // and 443 for wss but stays out of the authority; an IPv6 address loses its brackets as the
    // host and keeps them in the authority.
    const std::pair<const char*, const char*> good[] = {
        {"ws://gate.example.org", "gate.example.org 80 gate.example.org /"},
        {"wss://gate.example.org?v=1", "gate.example.org 443 gate.example.org /?v=1"},
        {"wss://10.0.0.1:80/a:b", "10.0.0.1 80 10.0.0.1:80 /a:b"},
        {"ws://[::1]", "::1 80 [::1] /"},
        {"ws://[::1]:9/x", "::1 9 [::1]:9 /x"},
    };
    for (const auto& [url, parts] : good) {
        const auto address = SocketAddress::parse(url);
        EXPECT_EQ(fmt::format("{} {} {} {}", address.host, address.port, address.authority(), address.target), parts);
    }
    for (const char* url : {"", "example.org", "https://example.org", "ws://", "ws://:80", "ws://a:", "ws://a:0",
                            "ws://a:65536", "ws://a:8x", "ws://me@a", "ws://::1", "ws://a/b c", "ws://a/\r\nHost: b"}) {
        EXPECT_THROW(SocketAddress::parse(url), std::invalid_argument) << url;
    }
}

TEST(WebSocket, CarriesTextAndBytesInOrderToAHostGivenByName) {
    EchoServer echo;
    Client client(fmt::format("ws://localhost:{}", echo.listener.port()));
    ASSERT_EQ(client.next().kind, Kind::Opened);

    const std::string bytes(engine::SocketChannel::messageLimit, '\xff');
    client.socket.sendBinary(bytes);
    client.socket.sendText("after");
    const SocketReport first = client.next(), second = client.next();
    EXPECT_TRUE(first.kind == Kind::Binary && first.content == bytes);
    EXPECT_TRUE(second.kind == Kind::Text && second.content == "after");
}

TEST(WebSocket, ReachesAServerInsideTheProgramOverAPairOfSocketsThatIsItsAlone) {
    server::Listener inside{[&](auto peer, const SocketReport& report) {
                                if (report.kind == Kind::Text) inside.sendText(peer, report.content + " back");
                            },
                            {},
                            server::Listener::Reach::InProcess};
    EXPECT_EQ(inside.port(), 0);
    Client client(inside.url());
    ASSERT_EQ(client.next().kind, Kind::Opened);
    client.socket.sendText("there");
    EXPECT_EQ(client.next().content, "there back");

    const int descriptor = engine::InnerHost::connect(SocketAddress::parse(inside.url()));
    sockaddr_storage own{}, peer{};
    socklen_t ownSize = sizeof own, peerSize = sizeof peer;
    ASSERT_EQ(getsockname(descriptor, reinterpret_cast<sockaddr*>(&own), &ownSize), 0);
    ASSERT_EQ(getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &peerSize), 0);
    EXPECT_EQ(own.ss_family, AF_UNIX);
    // The address of an unnamed Unix socket is the family alone, two bytes on Linux, so the
    // lengths add up to 4; a path or an abstract name would make them longer.
    EXPECT_EQ(ownSize + peerSize, 2 * sizeof(sa_family_t)) << "neither end has a name that another could find";
    close(descriptor);
}

TEST(WebSocket, ReportsNothingOnceItsListenerHasDestroyedIt) {
    EchoServer echo;
    int messages = 0;
    std::optional<WebSocket> socket;
    socket.emplace(echo.listener.url(), [&](const SocketReport& report) {
        if (report.kind == Kind::Opened) {
            // Both texts are sent before the first echo destroys the socket. If the second echo
            // were still reported, the count would be 2.
            for (const char* text : {"one", "two"}) socket->sendText(text);
        } else {
            ++messages;
            socket.reset();
        }
    });
    support::runSeconds(1);
    EXPECT_EQ(messages, 1);
}

TEST(WebSocket, FailsForABadUrlARefusedHandshakeAndAPeerThatHangs) {
    EXPECT_THAT(Client("gate.example.org").next().content, HasSubstr("must begin with"));

    Tcp peer;
    const std::string url = "ws://127.0.0.1:" + peer.listen();
    Client refused(url);
    // The accept below blocks this thread, on which the client's frames run too, so the client has
    // to begin connecting first.
    support::runFrames(2);
    const Tcp connection{accept(peer.descriptor, nullptr, nullptr)};
    const std::string_view response = "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n";
    ASSERT_GT(write(connection.descriptor, response.data(), response.size()), 0);
    const SocketReport refusal = refused.next();
    EXPECT_EQ(refusal.code, 403);
    EXPECT_EQ(refusal.statusMessage, "Forbidden");
    EXPECT_EQ(refusal.content, "") << "a refusal is no error of the connection";

    // Nobody accepts this connection: the system completes it in the listener's queue, and no
    // answer to the handshake ever comes. The limit lies between 9.9 and 10.1 seconds.
    Client waiting(url);
    support::runSeconds(9.9);
    EXPECT_EQ(waiting.socket.state(), WebSocket::State::Connecting);
    support::runSeconds(0.2);
    ASSERT_EQ(waiting.socket.state(), WebSocket::State::Closed);
    EXPECT_THAT(waiting.next().content, HasSubstr("timed out"));
}

TEST(WebSocket, SpeaksTlsOnlyWithATrustedCertificateForItsHost) {
    // Writing to a connection that the other end has closed would otherwise kill the process; now
    // the write just fails and the relay returns.
    signal(SIGPIPE, SIG_IGN);
    const Identity named("DNS:localhost"), numbered("IP:127.0.0.1"), other("DNS:example.org"),
        stranger("DNS:localhost,IP:127.0.0.1");
    const drive::ScratchFolder folder;
    const auto trusted = folder.path() / "trusted.pem";
    FILE* file = fopen(trusted.c_str(), "w");
    // The stranger is left out: its names fit the hosts, so only the missing trust can refuse it.
    for (const Identity* identity : {&named, &numbered, &other}) PEM_write_X509(file, identity->certificate);
    fclose(file);
    // OpenSSL takes its default trusted certificates from the file named here, so this comes
    // before the first TLS connection, and after the file is closed and complete.
    setenv("SSL_CERT_FILE", trusted.c_str(), 1);

    const struct {
        const Identity& identity;
        const char* host;
        bool opens;
    } cases[] = {{named, "localhost", true},
                 {numbered, "127.0.0.1", true},
                 {named, "127.0.0.1", false},
                 {other, "localhost", false},
                 {stranger, "localhost", false}};
    EchoServer echo;
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        Tcp front;
        const std::string port = front.listen();
        // Destruction runs backwards: the client goes first, which ends the relay, which is joined
        // before the listening socket closes. The identity is passed by reference because a copy
        // would free its pointers a second time.
        const std::jthread relay(relayTls, front.descriptor, std::cref(row.identity), echo.listener.port());
        Client client(fmt::format("wss://{}:{}", row.host, port));
        const SocketReport first = client.next();
        if (row.opens) {
            ASSERT_EQ(first.kind, Kind::Opened) << first.content;
            client.socket.sendText("sealed");
            EXPECT_EQ(client.next().content, "sealed");
        } else {
            EXPECT_THAT(first.content, HasSubstr("certificate verify failed"));
        }
    }
}

}  // namespace
