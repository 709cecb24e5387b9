/*
 * Runs the server that lives inside the program against the game's own network and data code, then
 * compares what the two sides hold. Most tests call start(), which opens the preferences, builds
 * the server over the same scratch folder and logs in; they then send messages, run frames until
 * traffic settles and read the server's record directly. Both stores are files in that folder, so
 * a test can play an earlier session in a child process and then delete, damage or lock one of
 * them.
 */
#include "server/local_server.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/basic.h"
#include "core/codec/compression.h"
#include "core/notification_center.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/other_data.h"
#include "data/redeem_award.h"
#include "drive/scratch_folder.h"
#include "engine/platform/clock.h"
#include "engine/platform/desktop.h"
#include "engine/platform/preferences.h"
#include "engine/platform/value_store.h"
#include "net/network_ctrl.h"
#include "net/network_socket.h"
#include "net/protocol_code.h"
#include "net/socket_send.h"
#include "phone/phone.h"
#include "support/connection.h"
#include "support/frames.h"
#include "support/listening_sockets.h"
#include "support/stranger.h"

using namespace support;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// The answers of the given types that reach the screens.
struct Heard {
    explicit Heard(std::initializer_list<const char*> types) {
        for (const char* type : types) Notificationcenter::getInstance().addObjToList(this, "onAnswer", type);
    }
    static Handlers<Heard> handlers() { return {{"onAnswer", &Heard::onAnswer}}; }
    void onAnswer(const Json& body) { answers.push_back(body); }

    std::vector<Json> answers;
};

struct LocalServer : testing::Test {
    drive::ScratchFolder folder;
    // Optional so that a test chooses when the server starts, and can destroy it with reset()
    // before opening server.db itself.
    std::optional<server::LocalServer> local;

    void start(bool developer = false) {
        engine::preferences::open(folder.path());
        local.emplace(server::Settings{folder.path(), developer});
        beginLocalLogin(local->gateway.credentials());
        ASSERT_TRUE(settles());
    }

    /// Begins the login as the game does when the phone's side names the server inside the program.
    void beginLocalLogin(const server::Credentials& credentials) {
        const std::string url = local->gateway.url();
        engine::desktop::setDataFolder(folder.path());
        phone::install(
            {.host = url, .appKey = credentials.appKey, .appSecret = credentials.appSecret, .isLocalServer = true});
        beginLogin(url, credentials);
    }

    // Reads the record from the server object without sending a message, so it shows the server's
    // state and not what the game believes.
    Json player() const { return local->game.player(OtherData::getUid()); }
    Json uploaded() const { return Json::parse(player()["preferences"]["LocalData"].get<std::string>()); }

    /// Earns something in a process of its own, which ends without closing anything once `then` has run.
    void playAnEarlierRun(const std::function<void()>& then = [] {}) {
        // The two coin updates set the stores apart: 700 coins reach the server, while the 50
        // added by localUpdateCoidNumber stay on the device. A later test can tell from 750 or 700
        // whose record was used.
        const auto play = [&] {
            start();
            GameData::Info["userName"] = "Ada";
            RedeemAward::updateCoidNumber(700);
            RedeemAward::updateDiamondNum(12.5);
            RedeemAward::localUpdateCoidNumber(0, 50);
            const bool isSettled = settles();
            then();
            // _Exit skips destructors and exit handlers, so the stores are left as a killed
            // program would leave them. The exit code is how the child tells the parent whether
            // its messages settled.
            std::_Exit(isSettled ? 0 : 1);
        };
        // The statement runs in a child process, so here `local` is still empty afterwards and the
        // files alone carry over.
        EXPECT_EXIT(play(), testing::ExitedWithCode(0), "");
    }
};

TEST_F(LocalServer, GivesAFullLoginAndAnswersHeartbeatsAndEveryMessage) {
    start();
    EXPECT_FALSE(OtherData::gm_user);
    EXPECT_EQ(OtherData::gameCreditBig, "150");
    EXPECT_TRUE(OtherData::GMSwitch.contains("BR"));

    SocketSend::C2S_202202_game_list();
    SocketSend::C2S_ad202103_event("interstitial", "pp,ama", 1);
    SocketSend::C2S_ac_his("ac1");
    EXPECT_TRUE(settles());
    EXPECT_EQ(player()["video_cnt"], 0);
    runSeconds(26);
    EXPECT_EQ(timesLogged("系统分发: HO"), 2);
}

