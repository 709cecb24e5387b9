/*
 * Parses and writes WebSocket addresses, and turns what a channel reports into calls of a
 * listener. The poller's callback runs one round of delivery: it advances the channel, updates the
 * state, then hands over each report in order. Sending and closing act on the channel directly,
 * and only while the state allows it. The state is reached through a pointer that a running
 * delivery copies, so closing or destroying the socket from inside the listener stops that
 * delivery.
 */
#include "engine/platform/web_socket.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "engine/platform/clock.h"

namespace engine {
namespace {

using Kind = SocketReport::Kind;

unsigned short usualPort(bool isSecure) { return isSecure ? 443 : 80; }

[[noreturn]] void refuse(std::string_view reason) {
    throw std::invalid_argument(fmt::format("not a WebSocket address: {}", reason));
}

unsigned short readPort(std::string_view digits) {
    unsigned short port = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), port);
    if (error != std::errc() || end != digits.end() || port == 0) refuse("the port must be from 1 to 65535");
    return port;
}

std::string readHost(std::string_view host) {
    const bool isBracketed = host.starts_with('[') && host.ends_with(']');
    if (isBracketed) host = host.substr(1, host.size() - 2);
    const std::string_view marks = isBracketed ? ":." : "-._";
    const auto belongs = [&](unsigned char letter) { return std::isalnum(letter) || marks.find(letter) != marks.npos; };
    if (host.empty() || !std::ranges::all_of(host, belongs)) refuse("the host is missing or malformed");
    return std::string(host);
}

}  // namespace

SocketAddress SocketAddress::parse(std::string_view url) {
    SocketAddress address{.isSecure = url.starts_with("wss://")};
    if (!address.isSecure && !url.starts_with("ws://")) refuse("it must begin with ws:// or wss://");
    if (std::ranges::any_of(url, [](unsigned char letter) { return letter <= ' ' || letter > '~' || letter == '#'; })) {
        refuse("it holds a blank or another character that must be escaped");
    }
    url.remove_prefix(url.find("//") + 2);

    const auto authority = url.substr(0, url.find_first_of("/?"));
    const auto target = url.substr(authority.size());
    // The last colon starts the port unless a bracket ends the authority: "[::1]" has no port,
    // while "[::1]:80" splits before 80. In an unbracketed "::1" the split leaves a colon in the
    // host, which readHost refuses.
    const auto colon = authority.ends_with(']') ? authority.npos : authority.rfind(':');
    address.host = readHost(authority.substr(0, colon));
    address.port = colon == authority.npos ? usualPort(address.isSecure) : readPort(authority.substr(colon + 1));
    address.target = fmt::format("{}{}", target.starts_with('/') ? "" : "/", target);
    return address;
}

std::string SocketAddress::authority() const {
    const std::string name = host.find(':') == host.npos ? host : fmt::format("[{}]", host);
    return port == usualPort(isSecure) ? name : fmt::format("{}:{}", name, port);
}

WebSocket::WebSocket(Listener listener)
    : listener_(std::move(listener)),
      deadline_(clock::ticks() + openingMillis),
      poller_([this] { deliverReports(); }) {}

WebSocket::WebSocket(std::string_view url, Listener listener, SocketHeaders headers) : WebSocket(std::move(listener)) {
    try {
        channel_ = SocketChannel::connect(SocketAddress::parse(url), std::move(headers));
    } catch (const std::exception& error) {
        // Kept until the first delivery, so a bad address reaches the listener as a Failed report
        // instead of an exception.
        failure_ = error.what();
    }
}

WebSocket::WebSocket(int descriptor, Listener listener, std::string alreadyRead) : WebSocket(std::move(listener)) {
    channel_ = SocketChannel::accept(descriptor, std::move(alreadyRead));
}

WebSocket::~WebSocket() { *state_ = State::Closed; }

void WebSocket::sendText(std::string text) {
    if (state() == State::Open) channel_->send(std::move(text), false);
}

void WebSocket::sendBinary(std::string bytes) {
    if (state() == State::Open) channel_->send(std::move(bytes), true);
}

std::size_t WebSocket::queuedBytes() const { return channel_ ? channel_->queuedBytes() : 0; }

void WebSocket::close() {
    if (state() == State::Open) channel_->sayGoodbye();
    *state_ = State::Closed;
    channel_.reset();
}

std::vector<SocketReport> WebSocket::collectReports() {
    if (!channel_) return {{Kind::Failed, failure_}};
    auto reports = channel_->advance();
    // An Opened report that arrives in the same round as the deadline wins, since only an empty
    // round can time out.
    if (reports.empty() && state() == State::Connecting && clock::ticks() >= deadline_) {
        return {{Kind::Failed, "the connection attempt timed out"}};
    }
    return reports;
}

void WebSocket::deliverReports() {
    if (state() == State::Closed) return;
    const auto reports = collectReports();
    if (reports.empty()) return;

    // The listener may destroy this socket, so the loop works on copies and looks at the state before each touch.
    const auto state = state_;
    // Destroying the socket would otherwise destroy the function while it runs.
    const auto listener = listener_;
    for (const SocketReport& report : reports) {
        if (*state == State::Closed) return;
        if (report.kind == Kind::Opened) *state = State::Open;
        if (report.kind == Kind::Closed || report.kind == Kind::Failed) {
            *state = State::Closed;
            // The state and channel change before the listener hears of it, so it can send on
            // Opened, and on Closed or Failed its sends do nothing.
            channel_.reset();
        }
        guarded([&] { listener(report); });
    }
}

}  // namespace engine
