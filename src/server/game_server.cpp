#include "server/game_server.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "core/codec/bytes.h"
#include "core/codec/compression.h"
#include "core/codec/protocol.h"
#include "engine/platform/clock.h"
#include "engine/platform/desktop.h"
#include "engine/platform/log.h"
#include "engine/platform/socket_channel.h"
#include "server/login.h"
#include "server/routes.h"

namespace server {
namespace {

/// For each type of message, as many as the device may have out of that type: so many that it sends no other until the
/// earliest is forgotten on its disk. Counted by type, so that the videos watched meanwhile cannot push an order's
/// receipt out.
constexpr std::ptrdiff_t receiptsPerType = protocol::onceOnlyWindow;

std::string playerKey(std::string_view uid) { return fmt::format("player/{}", uid); }
std::string deviceKey(std::string_view device) { return fmt::format("device/{}", device); }

std::int64_t now() { return engine::clock::unixMillis() / 1000; }

/// The store could not take a change to disk, so the change is undone and the message may come again.
struct Retry : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// An answer holds a record's values at most this much deeper than the record does, beside this much of its own.
constexpr int answerLevels = 4;
constexpr std::size_t answerValues = 1'000, answerBytes = 64 << 10;

/// Raises std::length_error unless any answer could carry the record's text to the game, which reads frames and JSON
/// within the same limits as this server.
void checkServable(std::string_view text) {
    codec::checkJson(text, answerLevels, answerValues);
    if (text.size() > codec::maxInflatedBytes - answerBytes) {
        throw std::length_error(fmt::format("the record takes {} bytes", text.size()));
    }
    // Scrambling adds a byte for every round of the secret, of 32 bytes; deflating adds a little to what it cannot
    // shrink.
    const auto frame = [](std::size_t bytes) { return bytes + bytes / 32; };
    constexpr std::size_t mostFramed = engine::SocketChannel::messageLimit - answerBytes;
    if (frame(text.size() + text.size() / 1000 + 64) <= mostFramed) return;
    if (const std::size_t packed = codec::compress(text).size(); frame(packed) > mostFramed) {
        throw std::length_error(fmt::format("the record packs into {} bytes", packed));
    }
}

/// The number of a message, when it is a text of decimal digits that fits.
std::optional<std::int64_t> numberOf(const Json& seq) {
    if (!seq.is_string()) return std::nullopt;
    const std::string& text = seq.get_ref<const std::string&>();
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.empty() || text.size() > 18 || !std::ranges::all_of(text, isDigit)) return std::nullopt;
    return std::stoll(text);
}

/// A receipt that the repeat rule can read: the message with its type, and the answer that it got.
bool isReadable(const Json& receipt) {
    if (!receipt.is_object()) return false;
    const Json& message = receipt.contains("message") ? receipt["message"] : Json();
    return message.is_object() && message.contains("type") && message["type"].is_string() &&
           receipt.contains("answer") && receipt["answer"].is_object();
}

/// Removes the receipts that cannot be read, and returns how many there were. Without them, a repeat of their messages
/// would take effect again, but a player whose every message fails would lose far more.
std::size_t dropUnreadableReceipts(Json& record) {
    if (!record.contains("receipts")) return 0;
    Json& receipts = record["receipts"];
    if (!receipts.is_array()) {
        record.erase("receipts");
        return 1;
    }
    return std::erase_if(receipts.get_ref<Json::array_t&>(), [](const Json& receipt) { return !isReadable(receipt); });
}

/// The stored record, with any member that it lacks from a new one, and without the receipts that cannot be read.
/// Raises for a record that is damaged otherwise.
Json readPlayer(std::string_view text, const std::string& uid, std::int64_t now, std::size_t* dropped = nullptr) {
    if (text.size() > codec::maxInflatedBytes) throw std::length_error("it is larger than any frame");
    const Json stored = codec::parseJson(text);
    if (!stored.is_object()) throw std::domain_error("it is no record");
    Json record = newPlayer(uid, now);
    record.update(stored);
    checkPlayer(record);
    if (record["uid"] != uid) throw std::domain_error("it names another player");
    const std::size_t unreadable = dropUnreadableReceipts(record);
    if (dropped) *dropped = unreadable;
    return record;
}

}  // namespace

