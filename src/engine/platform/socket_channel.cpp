#include "engine/platform/socket_channel.h"

#include <cerrno>
#include <deque>
#include <future>
#include <map>
#include <optional>
#include <thread>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/generic/stream_protocol.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using Error = boost::system::error_code;
using Endpoints = std::vector<tcp::endpoint>;
using Kind = SocketReport::Kind;
using Plain = tcp::socket;
using Secure = asio::ssl::stream<tcp::socket>;
/// One end of a pair of sockets that an inner host made.
using Inner = asio::generic::stream_protocol::socket;

/// The inner hosts by their numbers.
std::map<unsigned short, InnerHost::Acceptor>& innerHosts() {
    static std::map<unsigned short, InnerHost::Acceptor> hosts;
    return hosts;
}

template <class Future>
bool isReady(const Future& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// A numeric address is ready at once. A name is looked up on a thread that nobody waits for, as a lookup can hang.
std::future<Endpoints> lookUp(const SocketAddress& address) {
    if (address.host.ends_with(".invalid")) {
        std::promise<Endpoints> none;
        none.set_exception(std::make_exception_ptr(boost::system::system_error(asio::error::host_not_found)));
        return none.get_future();
    }
    Error notNumeric;
    const auto numeric = asio::ip::make_address(address.host, notNumeric);
    if (!notNumeric) {
        std::promise<Endpoints> known;
        known.set_value({{numeric, address.port}});
        return known.get_future();
    }
    std::packaged_task<Endpoints()> lookup([address] {
        asio::io_context context;
        const auto found = tcp::resolver(context).resolve(address.host, std::to_string(address.port));
        return Endpoints(found.begin(), found.end());
    });
    auto endpoints = lookup.get_future();
    std::thread(std::move(lookup)).detach();
    return endpoints;
}

/// Reading the system's certificates takes several frames, so it is done once, on the side.
const std::shared_future<std::shared_ptr<asio::ssl::context>>& trust() {
    OPENSSL_init_ssl(0, nullptr);  // Set up first, the library is still there when the reader is joined at exit.
    static const std::shared_future settings = std::async(std::launch::async, [] {
        auto context = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
        context->set_default_verify_paths();
        context->set_verify_mode(asio::ssl::verify_peer);
        return context;
    });
    return settings;
}

/// Makes the TLS handshake fail unless the certificate is for this host.
bool expectHost(SSL* session, const std::string& host) {
    if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session), host.c_str())) return true;
    return SSL_set1_host(session, host.c_str()) && SSL_set_tlsext_host_name(session, host.c_str());
}

template <class Transport>
class Channel final : public SocketChannel {
public:
    Channel(const SocketAddress& address, SocketHeaders headers)
        : address_(address), headers_(std::move(headers)), endpoints_(lookUp(address)) {}

    Channel(int descriptor, std::string alreadyRead) : alreadyRead_(std::move(alreadyRead)) {
        adopt(descriptor);
        stream_->async_accept(asio::buffer(alreadyRead_), then(&Channel::opened));
    }

    /// A client on a socket that is connected already, or that could not be had, for that reason.
    Channel(int descriptor, Error failure, const SocketAddress& address, SocketHeaders headers)
        : address_(address), headers_(std::move(headers)) {
        if (descriptor < 0) {
            end(failure);
        } else {
            adopt(descriptor);
            upgrade();
        }
    }

    std::vector<SocketReport> advance() override {
        // A socket to an inner host is connected when it is made.
        if constexpr (!isInner) {
            if (endpoints_.valid() && (!isSecure || isReady(trust())) && isReady(endpoints_)) dial();
        }
        readsLeft_ = messagesPerAdvance;
        if (std::exchange(isReadingHeld_, false) && !hasEnded_) read();
        work();
        return std::exchange(reports_, {});
    }

    void send(std::string message, bool isBinary) override {
        queued_ += costOf(message);
        outbox_.push_back({std::move(message), isBinary});
        if (outbox_.size() == 1) write();
        work();
    }

    std::size_t queuedBytes() const override { return queued_; }

    void sayGoodbye() override {
        stream_->async_close(websocket::close_code::normal, [](Error) {});
        work();
    }

private:
    static constexpr bool isSecure = std::is_same_v<Transport, Secure>, isInner = std::is_same_v<Transport, Inner>;

    struct Message {
        std::string content;
        bool isBinary;
    };

    /// A short message takes more for its place in the queue and on the heap than for its bytes.
    static std::size_t costOf(const std::string& content) { return sizeof(Message) + 16 + content.size(); }

    void work() {
        context_.restart();
        context_.poll();
    }

    /// The completion of one step: on to the next, or the end of the connection.
    auto then(void (Channel::*next)()) {
        return [this, next](Error error, auto&&...) { error ? end(error) : (this->*next)(); };
    }

    void dial() {
        try {
            if constexpr (isSecure) {
                stream_.emplace(context_, *trust().get());
            } else {
                stream_.emplace(context_);
            }
            asio::async_connect(beast::get_lowest_layer(*stream_), endpoints_.get(), then(&Channel::connected));
        } catch (const boost::system::system_error& failure) {
            end(failure.code());
        }
    }

