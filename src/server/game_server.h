#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/codec/json.h"
#include "engine/platform/value_store.h"

namespace server {

struct Settings {
    /// Where the players are kept; in memory only when empty.
    std::filesystem::path dataFolder;
    /// Grants every player developer rights.
    bool developer = false;
};

/// Keeps one JSON record for each player, and answers messages by the table in routes.cpp.
class GameServer {
public:
    explicit GameServer(const Settings& settings);

    /// The answer's body. The player is the one whose id the message carries, else the one who last used the device,
    /// else a new one. A stored record that could not be served is set aside, and the player starts afresh here while
    /// the device keeps its own records. Raises for a message that is no login.
    Json logIn(const std::string& device, const Json& message);
    /// The answer's body, with an "err" if the message could not be served. A message that comes again, because its
    /// answer was lost, gets the same answer and takes no second effect. A change that would leave the record too large
    /// or too deep for an answer to carry is refused. One that the store could not take to disk is undone, and its
    /// answer has "retry" true beside the "err": the message took no effect, and may be sent again. Until the player's
    /// next login, after which the device sends it again before any later one, the messages of its type numbered after
    /// it are answered so too: they take effect in the device's order, which keeps the receipts of the last ones served
    /// those of the messages that the device may still send again.
    Json serve(const std::string& uid, const Json& message);

    /// The player's record; null for one who never logged in, or whose record is damaged.
    Json player(const std::string& uid) const;

    /// Lists only these games from now on, as a server may that redeems in fewer of them.
    void listGames(std::vector<int> games) { games_ = std::move(games); }

private:
    static const Json* receiptFor(const Json& player, const Json& message);
    static void keepReceipt(Json& player, const Json& message, const Json& answer);
    static void forgetReceiptsFrom(Json& player, const Json& loginSeq);

    std::string identify(const std::string& device, const std::string& claimedUid) const;
    /// Keeps the text in a file of its own beside the store, and tells of it.
    void setAside(const std::string& uid, std::string_view text, std::string_view damage) const;
    /// Returns false when a change did not reach the file: it then stays in memory, to go to disk with the next save
    /// that can. A record that is as it was is no change.
    bool save(const Json& player);
    /// Saves a change that a message made, or undoes it and raises Retry.
    void keep(const Json& player);

    std::filesystem::path folder_;
    bool isDeveloper_;
    std::vector<int> games_;
    engine::ValueStore store_;
    /// For a player and a type of message that must take effect once, the lowest number of one that could not be kept
    /// since the player's last login. In memory only: a new server starts with a new connection, and so with a login.
    std::map<std::pair<std::string, std::string>, std::int64_t> toRetry_;
};

}  // namespace server