TEST_F(LocalServer, GetsEveryMessageExactlyOnceAcrossDropsAndAPause) {
    start(/*developer=*/true);
    EXPECT_TRUE(OtherData::gm_user);
    // One call is worth one video and 10 coins, so a message lost or counted twice would show in
    // the totals below.
    const auto earn = [] {
        SocketSend::C2S_ad202202_event_cuttime(1, 0);
        RedeemAward::updateCoidNumber(10);
    };

    earn();
    local->gateway.dropConnections();
    ASSERT_TRUE(settles());
    // The connection goes before the video message is answered. The game cannot know whether it
    // arrived and sends it again, yet it has to count once.
    local->gateway.dropBeforeAnswering("C2S_ad202202_event");
    earn();
    ASSERT_TRUE(settles());
    // The pause lasts 20 s; the third earning falls at 19 s, with no connection, and has to wait
    // for the next login.
    local->gateway.orderPause(20);
    runSeconds(19);
    earn();
    EXPECT_FALSE(NetWorkCtrl::isNetValid());
    ASSERT_TRUE(settles(2));

    // One login comes from start() and one follows each of the three interruptions. Three earnings
    // give 3 videos and 3 x 10 = 30 coins.
    EXPECT_EQ(timesLogged("登录返回的uid"), 4);
    EXPECT_EQ(player()["video_cnt"], 3);
    EXPECT_EQ(uploaded()["RedeemAward"]["allCoin"], 30);
}

TEST_F(LocalServer, ARestartKeepsEvenWhatWasNeverUploaded) {
    playAnEarlierRun();
    start();
    EXPECT_EQ(RedeemAward::getCurrentCoin(), 750);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 12.5);
}

TEST_F(LocalServer, RestoresTheRecordsThatTheDeviceHasLost) {
    playAnEarlierRun();
    // The three files together make up the device's database, so all of them go. What start() then
    // brings back is the server's 700 coins, without the 50 that were never uploaded.
    for (const char* file : {"preferences.db", "preferences.db-wal", "preferences.db-shm"}) {
        std::filesystem::remove(folder.path() / file);
    }
    start();
    EXPECT_EQ(RedeemAward::getCurrentCoin(), 700);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 12.5);
    EXPECT_EQ(GameData::Info["userName"], "Ada");
}

TEST_F(LocalServer, ADamagedRecordOnTheServerLeavesTheDeviceItsOwn) {
    playAnEarlierRun([&] {
        const std::string uid = OtherData::getUid();
        local.reset();
        engine::ValueStore store;
        store.open(folder.path() / "server.db");
        // Valid JSON, but nested 100,000 levels deep, and an array where a string of JSON belongs.
        // Code that recursed once for each level could exhaust the stack.
        const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
        store.set("player/" + uid, fmt::format(R"({{"uid":"{}","preferences":{{"LocalData":{}}}}})", uid, deep));
    });
    start();
    EXPECT_EQ(RedeemAward::getCurrentCoin(), 750);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 12.5);
    EXPECT_EQ(timesLogged("is damaged"), 1);

    // One more coin makes the device upload its record over the damaged one: 750 + 1 = 751.
    RedeemAward::updateCoidNumber(1);
    ASSERT_TRUE(settles());
    EXPECT_EQ(uploaded()["RedeemAward"]["allCoin"], 751) << "the server holds the device's records again";
}