    void adopt(int descriptor) {
        if constexpr (isInner) {
            stream_.emplace(context_, asio::generic::stream_protocol(AF_UNIX, 0), descriptor);
        } else {
            stream_.emplace(context_, tcp::v4(), descriptor);
        }
        tune();
    }

    void tune() {
        Error ignored;
        beast::get_lowest_layer(*stream_).set_option(tcp::no_delay(true), ignored);
        stream_->read_message_max(messageLimit);
        stream_->auto_fragment(false);
    }

    void connected() {
        tune();
        if constexpr (isSecure) {
            Secure& tls = stream_->next_layer();
            if (!expectHost(tls.native_handle(), address_.host)) return end(asio::error::invalid_argument);
            tls.async_handshake(Secure::client, then(&Channel::upgrade));
        } else {
            upgrade();
        }
    }

    void upgrade() {
        if (!headers_.empty()) {
            stream_->set_option(
                websocket::stream_base::decorator([headers = headers_](websocket::request_type& request) {
                    for (const auto& [name, value] : headers) request.set(name, value);
                }));
        }
        stream_->async_handshake(response_, address_.authority(), address_.target, then(&Channel::opened));
    }

    void opened() {
        reports_.push_back({Kind::Opened});
        read();
    }

    void read() { stream_->async_read(inbox_, then(&Channel::received)); }

    void received() {
        if (hasEnded_) return;
        reports_.push_back({stream_->got_text() ? Kind::Text : Kind::Binary, beast::buffers_to_string(inbox_.data())});
        inbox_.clear();
        if (--readsLeft_ > 0) {
            read();
        } else {
            isReadingHeld_ = true;
        }
    }

    /// A failed write is left for the read to report, after the messages that had already arrived.
    void write() {
        stream_->binary(outbox_.front().isBinary);
        stream_->async_write(asio::buffer(outbox_.front().content), [this](Error error, std::size_t) {
            queued_ -= costOf(outbox_.front().content);
            outbox_.pop_front();
            if (!error && !outbox_.empty()) write();
        });
    }

    void end(Error error) {
        if (std::exchange(hasEnded_, true)) return;
        // A peer that says goodbye and does not wait for the reply has still closed in good order.
        if (error == websocket::error::closed || (stream_ && stream_->reason())) {
            reports_.push_back({Kind::Closed, stream_->reason().reason.c_str(), stream_->reason().code});
        } else if (error == websocket::error::upgrade_declined) {
            // A refusal is no error of the connection: the response says what there is to say.
            reports_.push_back({Kind::Failed, {}, int(response_.result_int()), std::string(response_.reason())});
        } else if (error == websocket::error::message_too_big) {
            reports_.push_back({.kind = Kind::Failed, .content = error.message(), .isTooLong = true});
        } else {
            reports_.push_back({Kind::Failed, error.message()});
        }
    }

    SocketAddress address_;
    SocketHeaders headers_;
    std::string alreadyRead_;           ///< Of an accepted connection's request; the handshake reads it first.
    std::future<Endpoints> endpoints_;  ///< Valid until the connection is dialled.
    websocket::response_type response_;
    beast::flat_buffer inbox_;
    std::deque<Message> outbox_;
    std::size_t queued_ = 0;
    int readsLeft_ = messagesPerAdvance;
    bool isReadingHeld_ = false;  ///< Until the next `advance`, after it has read all that it may.
    std::vector<SocketReport> reports_;
    bool hasEnded_ = false;
    // Last, so that unfinished steps go before the buffers that they use.
    asio::io_context context_{1};
    std::optional<websocket::stream<Transport, false>> stream_;
};

}  // namespace

InnerHost::InnerHost(Acceptor acceptor) {
    auto& hosts = innerHosts();
    number_ = 1;
    while (hosts.contains(number_)) ++number_;
    hosts.emplace(number_, std::move(acceptor));
}

InnerHost::~InnerHost() { innerHosts().erase(number_); }

std::string InnerHost::url() const { return fmt::format("ws://{}:{}", hostName, number_); }

int InnerHost::connect(const SocketAddress& address) {
    const auto host = innerHosts().find(address.port);
    if (address.host != hostName || host == innerHosts().end()) {
        errno = ECONNREFUSED;
        return -1;
    }
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0) return -1;
    host->second(ends[1]);
    return ends[0];
}

std::unique_ptr<SocketChannel> SocketChannel::connect(const SocketAddress& address, SocketHeaders headers) {
    if (address.host == InnerHost::hostName && !address.isSecure) {
        const int descriptor = InnerHost::connect(address);
        const Error failure(descriptor < 0 ? errno : 0, boost::system::system_category());
        return std::make_unique<Channel<Inner>>(descriptor, failure, address, std::move(headers));
    }
    if (address.isSecure) return std::make_unique<Channel<Secure>>(address, std::move(headers));
    return std::make_unique<Channel<Plain>>(address, std::move(headers));
}

std::unique_ptr<SocketChannel> SocketChannel::accept(int descriptor, std::string alreadyRead) {
    sockaddr_storage name{};
    socklen_t size = sizeof name;
    if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&name), &size) == 0 && name.ss_family == AF_UNIX) {
        return std::make_unique<Channel<Inner>>(descriptor, std::move(alreadyRead));
    }
    return std::make_unique<Channel<Plain>>(descriptor, std::move(alreadyRead));
}

}  // namespace engine
