#include "server/game_server.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/codec/bytes.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "server/login.h"
#include "server/routes.h"

namespace server {
namespace {

/// For each type of message: far more than can take effect between a lost answer and the next login, of this run or the
/// last. Counted by type, so that the videos watched meanwhile cannot push an order's receipt out.
constexpr std::ptrdiff_t receiptsPerType = 16;

std::string playerKey(std::string_view uid) { return fmt::format("player/{}", uid); }
std::string deviceKey(std::string_view device) { return fmt::format("device/{}", device); }

std::int64_t now() { return engine::clock::unixMillis() / 1000; }

}  // namespace

GameServer::GameServer(const Settings& settings)
    : isDeveloper_(settings.developer), games_(std::begin(gameIds), std::end(gameIds)) {
    if (!settings.dataFolder.empty()) store_.open(settings.dataFolder / "server.db");
}

Json GameServer::logIn(const std::string& device, const Json& message) {
    if (message.at("type") != "C2S_reg_login") throw std::invalid_argument("the message is no login");
    const Json& data = message.at("data");
    const std::string uid = identify(device, data.at("info").value("uid", ""));

    Json record = newPlayer(uid, now());
    if (const Json stored = player(uid); stored.is_object()) record.update(stored);
    Request request{record, data, now()};
    Json answer = {{"type", "S2C_reg_login"}, {"seq", message.at("seq")}, {"data", welcome(request, isDeveloper_)}};
    save(record);
    store_.set(deviceKey(device), uid);
    return answer;
}

/// An id that another server gave out is adopted, so that the device still has it when it goes back there.
std::string GameServer::identify(const std::string& device, const std::string& claimedUid) const {
    if (!claimedUid.empty()) return claimedUid;
    const auto* known = store_.find<std::string>(deviceKey(device));
    return known ? *known : codec::toHex(codec::randomBytes(8));
}

Json GameServer::serve(const std::string& uid, const Json& message) {
    const std::string type = message.at("type"), seq = message.at("seq");
    const Route& route = routeFor(type);
    Json answer = {{"type", route.answer}, {"seq", seq}, {"data", Json::object()}};
    try {
        const Json& data = message.at("data");
        // A message that was kept from before the very first login carries no id yet.
        if (const std::string named = data.value("uid", ""); !named.empty() && named != uid) {
            throw Refusal("This request is for another player.");
        }
        Json record = player(uid);
        if (route.isOnceOnly) {
            if (const Json* receipt = receiptFor(record, message)) return *receipt;
        }
        Request request{record, data, now(), games_};
        answer["data"] = route.handle(request);
        if (route.isOnceOnly) keepReceipt(record, message, answer);
        save(record);
    } catch (const Refusal& refusal) {
        answer["err"] = refusal.what();
    } catch (const Json::exception& error) {
        engine::log::warning(fmt::format("The local server cannot read {}: {}", type, error.what()));
        answer["err"] = "The server cannot read this request.";
    }
    return answer;
}

/// Numbers start afresh with every run of the game, so a repeat is the same message under the same number.
const Json* GameServer::receiptFor(const Json& player, const Json& message) {
    const auto receipts = player.find("receipts");
    if (receipts == player.end() || !receipts->is_array()) return nullptr;
    for (const Json& receipt : *receipts) {
        if (receipt.at("message") == message) return &receipt.at("answer");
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

Json GameServer::player(const std::string& uid) const {
    const auto* text = store_.find<std::string>(playerKey(uid));
    const Json record = text ? Json::parse(*text, nullptr, /*allow_exceptions=*/false) : Json();
    return record.is_object() ? record : Json();
}

void GameServer::save(const Json& player) {
    const std::string key = playerKey(player.at("uid").get<std::string>());
    std::string text = codec::dumpJson(player);
    if (const auto* saved = store_.find<std::string>(key); !saved || *saved != text) store_.set(key, std::move(text));
}

}  // namespace server