TEST_F(LocalServer, AGameWithTheWrongKeyOrSecretIsToldWhyAndKeepsTrying) {
    engine::preferences::open(folder.path());
    local.emplace(server::Settings{folder.path()});
    const server::Credentials right = local->gateway.credentials();
    const std::pair<server::Credentials, const char*> wrong[] = {
        {{"100000000", right.appSecret}, "the gateway refused the device (unknown application key)"},
        {{right.appKey, std::string(32, 'x')}, "the gateway refused the login (status 403)"},
    };
    beginLocalLogin(wrong[0].first);
    for (const auto& [credentials, trouble] : wrong) {
        Basic::appKey = credentials.appKey;
        Basic::appSecret = credentials.appSecret;
        // Two more reconnects make the same refusal happen again, which gives the log count below
        // its meaning: two causes, two lines, however many attempts.
        const int drops = NetWorkCtrl::Instance().reConnetCount;
        EXPECT_TRUE(runUntil([&] { return NetWorkCtrl::Instance().reConnetCount >= drops + 2; }, 12));
        EXPECT_EQ(NetWorkCtrl::loginTrouble(), trouble);
    }
    EXPECT_EQ(timesLogged("登录返回的uid"), 0);
    // Told once for each cause, by a name that a player can read: the server has no address outside the game.
    EXPECT_EQ(timesLogged("Cannot log in at the local server: the gateway refused"), 2);

    Basic::appKey = right.appKey;
    Basic::appSecret = right.appSecret;
    EXPECT_TRUE(settles());
    EXPECT_EQ(NetWorkCtrl::loginTrouble(), "");
}

TEST_F(LocalServer, ServesOnlySignedRequestsAfterALoginAndForItsPlayer) {
    local.emplace();
    const server::Credentials& ours = local->gateway.credentials();
    std::string reply;
    // Binary answers are unscrambled with the secret first and inflated second; text is kept as it
    // comes. `reply` holds just the latest report.
    engine::WebSocket socket(local->gateway.url(), [&](const engine::SocketReport& report) {
        const bool isBinary = report.kind == engine::SocketReport::Kind::Binary;
        reply = isBinary ? codec::inflate(codec::unscramble(report.content, ours.appSecret)) : report.content;
    });
    const auto exchange = [&](const std::string& frame) {
        reply.clear();
        socket.sendBinary(frame);
        runFrames(2);
        return Json::parse(reply);
    };
    const auto ask = [&](const char* path, const Json& message, const std::string& secret) {
        Json envelope = {
            {"method", "POST"}, {"path", path}, {"headers", {{"X-Ca-Key", ours.appKey}}}, {"body", message}};
        // The signature is taken while the headers are plain strings, before the loop wraps each
        // value in an array of one. `secret` serves the signature alone: the frame is built with
        // the right credentials, so a guessed secret gives a readable request with a wrong
        // signature.
        envelope["headers"]["X-Ca-Signature"] = NetWorkSocket::getSignature(envelope, secret);
        for (Json& value : envelope["headers"]) value = Json::array({value});
        return exchange(toFrame(envelope.dump(), ours));
    };
    const auto upload = [](const char* uid) {
        return Json{{"type", "C2S_preference"}, {"seq", "2"}, {"data", {{"uid", uid}, {"key", "k"}, {"value", uid}}}};
    };
    Json login = ProtocolCode::build_Reg_login();
    login["data"]["info"] = {{"uid", "ada"}};
    runSeconds(1);

    EXPECT_EQ(ask("/login", login, ours.appSecret)["status"], "403") << "not registered";
    socket.sendText("RG#device@1#N#1");
    EXPECT_EQ(ask("/login", login, ours.appSecret)["status"], "403") << "registered with a wrong key";
    socket.sendText("RG#device@" + ours.appKey + "#N#" + ours.appKey);
    EXPECT_EQ(ask("/data", upload("ada"), ours.appSecret)["status"], "403") << "not logged in";
    EXPECT_EQ(ask("/login", login, "a guess")["status"], "403");
    EXPECT_TRUE(local->game.player("ada").is_null());

    EXPECT_EQ(ask("/login", login, ours.appSecret)["status"], "200");
    EXPECT_EQ(ask("/data", upload("ada"), "a guess")["status"], "403");
    // This request is signed correctly, but its uid is not the one logged in on this connection.
    // The refusal is therefore an error in the body and not a 403.
    EXPECT_TRUE(ask("/data", upload("bob"), ours.appSecret)["body"].contains("err"));
    // Bytes that are no frame, a proper frame around an empty envelope, and the first 5 bytes of a
    // proper one. The connection must outlive them, since the upload at the end uses it.
    for (const std::string& frame : {std::string("garbage"), toFrame("{}", ours), toFrame("{}", ours).substr(0, 5)}) {
        EXPECT_EQ(exchange(frame)["status"], "403");
    }
    EXPECT_TRUE(local->game.player("ada")["preferences"].empty());

    EXPECT_FALSE(ask("/data", upload("ada"), ours.appSecret)["body"].contains("err"));
    EXPECT_EQ(local->game.player("ada")["preferences"]["k"], "ada");
}

