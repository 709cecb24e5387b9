/*
 * Maps the words of a script to actions on the running game. The entries of the table take their
 * operands from the line in order, then act through the hands and sight functions, steer the local
 * server, or report on the game. Figures come from measure alone, which feeds stats, mark and
 * check, so a field added there can be printed, remembered and compared. Checks that fail raise an
 * error that names what was found. The table's lambdas hold a reference to the application, which
 * must outlive them.
 */
#include "drive/commands.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "core/notification_center.h"
#include "data/other_data.h"
#include "data/redeem_award.h"
#include "drive/hands.h"
#include "drive/player.h"
#include "drive/sight.h"
#include "engine/platform/clock.h"
#include "engine/platform/desktop.h"
#include "engine/scene/scene.h"
#include "game/level/level_manager.h"
#include "game/skins/skin_controller.h"
#include "native/andrio.h"
#include "net/network_ctrl.h"
#include "server/local_server.h"

namespace drive {
namespace {

using Stats = nlohmann::ordered_json;
using WallClock = std::chrono::steady_clock;

// The second number in statm is the resident size in pages: 25600 pages of 4096 bytes make 100 MB.
// Where the file cannot be read both numbers stay 0, and so does the result.
double residentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double toThousandths(double value) { return std::round(value * 1000) / 1000; }

/// The balances in the local server's copy of this player's records: null where it holds none.
std::pair<Json, Json> heldBalances(const app::Application& game) {
    // Without a local server the player is null, and a gap at any layer below ends in a pair of
    // nulls. If only one balance is missing, only that one is null.
    const Json player = game.localServer() ? game.localServer()->game.player(OtherData::getUid()) : Json();
    const Json* records = player.is_object() ? &player["preferences"] : nullptr;
    if (!records || !records->contains("LocalData") || !(*records)["LocalData"].is_string()) return {};
    // LocalData is a JSON document kept as a string inside the records, hence the second parse.
    // The false turns off exceptions: malformed text gives a discarded value, which the is_object
    // test below rejects.
    const Json document = Json::parse((*records)["LocalData"].get<std::string>(), nullptr, false);
    if (!document.is_object() || !document.contains("RedeemAward") || !document["RedeemAward"].is_object()) return {};
    const Json& balances = document["RedeemAward"];
    return {balances.value("allCoin", Json()), balances.value("allDiamon", Json())};
}

// Takes its readings without running a frame. The ordered type keeps the fields in the order
// written here when they are printed. Before a level manager or a skin exists, score and skin are
// 0.
Stats measure(const app::Application& game, WallClock::time_point start) {
    const auto worn = Nimbrel::HGameSkinController::currentSkinInfo;
    const auto [serverCoins, serverDiamonds] = heldBalances(game);
    return {
        {"frames", engine::clock::frameCount()},
        {"sim_seconds", toThousandths(engine::clock::playTime())},
        {"wall_seconds", toThousandths(std::chrono::duration<double>(WallClock::now() - start).count())},
        {"objects", engine::liveObjectCount()},
        {"draw_calls", game.drawCalls()},
        {"rss_mb", toThousandths(residentMegabytes())},
        {"errors", engine::log::errorCount()},
        {"subscriptions", Notificationcenter::getInstance().objlist.size()},
        {"kept_messages", NetWorkCtrl::Instance().msgBuffer.size()},
        {"level", Game::LevelManager::CompletedLevel()},
        {"score", Game::LevelManager::Instance ? Game::LevelManager::Instance->Score : 0},
        {"coins", RedeemAward::getCurrentCoin()},
        {"diamonds", RedeemAward::getCurrentDiamond()},
        {"skin", worn ? worn->skinID : 0},
        {"server_coins", serverCoins},
        {"server_diamonds", serverDiamonds},
    };
}

/// Beside the game's data, so that a mark outlasts a restart.
std::filesystem::path markFile() { return engine::desktop::dataFolder() / "mark.json"; }

bool holds(double left, std::string_view relation, double right) {
    constexpr double slack = 1e-6;  // Sums of hundredths are not exact.
    // Gives -1, 0 or 1. 0.1 + 0.2 against 0.3 differs by far less than the slack and gives 0, so
    // ==, <= and >= hold while < and > do not.
    const int order = (left > right + slack) - (left < right - slack);
    const std::pair<std::string_view, bool> verdicts[] = {{"==", order == 0}, {"!=", order != 0}, {"<", order < 0},
                                                          {"<=", order <= 0}, {">", order > 0},   {">=", order >= 0}};
    for (auto [name, verdict] : verdicts) {
        if (name == relation) return verdict;
    }
    throw std::runtime_error(fmt::format("{:?} is no comparison", relation));
}

/// FIELD RELATION VALUE, where the value is a number, "mark", "mark" and an offset such as "mark-300", or a
/// multiple of another field such as "150*score".
void check(Arguments& line, const Stats& now) {
    // The declarators are evaluated from left to right, so the words leave the line in this order.
    const std::string field = line.word(), relation = line.word(), value = line.word();
    if (!now.contains(field)) throw std::runtime_error(fmt::format("the stats have no field {:?}", field));
    // The server balances are null while the server holds none, and a null cannot be compared.
    if (!now[field].is_number()) throw std::runtime_error(fmt::format("{} is {}", field, now[field].dump()));

    double wanted = 0;
    if (value.starts_with("mark")) {
        std::ifstream marked(markFile());
        if (!marked) throw std::runtime_error("there has been no mark");
        wanted = Stats::parse(marked)[field];
        // A plus is skipped while a minus stays with the number: "mark+5" passes on "5" and
        // "mark-300" passes on "-300", so adding is right for both.
        if (value != "mark") wanted += toNumber(value.substr(value.starts_with("mark+") ? 5 : 4));
    } else if (const std::size_t star = value.find('*'); star != value.npos) {
        // With a score of 12, "150*score" wants 1800. A field that does not exist makes at()
        // raise.
        wanted = toNumber(value.substr(0, star)) * now.at(value.substr(star + 1)).get<double>();
    } else {
        wanted = toNumber(value);
    }
    if (holds(now[field], relation, wanted)) return;
    throw std::runtime_error(fmt::format("{} is {}, not {} {}", field, now[field].dump(), relation, wanted));
}

/// NAME TEXT: one of the texts on or under the object must be, or only contain, the text.
void expectText(Arguments& line, bool whole) {
    // The name is one word and the text is the rest of the line, so the text may contain spaces.
    const std::string name = line.word(), wanted = line.rest();
    const auto matches = [&](const std::string& text) {
        return whole ? text == wanted : text.find(wanted) != text.npos;
    };
    const auto texts = textsOf(name);
    // Judges the current frame without waiting, so a script has to wait for the object first. An
    // object without texts fails too, since none_of holds for an empty list.
    if (std::ranges::none_of(texts, matches)) throw std::runtime_error(fmt::format("{} shows {}", name, texts));
}

// Makes a command of any function that takes a name and a limit in seconds. The parameter's type
// also picks the overload of playUntil that takes a name instead of a condition.
auto waitingCommand(void (*waitFor)(std::string_view, double), double usualSeconds = 30) {
    return [=](Arguments& line) {
        const std::string name = line.word();
        waitFor(name, line.seconds(usualSeconds));
    };
}

void scrollCommand(Arguments& line) {
    // Read in a statement of its own: the order in which a call's arguments are evaluated is not
    // fixed, and the name has to leave the line before the number.
    const std::string name = line.word();
    scroll(name, float(line.number()));
}

void playCommand(Arguments& line) {
    const std::string how = line.word();
    if (how == "until") return waitingCommand(playUntil, 120)(line);
    if (how == "lose") return playToLose();
    // Clamped before the conversion, because a double outside the range of int has no defined
    // result: -5 becomes 0 and 1e12 becomes 1000000.
    if (how == "levels") return playLevels(int(std::clamp(line.number(), 0.0, 1e6)));
    throw std::runtime_error("play takes until, lose or levels");
}

server::LocalServer& localServerOf(const app::Application& game) {
    if (!game.localServer()) throw std::runtime_error("only the local server can be steered");
    return *game.localServer();
}

server::Gateway& gatewayOf(const app::Application& game) { return localServerOf(game).gateway; }

/// COINS DIAMONDS: the local server holds an account with these balances for this device, as it does for a device on
/// which the game was installed again. The game must not have logged in yet, in this run or an earlier one.
void holdAccount(Arguments& line, const app::Application& game) {
    const double coins = line.number(), diamonds = line.number();
    server::GameServer& server = localServerOf(game).game;
    if (!OtherData::getUid().empty()) throw std::runtime_error("the game has an account already");

    // The server knows the device by the id that it sends in every request's device header.
    const std::string device = Andrio::getVerInfo().value("deviceID", "");
    // The account is made with the messages a game sends: a login with an empty uid, whose answer
    // names the new account, then an upload of the balances under that uid.
    const Json login = {{"type", "C2S_reg_login"},
                        {"seq", "1"},
                        {"data", {{"info", {{"uid", ""}}}, {"game_settings_info", {{"hash", ""}}}}}};
    const std::string uid = server.logIn(device, login)["data"]["uid"];
    // Coins are rounded to a whole number, 12.6 to 13, while diamonds keep their fraction.
    const Json records = {
        {"RedeemAward", {{"allDiamon", diamonds}, {"allCardDiamon", diamonds}, {"allCoin", std::llround(coins)}}}};
    // The value travels as a string of JSON, the form that heldBalances parses again.
    const Json upload = {{"type", "C2S_preference"},
                         {"seq", "2"},
                         {"data", {{"key", "LocalData"}, {"value", codec::dumpJson(records)}, {"safe", true}}}};
    if (const Json answer = server.serve(uid, upload); answer.contains("err")) {
        throw std::runtime_error(fmt::format("the local server keeps no account: {}", answer["err"].dump()));
    }
}

}  // namespace

Json gameStats(const app::Application& game) { return measure(game, WallClock::now()); }

Commands gameCommands(app::Application& game) {
    // The start is captured once and copied with the lambda, so stats, mark and check count wall
    // time from the same moment.
    const auto stats = [&game, start = WallClock::now()] { return measure(game, start); };
    // Output of tree and stats is flushed at once, so a program reading it through a pipe need not
    // wait. Each mark replaces the one before. The delay of a login is capped at 1e9 seconds to
    // keep it within what llround can return.
    return {
        {"wait", [](Arguments& line) { wait(line.seconds()); }},
        {"until", waitingCommand(until)},
        {"gone", waitingCommand(gone)},
        {"tap", [](Arguments& line) { tap(line.rest()); }},
        {"press", [](Arguments&) { press(); }},
        {"release", [](Arguments&) { release(); }},
        {"play", playCommand},
        {"drop", [&game](Arguments&) { gatewayOf(game).dropConnections(); }},
        {"drop-answer", [&game](Arguments& line) { gatewayOf(game).dropBeforeAnswering(line.word()); }},
        {"lose-answer", [&game](Arguments& line) { gatewayOf(game).loseAnswer(line.word()); }},
        {"delay-login",
         [&game](Arguments& line) { gatewayOf(game).delayNextLogin(std::llround(std::min(line.seconds(), 1e9))); }},
        {"server-account", [&game](Arguments& line) { holdAccount(line, game); }},
        {"scroll", scrollCommand},
        {"type", [](Arguments& line) { type(line.rest()); }},
        {"key", [](Arguments& line) { key(line.word()); }},
        {"expect", [](Arguments& line) { expectText(line, true); }},
        {"contains", [](Arguments& line) { expectText(line, false); }},
        {"tree", [](Arguments&) { std::cout << visibleTree() << std::flush; }},
        {"shot", [&game](Arguments& line) { game.saveScreenshot(line.rest()); }},
        {"stats", [=](Arguments&) { std::cout << stats().dump() << std::endl; }},
        {"mark", [=](Arguments&) { std::ofstream(markFile()) << stats(); }},
        {"check", [=](Arguments& line) { check(line, stats()); }},
    };
}

}  // namespace drive
