/*
 * Runs the game server on a real store in a scratch folder and checks what survives damaged
 * records, repeated messages, restarts and a store that refuses to write. The tests speak to it in
 * JSON messages with a sequence number, and look at its answers, the player's record and the files
 * in the folder. Much of it turns on one rule: a message that changes the record takes effect
 * once, and a receipt kept in that record lets a repeat be given the first answer. A restart is
 * played by building the server again on the same folder.
 */
#include "server/game_server.h"

#include <fstream>
#include <functional>
#include <sstream>

#include <gmock/gmock.h>

#include "core/codec/bytes.h"
#include "core/codec/compression.h"
#include "core/codec/protocol.h"
#include "drive/scratch_folder.h"
#include "engine/platform/log.h"
#include "engine/platform/socket_channel.h"
#include "engine/platform/value_store.h"
#include "net/protocol_code.h"
#include "support/frames.h"
#include "support/held_store.h"

namespace {

namespace fs = std::filesystem;

// A depth of 3 gives "[[[]]]": valid JSON that is short for its depth, so it tries the nesting
// limit without touching the size limit.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

/// Text that compresses to about as much as it is long.
std::string noise(std::size_t bytes) { return codec::toBase64(codec::randomBytes(bytes * 3 / 4)); }

/// True when the game can take the answer in: one frame that it reads whole, and JSON that it parses.
bool reachesTheGame(const Json& body) {
    // The body is measured inside its wrapper, because that adds a level of nesting, and the size
    // limit applies to the compressed and scrambled frame, not to the text.
    const std::string text = codec::dumpJson({{"status", "200"}, {"body", body}});
    const std::string frame = codec::scramble(codec::compress(text), std::string(32, 's'));
    if (frame.size() > engine::SocketChannel::messageLimit) return false;
    try {
        codec::parseJson(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The balance can be varied to make a different order under the same number.
Json order(const std::string& seq, double balance = 5000) {
    return {{"type", "C2S_202202_duihuan"},
            {"data", {{"id", 10100}, {"currency", "ac1"}, {"balance", balance}, {"type", 101}, {"account", "Ada"}}},
            {"seq", seq}};
}

Json videoReport(const std::string& seq) {
    return {
        {"type", "C2S_ad202202_event"}, {"data", {{"type", "video"}, {"requestCnt", 1}, {"cuttime", 0}}}, {"seq", seq}};
}

struct GameServer : testing::Test {
    drive::ScratchFolder folder;
    // Optional, so that a test can close the server with reset() or restart it with emplace(),
    // which destroys the old one before it constructs the new. Declared after the folder, it is
    // also destroyed before it.
    std::optional<server::GameServer> game;
    // Shared by logIn() and ask(), which count up from 1. Tests that number messages by hand use
    // 100001 and above, and raise this where the login has to come after those messages.
    int seq = 0;

    GameServer() { game.emplace(server::Settings{folder.path()}); }

    Json logIn(const char* uid = "ada") {
        Json login = ProtocolCode::build_Reg_login();
        login["data"]["info"] = {{"uid", uid}};
        login["seq"] = std::to_string(++seq);
        return game->logIn("device", login);
    }
    Json ask(const char* type, Json data = Json::object()) {
        data["uid"] = "ada";
        return game->serve("ada", {{"type", type}, {"seq", std::to_string(++seq)}, {"data", data}});
    }
    Json upload(const std::string& key, const Json& value) {
        return ask("C2S_preference", {{"key", key}, {"value", value}});
    }

    /// What stands in the folder beside the store, by name.
    std::map<std::string, std::string> filesBesideTheStore() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename();
            // Leaves out the store and the files that SQLite puts next to it, such as
            // server.db-wal, which share its name as a prefix.
            if (name.starts_with("server.db")) continue;
            std::ostringstream content;
            content << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            files[name] = content.str();
        }
        return files;
    }
};

TEST_F(GameServer, ServesADamagedRecordAsAfreshAndKeepsItBesideTheStore) {
    const std::string damaged[] = {
        R"({"uid":"ada","last_day":"yesterday"})",
        R"({"uid":7})",
        R"({"uid":"bob"})",
        R"({"uid":"ada","orders":[{"id":10200,"status":"open"}]})",
        R"({"uid":"ada","preferences":{"LocalData":)" + nested(100'000) + "}}",
        R"({"uid":"ada","preferences":{"LocalData":)" + nested(1'000) + "}}",
        // Within what the store may hold, but an answer nests it deeper than the game reads.
        R"({"uid":"ada","preferences":{"LocalData":)" + nested(126) + "}}",
        R"({"uid":"ada","preferences":{"LocalData":")" + noise(6 << 20) + R"("}})",
        R"({"uid":"ada",)",
        "[]",
    };
    for (const std::string& text : damaged) {
        // Some of the texts run to megabytes, so only their beginning labels a failure.
        const std::string row = text.substr(0, 60);
        // The server has to let go of the store before the folder is wiped. The record is then
        // planted through a separate ValueStore, whose scope closes it before the server opens the
        // same file.
        game.reset();
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        {
            engine::ValueStore store;
            store.open(folder.path() / "server.db");
            store.set("player/ada", text);
        }
        game.emplace(server::Settings{folder.path()});
        const int errors = engine::log::errorCount();

        const Json answer = logIn();
        EXPECT_EQ(answer["data"]["uid"], "ada") << row;
        EXPECT_EQ(answer["data"]["preferences"], Json::object()) << row;
        EXPECT_TRUE(reachesTheGame(answer)) << row;
        EXPECT_FALSE(ask("C2S_202202_duihuan_list").contains("err")) << row;
        // Counted after both the login and the list request: the damage is logged at one of them
        // and not again at the other, as the fresh record has taken its place.
        EXPECT_EQ(engine::log::errorCount(), errors + 1) << row;
        const auto aside = filesBesideTheStore();
        // Compared inside EXPECT_TRUE, so that a failure prints the number of files and not the
        // whole text.
        EXPECT_TRUE(aside.size() == 1 && aside.begin()->second == text) << row << ": " << aside.size() << " files";
    }
}

/// The writes that the store's write-ahead log holds: each ends at the frame that gives the size of the store after it.
int writesInLog(const fs::path& store) {
    std::ifstream file(store.string() + "-wal", std::ios::binary);
    const std::string log{std::istreambuf_iterator<char>(file), {}};
    // Reads four bytes with the highest first, as the log stores its numbers: 00 00 10 00 is 4096.
    const auto word = [&](std::size_t at) {
        return std::uint32_t(std::uint8_t(log[at])) << 24 | std::uint32_t(std::uint8_t(log[at + 1])) << 16 |
               std::uint32_t(std::uint8_t(log[at + 2])) << 8 | std::uint8_t(log[at + 3]);
    };
    constexpr std::size_t header = 32, frameHeader = 24;
    // A log that does not exist reads as empty and counts as no writes. The check also has to come
    // before word(8), the page size, is read from the header.
    if (log.size() < header) return 0;
    int writes = 0;
    // Each step skips a frame header and one page. With pages of 4096 bytes a frame takes 4120, so
    // a log of 8272 bytes holds two; a frame cut off at the end is not counted.
    for (std::size_t frame = header; frame + frameHeader + word(8) <= log.size(); frame += frameHeader + word(8)) {
        // A frame of an earlier round through the log has other salts.
        if (log.compare(frame + 8, 8, log, 16, 8) != 0) break;
        // Three pages saved together add 1, not 3, since just the last of their frames has a size
        // here. That lets a test tell one write of two records from two writes.
        writes += word(frame + 4) != 0;
    }
    return writes;
}

TEST_F(GameServer, KeepsALoginInOneWriteSoThatAKillLeavesNoPlayerWithoutItsDevice) {
    Json login = ProtocolCode::build_Reg_login();
    // Without a uid in the login, the server has to find one for the device itself.
    login["data"]["info"] = Json::object();
    const fs::path store = folder.path() / "server.db";
    int before = writesInLog(store);
    const std::string uid = game->logIn("device", login)["data"]["uid"];
    EXPECT_EQ(writesInLog(store), before + 1) << "a new player and the device's key";
    EXPECT_EQ(game->player(uid)["uid"], uid);

    before = writesInLog(store);
    EXPECT_EQ(game->logIn("device", login)["data"]["uid"], uid) << "the device is known by its key";
    // A known device may cost one write or none.
    EXPECT_LE(writesInLog(store), before + 1);
}

TEST_F(GameServer, RefusesAnUploadThatCouldNotBeSentBack) {
    logIn();
    // The deepest value that a request can carry.
    const Json deep = Json::parse(nested(codec::maxJsonDepth - 3));
    const std::string half = noise(3 << 20);
    // One half fits. A second under another key is refused, so the preferences count together and
    // not one by one. Doubling the first is refused too and must leave the old value in place,
    // which the next login shows.
    EXPECT_TRUE(upload("deep", deep).contains("err"));
    EXPECT_FALSE(upload("LocalData", half).contains("err"));
    EXPECT_TRUE(upload("more", half).contains("err"));
    EXPECT_TRUE(upload("LocalData", half + half).contains("err"));

    const Json answer = logIn();
    EXPECT_TRUE(reachesTheGame(answer));
    EXPECT_TRUE(answer["data"]["preferences"] == Json({{"LocalData", half}})) << "it keeps what it took";
    EXPECT_TRUE(filesBesideTheStore().empty());
}

TEST_F(GameServer, AnswersARepeatedOrderAsTheFirstTimeAlsoAfterManyVideosAndARestart) {
    logIn();
    const Json first = game->serve("ada", order("100002", 5000));
    ASSERT_TRUE(first["data"]["order"].is_object()) << first;
    // The whole answer has to be equal, not just free of errors, since the device may have lost
    // the first one.
    EXPECT_EQ(game->serve("ada", order("100002", 5000)), first);
    // The videos watched meanwhile are receipted too, and many of them push no order out.
    for (int report = 0; report < 40; ++report) {
        ASSERT_FALSE(game->serve("ada", videoReport(std::to_string(100003 + report))).contains("err"));
    }

    game.emplace(server::Settings{folder.path()});
    // After the restart the answer can only come from the store. The record still holding a single
    // order shows that it was repeated and not worked out by ordering again.
    EXPECT_EQ(game->serve("ada", order("100002", 5000)), first);
    EXPECT_EQ(game->player("ada")["orders"].size(), 1u);

    // A later run may number another order alike; it is not taken for a repeat.
    EXPECT_TRUE(game->serve("ada", order("100002", 3000))["data"]["order"].is_object());
    EXPECT_EQ(game->player("ada")["orders"].size(), 2u);
}

TEST_F(GameServer, DropsOnlyTheReceiptsThatItCannotReadAndServesThePlayer) {
    // The planted answer has no data, while one worked out for a report carries a video_cnt. The
    // equality at the end therefore proves that the receipt was used.
    const Json sound = {{"message", videoReport("100001")}, {"answer", {{"type", "S2C_ad202202_event"}}}};
    const Json damaged[] = {
        Json::parse("[5]"),
        Json::parse(R"({"a":1})"),
        "receipts",
        Json::array({{{"answer", Json::object()}}}),
        Json::array({{{"message", videoReport("100002")}}}),
        Json::array({{{"message", {{"seq", "100002"}}}, {"answer", Json::object()}}}),
        Json::array({{{"message", 7}, {"answer", Json::object()}}}),
        Json::array({sound, 5, sound}),
    };
    for (const Json& receipts : damaged) {
        const std::string row = receipts.dump();
        game.reset();
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        {
            engine::ValueStore store;
            store.open(folder.path() / "server.db");
            store.set("player/ada", codec::dumpJson({{"uid", "ada"}, {"video_cnt", 3}, {"receipts", receipts}}));
        }
        game.emplace(server::Settings{folder.path()});
        // Taken before the login, which is the first to read the record.
        const int told = support::timesLogged("unreadable receipt");
        seq = 200'000;  // The logins come after the messages of the receipts.

        // The count of 3 survives, so the bad receipts do not cause the whole record to be set
        // aside.
        EXPECT_EQ(logIn()["data"]["video_cnt"], 3) << row;
        // None of the planted receipts has this number, so the report is new and takes the count
        // from 3 to 4.
        Json counted = game->serve("ada", videoReport("100009"));
        EXPECT_FALSE(counted.contains("err")) << row << ": " << counted;
        EXPECT_EQ(counted["data"]["video_cnt"], 4) << row;
        EXPECT_TRUE(game->serve("ada", order("100010"))["data"]["order"].is_object()) << row;
        logIn();
        // One line in the log for two logins and two messages: the bad receipt is not met again
        // once it is dropped.
        EXPECT_EQ(support::timesLogged("unreadable receipt"), told + 1) << row;
        EXPECT_TRUE(filesBesideTheStore().empty()) << row;
        // A sound receipt still answers its repeat.
        if (receipts.is_array() && receipts.size() == 3) {
            EXPECT_EQ(game->serve("ada", videoReport("100001")), sound["answer"]) << row;
        }
    }
}

/// A message of each kind that may take effect only once, and what its effect shows in the player's record.
struct OnceOnly {
    const char* name;
    Json message;
    // Reduces the record to the one value that the message changes, to be compared before and
    // after. For the interstitial that is the number of receipts.
    std::function<Json(const Json& player)> effect;
};

TEST_F(GameServer, AnswersAChangeThatTheStoreDidNotTakeAsToBeSentAgainAndTakesItOnceLater) {
    const Json interstitial = {{"type", "C2S_ad202103_event"},
                               {"data", {{"sdk", "tp"}, {"type", "interstitial"}, {"requestCnt", 1}}},
                               {"seq", "100003"}};
    const OnceOnly changes[] = {
        {"order", order("100001"), [](const Json& player) { return Json(player["orders"].size()); }},
        {"video", videoReport("100002"), [](const Json& player) { return player["video_cnt"]; }},
        {"interstitial", interstitial,
         [](const Json& player) { return Json(player.value("receipts", Json::array()).size()); }},
    };
    logIn();
    std::vector<Json> before;
    for (const OnceOnly& change : changes) before.push_back(change.effect(game->player("ada")));
    {
        // Keeps the store locked to the end of this scope, so that the server's writes fail.
        const support::HeldStore lock(folder.path() / "server.db");
        // The second round shows that a refusal leaves no receipt behind: the same message must be
        // refused again, not answered as a repeat.
        for (int time = 0; time < 2; ++time) {
            for (std::size_t at = 0; at < std::size(changes); ++at) {
                const Json answer = game->serve("ada", changes[at].message);
                EXPECT_TRUE(answer.contains("err") && answer["retry"] == true) << changes[at].name << ": " << answer;
                EXPECT_EQ(changes[at].effect(game->player("ada")), before[at]) << changes[at].name << " took effect";
            }
        }
        // What changes nothing is served all the same.
        const Json list =
            game->serve("ada", {{"type", "C2S_202202_duihuan_list"}, {"seq", "100004"}, {"data", Json::object()}});
        EXPECT_FALSE(list.contains("err")) << list;
    }
    // Six changes were refused, but the failure is logged once.
    EXPECT_EQ(support::timesLogged("Could not save player/ada: database is locked"), 1);

    std::vector<Json> answers, after;
    // The very messages that were refused, under their old numbers, must now be taken as new.
    for (const auto& [name, message, effect] : changes) {
        answers.push_back(game->serve("ada", message));
        EXPECT_FALSE(answers.back().contains("err")) << name << ": " << answers.back();
        after.push_back(effect(game->player("ada")));
        // The answer has already been added, so its index is the size less one.
        EXPECT_NE(after.back(), before[answers.size() - 1]) << name << " took no effect";
    }
    game.emplace(server::Settings{folder.path()});
    for (std::size_t at = 0; at < std::size(changes); ++at) {
        // The server is new, so both the answers and the effects have to come from the store.
        EXPECT_EQ(game->serve("ada", changes[at].message), answers[at]) << changes[at].name << " is taken twice";
        EXPECT_EQ(changes[at].effect(game->player("ada")), after[at]) << changes[at].name << " is not kept";
    }
    EXPECT_EQ(game->player("ada")["orders"].size(), 1u);
}

TEST_F(GameServer, KeepsTheReceiptsOfAsManyOfATypeAsTheDeviceMayHaveOutAndServesThemInItsOrder) {
    seq = 200000;  // The login is numbered above the reports, which the device numbered before it.
    logIn();
    {
        const support::HeldStore lock(folder.path() / "server.db");
        EXPECT_EQ(game->serve("ada", videoReport("100010"))["retry"], true);
    }
    // Taking effect before the one that could not be kept, it would be the earlier receipt, and pushed out first.
    EXPECT_EQ(game->serve("ada", videoReport("100011"))["retry"], true) << "a later report would go first";
    EXPECT_FALSE(game->serve("ada", order("100012")).contains("err")) << "another type waits for nothing";

    // After the next login the device sends the earliest again first.
    logIn();
    for (int report = 0; report < protocol::onceOnlyWindow; ++report) {
        // Skips 100012, which the order has used: the reports are numbered 100010, 100011, 100013
        // and so on.
        const Json answer = game->serve("ada", videoReport(std::to_string(100010 + report + (report > 1))));
        ASSERT_FALSE(answer.contains("err")) << answer;
    }
    EXPECT_EQ(game->player("ada")["video_cnt"], protocol::onceOnlyWindow);
    // Whatever the device may still send again is a repeat, also after a restart.
    game.emplace(server::Settings{folder.path()});
    // Sends the full window again. Had the receipt of the earliest been pushed out, that report
    // would be counted a second time and the total would exceed the window.
    for (int report = 0; report < protocol::onceOnlyWindow; ++report) {
        game->serve("ada", videoReport(std::to_string(100010 + report + (report > 1))));
    }
    EXPECT_EQ(game->player("ada")["video_cnt"], protocol::onceOnlyWindow);
}

}  // namespace

TEST_F(GameServer, AVideoReportOfANewRunIsCountedThoughAnEarlierRunSentOneAlikeUnderItsNumber) {
    // Takes the login's number by hand, because it decides how the report 500007 is read: after a
    // login at 500012 it is an old message sent again, after one at 499990 a new one. The
    // assertion leaves just this lambda, not the test.
    const auto logInAt = [&](const char* number) {
        Json login = ProtocolCode::build_Reg_login();
        login["data"]["info"] = {{"uid", "ada"}};
        login["seq"] = number;
        ASSERT_FALSE(game->logIn("device", login)["data"].contains("err"));
    };
    // Sent unchanged each time, so nothing in the message itself tells a repeat from a new video.
    const Json video = {{"type", "C2S_ad202202_event"},
                        {"data", {{"type", "video"}, {"requestCnt", 1}, {"cuttime", 0}, {"uid", "ada"}}},
                        {"seq", "500007"}};
    const auto counted = [&] { return game->player("ada")["video_cnt"]; };
    logInAt("500001");
    const Json first = game->serve("ada", video);
    ASSERT_EQ(counted(), 1);

    // Sent again after a reconnect, as its answer was lost, it is the same video.
    logInAt("500012");
    EXPECT_EQ(game->serve("ada", video), first);
    EXPECT_EQ(counted(), 1);

    // A new run draws its start below that number and counts up through it, across a restart of the server.
    game.emplace(server::Settings{folder.path()});
    logInAt("499990");
    EXPECT_EQ(game->serve("ada", video)["data"]["video_cnt"], 2);
    EXPECT_EQ(counted(), 2);
}

TEST_F(GameServer, RefusesAMessageWhoseNumberIsNoTextInAnAnswerThatTheGameCanMatch) {
    logIn();
    // Here the number is a JSON integer instead of text; the message below has a proper number but
    // no type.
    const Json order = {{"type", "C2S_202202_duihuan"}, {"seq", 100001}, {"data", {{"uid", "ada"}}}};
    const Json noType = {{"seq", "100002"}, {"data", Json::object()}};
    for (const Json& message : {order, noType}) {
        SCOPED_TRACE(message.dump());
        const Json answer = game->serve("ada", message);
        // The number comes back in the form in which it was sent, 100001 and not "100001", so that
        // the sender can match the refusal to its message.
        EXPECT_EQ(answer["seq"], message["seq"]);
        EXPECT_TRUE(answer["err"].is_string());
    }
    EXPECT_THAT(game->player("ada")["orders"], testing::IsEmpty());
}
