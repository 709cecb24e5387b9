#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/codec/json.h"
#include "core/delayed_process.h"
#include "core/handlers.h"
#include "engine/action.h"

namespace engine {
class WebSocket;
struct SocketReport;
}  // namespace engine

/// The one socket to the gateway: it signs and sends frames, reads what comes back, keeps the heartbeat, and tells
/// NetWorkCtrl of a drop. A socket that was given up reports nothing more, so it can never touch its successor.
class NetWorkSocket {
public:
    NetWorkSocket();
    virtual ~NetWorkSocket();

    static NetWorkSocket& Instance();
    static Handlers<NetWorkSocket> handlers();

    static constexpr int HEARTBEAT_TIME = 25000;
    /// The headers that the signature covers.
    static constexpr std::array<std::string_view, 5> filterKey{"X-Ca-Key", "X-Ca-Nonce", "X-Ca-Signature-Method",
                                                               "X-Ca-Timestamp", "X-Ca-Version"};

    std::unique_ptr<engine::WebSocket> socket;
    Json data;  ///< The settings record.
    bool isSocketLoginSucc = false;
    std::string check;  ///< The last signature.

    /// Subscribes the drop handlers and opens a socket to the record's "host", unless there is one.
    virtual void init(const Json& settings);
    virtual void initScoket(const std::string& host);
    /// Closes and forgets the socket. The login and the heartbeat end with it, and no drop is reported.
    void disposeSocket();
    /// The same, after withdrawing the drop handlers: the start of a pause.
    void outAction();

    bool getSocketLoginSucc() const;
    /// True unless a socket is open, logged in or not.
    static bool netWorkIsOffLine();

    /// Sends one message in a signed frame; without an open socket it starts the drop handling instead. Raises
    /// std::invalid_argument when the message is too long for a frame.
    void request(const Json& message, bool login);
    /// Whether a frame can carry the message, in the envelope that `request` would wrap it in.
    bool carries(const Json& message, bool login = false);
    /// Sends a kept message from its JSON text.
    void excuteRequest(std::string_view text);
    void requestText(const std::string& text);
    virtual void send(const std::string& text, const std::string& bytes, bool isBinaryType);

    void openHeart();
    void heartbeat();
    void clearAllTime();

    void OnOpen();
    void OnMessageRecv(const std::string& text);
    void OnBinaryRecv(const std::string& bytes);
    void OnClosed(int code, const std::string& message);
    /// `status` and `message` are those of the HTTP response that refused the handshake, if one did; `text` is then
    /// empty.
    void OnError(const std::string& text, int status = 0, const std::string& message = {});

    void on(std::string_view eventName, std::string_view methodName);
    void off(std::string_view eventName, std::string_view methodName);
    void onIOError();
    void eventClose() { onIOError(); }
    void onOffline(const Json& params);
    /// Takes a list whose first text is the whole frame: "HO#" and the server's time.
    void onHeartbeat(const Json& texts);
    void socketSucc() {}

    // The signature, over an envelope whose header values are still plain texts.
    static std::string getContentMD5(std::string_view text);
    static std::string getSignature(const Json& envelope, std::string_view secret);
    static std::string _getSignedHeader(const Json& envelope);
    static std::string _buildUrl(const Json& envelope);

    // The text cipher; see core/codec/text_cipher.h.
    static std::string addSalt(std::string_view text);
    static std::string cutSalt(std::string_view salted);
    static std::string encrypt(std::string_view text, std::string_view key, std::string_view vector);
    static std::string decrypt(std::string_view cipher, std::string_view key, std::string_view vector);

protected:
    virtual void onReport(const engine::SocketReport& report);
    bool isOpen() const;

private:
    Json buildEnvelope(const Json& message, bool login);
    bool isOpenOrDrop();
    /// Subscribes in place of any earlier subscription, so that reconnects do not pile them up.
    void onAfresh(std::string_view eventName, std::string_view methodName);
    void withdrawDropHandlers();
    /// Until the login has been answered, whatever comes can only be its answer. One that cannot be read is a
    /// refusal, so that the login is tried again; later, the error is the callback's as usual.
    bool readOrRefuseLogin(const engine::Action& read);
    /// A connection that opened and ended before its login was answered tells why the game cannot log in.
    void tellLoginCut(const engine::SocketReport& report);
    /// Tells why, and drops the connection, whose reconnect tries again in its own time.
    void refuseLogin(const std::string& cause);
    void dispatch(const std::string& text);
    void dispatchSystemFrame(const std::string& text);
    void dispatchAnswer(const Json& answer);

    DelayedProcess<> delayedProcess;  ///< The heartbeat's timer.
    bool hasOpened_ = false;          ///< The current socket has been open, so a failure is no unreachable server.
    bool isLoginAnswered_ = false;    ///< On the current socket.
};
