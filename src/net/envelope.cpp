// The part of NetWorkSocket that wraps a message in the gateway's signed envelope.

#include <fmt/format.h>

#include "core/basic.h"
#include "core/codec/bytes.h"
#include "core/string_utility.h"
#include "core/utils.h"
#include "core/values.h"
#include "net/network_socket.h"

namespace {

std::string textOf(const Json& record, std::string_view key) { return values::toText(values::member(record, key)); }

std::string header(const Json& envelope, std::string_view name) { return textOf(envelope.at("headers"), name); }

/// Without the scheme, the port and the path.
std::string hostName(std::string url) {
    for (const char* scheme : {"ws://", "wss://"}) url = StringUtility::ReplaceAll(url, scheme, "");
    // A bracketed IPv6 host is cut after its closing bracket, since its own colons would end it
    // early: [::1]:80 gives [::1], and host:8080/path gives host.
    return url.substr(0, url.starts_with('[') ? url.find(']') + 1 : url.find_first_of(":/?"));
}

}  // namespace

Json NetWorkSocket::buildEnvelope(const Json& message, bool login) {
    // Used twice, plain in X-Ca-Nonce and as a digest in Content-Md5, so both must come from this
    // one string.
    const std::string nonce = Utils::GetRandomString(12);
    Json envelope = {
        {"method", "POST"},
        {"isBase64", "1"},
        {"host", ""},
        {"path", login ? "/login" : "/data"},
        {"querys", Json::object()},
        {"headers",
         {
             {"x-ca-deviceid", fmt::format("{}{}@{}", textOf(data, "deviceID"), textOf(data, "random"), Basic::appKey)},
             {"X-Ca-Signature-Headers", fmt::format("{}", fmt::join(filterKey, ","))},
             {"X-Ca-Signature", ""},
             {"X-Ca-Timestamp", Utils::GetTimeStamp()},
             {"Content-Type", "application/octet-stream; charset=UTF-8"},
             {"X-Ca-Nonce", nonce},
             {"X-Ca-Version", "1"},
             {"Content-Md5", getContentMD5(nonce)},
             {"Host", hostName(textOf(data, "host"))},
             {"X-Ca-Key", Basic::appKey},
             {"X-Ca-Signature-Method", "HmacSHA256"},
         }},
        {"body", message},
    };
    Json& headers = envelope["headers"];
    // Set before the signature is made, so that it is covered if filterKey names it.
    if (login) headers["x-ca-websocket_api_type"] = "REGISTER";

    // Signed while the header values are plain texts and the signature's own field is empty. The
    // loop below turns each value into an array of one, so it has to come last.
    check = getSignature(envelope, Basic::appSecret);
    headers["X-Ca-Signature"] = check;
    for (Json& value : headers) value = Json::array({value});
    return envelope;
}

std::string NetWorkSocket::getContentMD5(std::string_view text) { return codec::toBase64(codec::md5(text)); }

std::string NetWorkSocket::getSignature(const Json& envelope, std::string_view secret) {
    std::string text = textOf(envelope, "method") + '\n';
    // Each name adds a line even if the envelope has no such header, as with Accept and Date, so
    // the lines keep their number and order.
    for (const char* name : {"Accept", "Content-Md5", "Content-Type", "Date"}) text += header(envelope, name) + '\n';
    text += _getSignedHeader(envelope) + _buildUrl(envelope);
    return codec::toBase64(codec::hmacSha256(secret, text));
}

std::string NetWorkSocket::_getSignedHeader(const Json& envelope) {
    std::string lines;
    // Follows the order of filterKey, which X-Ca-Signature-Headers lists too, so the receiver can
    // build the same lines.
    for (const std::string_view name : filterKey) lines += fmt::format("{}:{}\n", name, header(envelope, name));
    return lines;
}

std::string NetWorkSocket::_buildUrl(const Json& envelope) {
    std::string url = textOf(envelope, "path");
    // Becomes '&' after the first pair: a=1 and b=2 on /data give /data?a=1&b=2. With no pairs, as
    // in buildEnvelope, the path stands alone.
    char separator = '?';
    for (const auto& [name, value] : values::member(envelope, "querys").items()) {
        url += fmt::format("{}{}={}", std::exchange(separator, '&'), name, Utils::UrlEncode(values::toText(value)));
    }
    return url;
}