GameServer::GameServer(const Settings& settings)
    : folder_(settings.dataFolder), isDeveloper_(settings.developer), games_(std::begin(gameIds), std::end(gameIds)) {
    if (!folder_.empty()) store_.open(folder_ / "server.db");
}

Json GameServer::logIn(const std::string& device, const Json& message) {
    if (message.at("type") != "C2S_reg_login") throw std::invalid_argument("the message is no login");
    const Json& data = message.at("data");
    const std::string uid = identify(device, data.at("info").value("uid", ""));

    Json record = newPlayer(uid, now());
    if (const auto* text = store_.find<std::string>(playerKey(uid))) {
        try {
            std::size_t unreadable = 0;
            Json stored = readPlayer(*text, uid, now(), &unreadable);
            // Every change is checked as it is saved, but a record may come from an earlier version, or be damaged.
            checkServable(*text);
            record = std::move(stored);
            // Told once: the login saves the record without them.
            if (unreadable > 0) {
                engine::log::warning(fmt::format("The local server drops {} unreadable receipt{} of player {}",
                                                 unreadable, unreadable == 1 ? "" : "s", uid));
            }
        } catch (const std::exception& damage) {
            setAside(uid, *text, damage.what());
        }
    }
    forgetReceiptsFrom(record, message.at("seq"));
    std::erase_if(toRetry_, [&](const auto& held) { return held.first.first == uid; });
    Request request{record, data, now()};
    Json answer = {{"type", "S2C_reg_login"}, {"seq", message.at("seq")}, {"data", welcome(request, isDeveloper_)}};
    // In one write: after a kill between the two, the device's next login would make another player, and leave this one
    // empty on the server.
    const engine::ValueStore::Hold both = store_.hold();
    try {
        save(record);
        store_.set(deviceKey(device), uid);
    } catch (...) {
        store_.release(both, true);
        throw;
    }
    store_.release(both);
    return answer;
}

/// An id that another server gave out is adopted, so that the device still has it when it goes back there.
std::string GameServer::identify(const std::string& device, const std::string& claimedUid) const {
    if (!claimedUid.empty()) return claimedUid;
    const auto* known = store_.find<std::string>(deviceKey(device));
    return known ? *known : codec::toHex(codec::randomBytes(8));
}

Json GameServer::serve(const std::string& uid, const Json& message) {
    if (!message.is_object()) throw std::invalid_argument("the message is no record");
    const Json &typeField = message.value("type", Json()), seq = message.value("seq", Json());
    const std::string type = typeField.is_string() ? typeField.get<std::string>() : typeField.dump();
    const Route& route = routeFor(type);
    // Echoed as it came, so that the game can still match the answer to what it keeps.
    Json answer = {{"type", route.answer}, {"seq", seq}, {"data", Json::object()}};
    try {
        if (!seq.is_string()) throw Refusal("A request needs its number as a text.");
        const Json& data = message.at("data");
        // A message that was kept from before the very first login carries no id yet.
        if (const std::string named = data.value("uid", ""); !named.empty() && named != uid) {
            throw Refusal("This request is for another player.");
        }
        Json record = player(uid);
        if (route.isOnceOnly) {
            if (const Json* receipt = receiptFor(record, message)) return *receipt;
            if (const auto held = toRetry_.find({uid, type}); held != toRetry_.end() && numberOf(seq) > held->second) {
                throw Retry("An earlier request of this kind goes first.");
            }
        }
        Request request{record, data, now(), games_};
        // Nothing is answered that could not be kept: a record too large to send back is refused whole.
        Json answered = answer;
        answered["data"] = route.handle(request);
        if (route.isOnceOnly) keepReceipt(record, message, answered);
        keep(record);
        if (const auto held = toRetry_.find({uid, type}); held != toRetry_.end() && numberOf(seq) == held->second) {
            toRetry_.erase(held);
        }
        answer = std::move(answered);
    } catch (const Refusal& refusal) {
        answer["err"] = refusal.what();
    } catch (const Retry& retry) {
        if (const auto number = numberOf(seq); route.isOnceOnly && number) {
            std::int64_t& lowest = toRetry_.try_emplace({uid, type}, *number).first->second;
            lowest = std::min(lowest, *number);
        }
        answer["err"] = retry.what();
        answer["retry"] = true;
    } catch (const Json::exception& error) {
        engine::log::warning(fmt::format("The local server cannot read {}: {}", type, error.what()));
        answer["err"] = "The server cannot read this request.";
    }
    return answer;
}

