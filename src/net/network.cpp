/*
 * Lets one frame out for each message read, with `isBusy_` marking the turn. While it is set,
 * `send` queues frames in `waiting_`; arrivals queue in `unread_`, and `receive` takes one only
 * after a send. A message read releases at most one waiting frame before it is passed on.
 */
#include "net/network.h"

#include "core/codec/unicode.h"
#include "core/values.h"
#include "engine/platform/clock.h"
#include "engine/platform/web_socket.h"

namespace {

constexpr int sendMillis = 1000;

std::string toAscii(std::string_view text) {
    std::string ascii;
    // Goes by UTF-16 unit, so a character beyond U+FFFF becomes two "?".
    for (const char16_t unit : codec::toUtf16(text)) ascii += unit < 0x80 ? char(unit) : '?';
    return ascii;
}

}  // namespace

NetWork& NetWork::Instance() {
    static auto& instance = *new NetWork;
    return instance;
}

void NetWork::init(const Json& settings) {
    data = settings;
    initScoket(values::toText(values::member(data, "host")));
}

void NetWork::initScoket(const std::string& host) {
    // A turn left over from the old socket would hold back the first send on the new one.
    if (!socket || socket->state() == engine::WebSocket::State::Closed) {
        socket.reset();
        isBusy_ = false;
        waiting_.clear();
        unread_.clear();
    }
    NetWorkSocket::initScoket(host);
}

void NetWork::send(const std::string& text, const std::string& bytes, bool isBinaryType) {
    if (isOpen() && isBusy_) return waiting_.push_back({text, bytes, isBinaryType});
    NetWorkSocket::send(toAscii(text), bytes, isBinaryType);
    if (!isOpen()) return;
    isBusy_ = true;
    sendingUntil_ = engine::clock::ticks() + sendMillis;
    if (!unread_.empty()) engine::clock::after(0, [this] { receive(); });
}

bool NetWork::isSending() const { return engine::clock::ticks() < sendingUntil_; }

void NetWork::onReport(const engine::SocketReport& report) {
    using enum engine::SocketReport::Kind;
    if (report.kind != Text && report.kind != Binary) return NetWorkSocket::onReport(report);
    unread_.push_back(report);
    receive();
}

void NetWork::receive() {
    if (!isBusy_ || unread_.empty()) return;
    const engine::SocketReport message = std::move(unread_.front());
    unread_.pop_front();
    // Cleared before the send below, which would otherwise queue the frame again. With B and C
    // waiting, this message releases C and the next one B.
    isBusy_ = false;
    if (!waiting_.empty()) {
        const Frame next = std::move(waiting_.back());
        waiting_.pop_back();
        send(next.text, next.bytes, next.isBinary);
    }
    NetWorkSocket::onReport(message);
}