TEST_F(LocalServer, CountsLoginDaysAndSendsTheSettingsOnlyWhenTheyAreNew) {
    start();
    const std::string uid = OtherData::getUid();
    // start() has already logged in on day 0, so the first row is a second login that day and adds
    // nothing. Day 1 makes both counts 2. Day 2 is skipped, so day 3 gives 3 login days while the
    // consecutive days begin again at 1.
    const struct { int daysLater, loginDays, activeDays; } logins[] = {{0, 1, 1}, {1, 2, 2}, {3, 3, 1}};
    for (const auto& [daysLater, loginDays, activeDays] : logins) {
        engine::clock::simulate(startMillis + daysLater * 86400'000LL + 1000);
        Json login = ProtocolCode::build_Reg_login();
        login["data"]["info"] = {{"uid", uid}, {"country", "FR"}};
        login["data"]["game_settings_info"]["hash"] = LocalData::Instance().getGameSettingHash();
        const Json data = local->game.logIn("another device", login)["data"];
        EXPECT_EQ(data["login_days"], loginDays);
        EXPECT_EQ(data["cons_active_days"], activeDays);
        EXPECT_EQ(data["reg_time"], OtherData::reg_time);
        EXPECT_EQ(data["country"], "US");
        EXPECT_EQ(data["game_settings_info"]["zip"], "");
    }
}

TEST_F(LocalServer, DropsAPeerThatSendsAndDoesNotReadWhilePlayGoesOn) {
    start();
    Stranger deaf(local->gateway.url());
    // Each heartbeat gets an answer, which the peer leaves unread. It is cut off for that before it could be closed
    // for staying a stranger.
    EXPECT_TRUE(runUntil([&] { return !deaf.sendText("H1", 2000); }, 0.8 * server::Listener::strangerMillis / 1000));
    SocketSend::C2S_202202_game_list();
    EXPECT_TRUE(settles());
    EXPECT_EQ(timesLogged("登录返回的uid"), 1) << "the game kept its connection";
}

TEST_F(LocalServer, ClosesAPeerThatNeverRegistersAndAConnectionThatNeverAsksToOpen) {
    local.emplace();
    Stranger idle(local->gateway.url());
    const int bare = engine::InnerHost::connect(engine::SocketAddress::parse(local->gateway.url()));
    ASSERT_GE(bare, 0);
    const auto isCut = [&] {
        char byte = 0;
        // Zero bytes means that the other side closed, and an error other than EAGAIN that the
        // connection broke. EAGAIN means open but silent. MSG_DONTWAIT keeps the test from
        // blocking.
        const long count = recv(bare, &byte, 1, MSG_DONTWAIT);
        return count == 0 || (count < 0 && errno != EAGAIN);
    };
    // Looks 0.1 s before the limit and 0.1 s after it, so the cut is shown to come at the limit
    // and not earlier.
    runSeconds(server::Listener::openingMillis / 1000.0 - 0.1);
    EXPECT_FALSE(isCut());
    runSeconds(0.2);
    EXPECT_TRUE(isCut());
    close(bare);
    EXPECT_TRUE(idle.isHeard());
    // The idle peer finished the opening but did not register, so it outlives the first limit and
    // falls to this one.
    runSeconds(server::Listener::strangerMillis / 1000.0);
    EXPECT_FALSE(idle.isHeard());
}

TEST_F(LocalServer, ListensWhereNoOtherProgramCanReachItAndIsGoneWithIt) {
    engine::preferences::open(folder.path());
    local.emplace(server::Settings{folder.path()});
    EXPECT_THAT(listeningSockets(), IsEmpty());
    beginLocalLogin(local->gateway.credentials());
    ASSERT_TRUE(settles());
    local->gateway.dropConnections();
    runFrames(2);
    ASSERT_FALSE(NetWorkCtrl::isNetValid());
    ASSERT_TRUE(settles(6)) << "the first reconnect, 5 s after the drop, gets in";
    EXPECT_EQ(timesLogged("连接成功"), 2);
    EXPECT_THAT(listeningSockets(), IsEmpty());

    // Nothing else answers at its address, which is looked up nowhere.
    const std::string url = local->gateway.url();
    local.reset();
    std::vector<engine::SocketReport> reports;
    // The first address worked until the server went; the second uses a top-level name that is
    // reserved and never resolves. The different reasons show how far each attempt got.
    for (const std::string& address : {url, std::string("ws://elsewhere.invalid:1")}) {
        const engine::WebSocket socket(address, [&](const auto& report) { reports.push_back(report); });
        const std::size_t before = reports.size();
        EXPECT_TRUE(runUntil([&] { return reports.size() > before; }, 1)) << address;
    }
    ASSERT_THAT(reports, SizeIs(2));
    EXPECT_EQ(reports[0].content, "Connection refused");
    EXPECT_EQ(reports[1].content, "Host not found (authoritative)");
}

TEST_F(LocalServer, AReceiptOnTheServerThatCannotBeReadCostsNoVideo) {
    playAnEarlierRun([&] {
        const std::string uid = OtherData::getUid();
        Json record = local->game.player(uid);
        local.reset();
        // Neither entry is a usable receipt: the first is a number, the second an object with
        // nothing but an empty answer.
        record["receipts"] = Json::parse(R"([5, {"answer": {}}])");
        engine::ValueStore store;
        store.open(folder.path() / "server.db");
        store.set("player/" + uid, codec::dumpJson(record));
    });
    start();
    const Heard heard{"S2C_ad202202_event"};
    SocketSend::C2S_ad202202_event_cuttime(1, 0);
    ASSERT_TRUE(settles());
    ASSERT_THAT(heard.answers, SizeIs(1));
    EXPECT_FALSE(heard.answers[0].contains("err")) << heard.answers[0];
    EXPECT_EQ(player()["video_cnt"], 1);
}

TEST_F(LocalServer, WhatALockedStoreCouldNotKeepIsSentAgainUntilItIsTakenOnce) {
    start();
    const std::string uid = OtherData::getUid();
    const Heard heard{"S2C_202202_duihuan", "S2C_ad202202_event", "S2C_ad202103_event"};
    {
        sqlite3* otherProgram = nullptr;
        sqlite3_open((folder.path() / "server.db").c_str(), &otherProgram);
        // BEGIN IMMEDIATE takes SQLite's write lock, so the server can still read its store but
        // cannot write to it until the COMMIT.
        ASSERT_EQ(sqlite3_exec(otherProgram, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        SocketSend::C2S_202202_duihuan(10100, 101, 5000, "ac1", "Ada");
        SocketSend::C2S_ad202202_event_cuttime(1, 0);
        SocketSend::C2S_ad202103_event("interstitial", "pp,ama", 1);
        runSeconds(12);
        EXPECT_GE(timesLogged("登录返回的uid"), 3) << "the game logs in again to send them again";
        EXPECT_THAT(heard.answers, IsEmpty()) << "no screen hears of an order, so none pays for one";
        EXPECT_THAT(NetWorkCtrl::Instance().msgBuffer, SizeIs(3));
        // What could not be stored must not show in memory either, or the repeated message would
        // find its order already there.
        EXPECT_THAT(player()["orders"], IsEmpty());
        EXPECT_EQ(player()["video_cnt"], 0);
        sqlite3_exec(otherProgram, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(otherProgram);
    }
    ASSERT_TRUE(settles());
    ASSERT_THAT(heard.answers, SizeIs(3));
    for (const Json& answer : heard.answers) EXPECT_FALSE(answer.contains("err")) << answer;

    local.reset();
    // A second server over the same folder reads the store back, which proves that the order and
    // the video were written and not just held in memory.
    const server::GameServer restarted(server::Settings{folder.path()});
    EXPECT_THAT(restarted.player(uid)["orders"], SizeIs(1));
    EXPECT_EQ(restarted.player(uid)["video_cnt"], 1);
}

}  // namespace