/// A repeat is the same message under the same number: the game sends what it keeps again, and numbers every new
/// message above all that it keeps.
///
/// A message that the last version of the game kept from before its first login went out naming no player. The game
/// now names the player in it before it goes again, so its receipt is that of the message without the name.
const Json* GameServer::receiptFor(const Json& player, const Json& message) {
    const auto receipts = player.find("receipts");
    if (receipts == player.end() || !receipts->is_array()) return nullptr;
    Json unnamed = message;
    if (unnamed.contains("data") && unnamed["data"].is_object()) unnamed["data"]["uid"] = "";
    for (const Json& receipt : *receipts) {
        if (receipt.at("message") == message || receipt.at("message") == unnamed) return &receipt.at("answer");
    }
    return nullptr;
}

/// Kept in the player's record, and so saved with the effect itself: a restart between the two cannot part them.
void GameServer::keepReceipt(Json& player, const Json& message, const Json& answer) {
    Json& receipts = player["receipts"];
    if (!receipts.is_array()) receipts = Json::array();
    const auto isAlike = [&](const Json& receipt) { return receipt.at("message").at("type") == message.at("type"); };
    if (std::count_if(receipts.begin(), receipts.end(), isAlike) >= receiptsPerType) {
        receipts.erase(std::find_if(receipts.begin(), receipts.end(), isAlike));
    }
    receipts.push_back({{"message", message}, {"answer", answer}});
}

/// The game sends again only what it numbered before its login, so a receipt numbered at or above the login's number
/// is of another run, which counted from elsewhere; kept, it would take a new message of this run for a repeat.
void GameServer::forgetReceiptsFrom(Json& player, const Json& loginSeq) {
    const auto login = numberOf(loginSeq);
    const auto receipts = player.find("receipts");
    if (!login || receipts == player.end() || !receipts->is_array()) return;
    std::erase_if(receipts->get_ref<Json::array_t&>(), [&](const Json& receipt) {
        const Json* message = receipt.is_object() && receipt.contains("message") ? &receipt["message"] : nullptr;
        const auto seq =
            message && message->is_object() && message->contains("seq") ? numberOf((*message)["seq"]) : std::nullopt;
        return seq && *seq >= *login;
    });
}

Json GameServer::player(const std::string& uid) const {
    const auto* text = store_.find<std::string>(playerKey(uid));
    try {
        return text ? readPlayer(*text, uid, now()) : Json();
    } catch (const std::exception&) {
        return Json();
    }
}

void GameServer::setAside(const std::string& uid, std::string_view text, std::string_view damage) const {
    std::string kept = "nowhere, as the server keeps nothing on disk";
    if (!folder_.empty()) {
        std::filesystem::path aside;
        for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
            aside = folder_ / fmt::format("server-player-damaged-{}.json", number);
        }
        kept = engine::desktop::writeForOwner(aside, text)
                   ? fmt::format("as {}", aside.string())
                   : fmt::format("nowhere, as {} cannot be written", aside.string());
    }
    engine::log::error(fmt::format(
        "The server's record of player {} is damaged ({}). It is kept {}, and the player starts afresh there, with "
        "the records on the device.",
        uid, damage, kept));
}

bool GameServer::save(const Json& player) {
    const std::string key = playerKey(player.at("uid").get<std::string>());
    std::string text = codec::dumpJson(player);
    // A message that changed nothing has nothing to lose.
    if (const auto* saved = store_.find<std::string>(key); saved && *saved == text) return true;
    try {
        checkServable(text);
    } catch (const std::length_error& tooMuch) {
        engine::log::warning(fmt::format("The local server keeps no more for player {}: {}",
                                         player["uid"].get<std::string>(), tooMuch.what()));
        throw Refusal("The server cannot keep this much for one player.");
    }
    store_.set(key, std::move(text));
    return !store_.isBehind();
}

void GameServer::keep(const Json& player) {
    const std::string key = playerKey(player.at("uid").get<std::string>());
    const auto* saved = store_.find<std::string>(key);
    const std::optional<std::string> earlier = saved ? std::optional(*saved) : std::nullopt;
    if (save(player)) return;
    // What the file holds is what the player has, so that a message sent again is served as the first time.
    earlier ? store_.set(key, *earlier) : store_.remove(key);
    throw Retry("The server could not keep this just now. It is sent again.");
}

}  // namespace server
