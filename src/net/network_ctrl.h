#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "core/codec/json.h"

/// The game's side of the connection. It numbers every message, keeps it until its answer comes, sends what is kept
/// again after each login, reconnects after drops, and posts the answers on the event centre.
class NetWorkCtrl {
public:
    /// Orders decimal texts as their numbers.
    struct ByNumber {
        bool operator()(const std::string& a, const std::string& b) const {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        }
    };

    static NetWorkCtrl& Instance();

    /// `isDrop` is false for the first connect of a login and true for every reconnect.
    static void ConnectServer(bool isDrop);

    /// Takes over a message that must take effect once, given its number and JSON text: keeps it across a restart, and
    /// hands it to `sendKept` when it may go. False when it could not keep it: then nothing is sent.
    using Keeper = std::function<bool(const std::string& number, const std::string& text)>;

    /// What became of a message.
    enum class Sent {
        Taken,    ///< Kept until it is answered, and sent when it may go.
        TooLong,  ///< No frame can carry it. It is logged as an error and dropped.
        NotKept,  ///< The keeper could not keep it, so it is not sent.
    };

    /// Writes the number, "pg", "os" and "uid" into the message itself, keeps a copy, and sends it when logged in.
    /// With `keepFirst`, the message is handed to it instead. Such a message, or an upload of the records, that no
    /// frame could carry is dropped at once.
    static Sent SendWebSocketRequest(Json& message, const Keeper& keepFirst = {});
    /// Takes a message that a keeper keeps among the connection's, and sends it now when logged in as its player.
    static void sendKept(const std::string& number, const std::string& text);
    /// Numbers from here on are above this one, which a message of an earlier run still holds.
    static void keepNumbersAbove(int number);
    /// Always a text frame, whatever the flag says.
    static void SendTextWebSocketRequest(const std::string& text, bool isBinaryType = false);

    /// Open and logged in.
    static bool isNetValid();
    /// True when the server is the one inside this program, which pays nothing out. Known from the first connect on.
    static bool usesLocalServer();
    /// The name under which this device registers with the gateway.
    static std::string deviceTag();

    /// Gives up the socket and reconnects after 5 seconds.
    static void onDropLine();
    /// Gives up the socket and reconnects after that many seconds.
    static void offline(float secondTime);
    /// The gateway's pause order: a list whose first text ends in "@" and the seconds. Without them, an hour.
    static void onOffline(const Json& params);

    /// An answer ends its kept message and is posted, unless it has "retry" true: then the server took nothing of the
    /// message, which stays kept and goes again after a new login.
    static void onMessage(const Json& body);
    /// Sends every kept message of the player who is logged in but the login itself, oldest first. A message of another
    /// player waits for that player's login: under this one it would be refused, and its player would lose it.
    static void onLoadingSucc(const std::string& loginSeq);
    /// The player whom an accepted login answer names.
    static std::string playerOf(const Json& loginAnswer);
    /// The player whom the login that holds names; empty while not logged in.
    static std::string loggedInPlayer();
    static void resetReConnetCount();

    /// Why the game could not log in at its last try, while it keeps trying; empty once a login has been answered.
    static const std::string& loginTrouble() { return Instance().loginTrouble_; }
    /// Keeps the cause for the loading screen, and tells whoever runs the game once for each cause, not at each retry.
    static void reportLoginTrouble(const std::string& cause);
    /// The server has answered a login.
    static void clearLoginTrouble();

    /// Reads a text that the phone's side has encoded. A failure is logged and gives the text as far as it got.
    static std::string PubComDecode(std::string_view text);

    Json parm;                                               ///< The settings record of the last connect.
    std::map<std::string, std::string, ByNumber> msgBuffer;  ///< The JSON text of each unanswered message.
    std::string os = "browser";
    int seq = 0;  ///< Drawn at the first connect, then above every kept number.
    bool firstConnect = true;
    int reConnetCount = 0;  ///< Drops since the last login.

    /// Whether an upload of the records is still unanswered.
    bool keepsAnUpload() const;
    /// The game has taken the server's records: uploads go out from now on. Those held until now were made without
    /// them, and would overwrite them, so they are forgotten.
    static void onServerRecordsTaken();

private:
    /// Whether the message may go under the login that holds: it names no player, or the one logged in.
    bool isForTheLogin(const Json& message) const;
    void sendUploadsOnceSaved();
    void transmit(const Json& message);
    void forgetAnswered(const std::string& number, bool succeeded);
    void sendAgainLater(const std::string& number);

    int highestKept_ = 0;                ///< The highest number of a message that an earlier run sent.
    bool hasSeenServerRecords_ = false;  ///< Until then no upload goes out, since it would overwrite them unseen.
    std::string loggedInAs_;             ///< The player whom the last login named.
    bool isAwaitingDisk_ = false;        ///< Uploads wait for the preferences to reach the disk.
    std::string loginTrouble_;
    std::set<std::string> toldTroubles_;
};
