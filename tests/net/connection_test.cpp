/*
 * Runs the game's connection against a scripted gateway that records openings, plain texts and
 * decoded envelopes, and that can withhold an answer, drop or close at will. Messages go out
 * through SocketSend, stay in net.msgBuffer until they are answered and are sent again after the
 * next login. Received frames are handled while frames or seconds are run, so a test has to run
 * some before it looks at the result. A second fixture adds preferences on disk, where video
 * reports are kept, and holds the database locked to see what waits for a save.
 */
#include "support/connection.h"

#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/basic.h"
#include "core/codec/bytes.h"
#include "core/codec/protocol.h"
#include "core/local_save.h"
#include "core/notification_center.h"
#include "core/utils.h"
#include "data/other_data.h"
#include "data/redeem_award.h"
#include "drive/scratch_folder.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "net/kept_reports.h"
#include "net/network.h"
#include "net/network_ctrl.h"
#include "net/protocol_code.h"
#include "net/socket_send.h"
#include "support/frames.h"
#include "support/held_store.h"

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The fixture is itself a subscriber: the constructor names three events, and handlers() maps the
// given names to member functions that record what arrives.
struct Connection : testing::Test {
    ScriptedGateway gateway;
    NetWorkCtrl& net = NetWorkCtrl::Instance();
    std::vector<Json> answers;
    int prompts = 0, refusals = 0;

    Connection() {
        // Of all answers, this subscription covers the game list's alone; a test that waits for
        // another type has to add its own.
        Notificationcenter::getInstance().addObjToList(this, "onAnswer", EventID::S2C_202202game_list);
        Notificationcenter::getInstance().addObjToList(this, "onPrompt", EventID::SHOW_REBINDING);
        // The prefix of a plain text frame serves as the event name, so a frame such as "RF#..."
        // arrives here.
        Notificationcenter::getInstance().addObjToList(this, "onRefusal", "RF");
    }
    static Handlers<Connection> handlers() {
        return {{"onAnswer", &Connection::onAnswer},
                {"onPrompt", &Connection::onPrompt},
                {"onRefusal", &Connection::onRefusal}};
    }
    void onAnswer(const Json& body) { answers.push_back(body); }
    void onPrompt() { ++prompts; }
    void onRefusal() { ++refusals; }

    long heartbeats() const { return std::ranges::count(gateway.texts, "H1"); }

    // Values are listed in order of arrival with repeats kept, so a message that was sent again
    // shows up twice.
    std::vector<std::string> uploads() const {
        std::vector<std::string> values;
        for (const Json& message : gateway.messages("C2S_preference")) values.push_back(message["data"]["value"]);
        return values;
    }
};

// All uploads share one key, which is what lets an answered newer value make an older one
// needless.
void upload(const std::string& value) { SocketSend::C2S_preference("LocalData", value, true); }

// Keys are joined in their stored order, each followed by a space. Comparing the result checks
// presence and order at once and explains the trailing space in the expected strings.
std::string keysOf(const Json& record) {
    std::string keys;
    for (const auto& member : record.items()) keys += member.key() + ' ';
    return keys;
}

TEST(Envelope, SignatureMatchesAKnownAnswer) {
    const Json envelope = Json::parse(R"({"method": "POST", "path": "/login", "querys": {}, "headers": {
        "X-Ca-Version": "1", "X-Ca-Key": "123456789", "X-Ca-Nonce": "aB3dE6gH9jK2", "Host": "not signed",
        "X-Ca-Signature-Method": "HmacSHA256", "X-Ca-Timestamp": "1798243200000",
        "Content-Type": "application/octet-stream; charset=UTF-8", "Content-Md5": "T6dnDdkoyYe4uLwya7et2Q=="}})");
    // The checksum is taken over the nonce and not over the body. Fixed results are compared here
    // because computing both sides with the same code would hide a change in the algorithm.
    EXPECT_EQ(NetWorkSocket::getContentMD5("aB3dE6gH9jK2"), "T6dnDdkoyYe4uLwya7et2Q==");
    EXPECT_EQ(NetWorkSocket::getSignature(envelope, "ExampleOnly0123456789abcdefghijk"),
              "t+8RPn0NcrETccD4NXaDU31szboJmbgH/sUCVpaAbaU=");
}

// The text holds characters outside ASCII, so a conversion on the way in or out would change the
// bytes and the fixed result.
TEST(Envelope, TheCipherMatchesKnownAnswers) {
    const std::string text = R"({"userName":"彗星 é","allCoin":-3})";
    const std::string cipher = "NV/QqEKNwTjQzQWEC3yL8pr6+Pzjl+UI2d5nv66Vb6Y63Grw+Kdwjg==";
    EXPECT_EQ(NetWork::encrypt(text, "k3Y9aB1c", "V8c7o2Rz"), cipher);
    // Adding and cutting the salt must cancel out exactly, as a single leftover character would
    // spoil the cipher text.
    EXPECT_EQ(NetWork::decrypt(NetWork::cutSalt(NetWork::addSalt(cipher)), "k3Y9aB1c", "V8c7o2Rz"), text);
    EXPECT_EQ(NetWorkCtrl::PubComDecode("azNZOWFCxMWNOVi9RxcUVLTndUxalF6UVdFxQzN5TDhwxcjYrUHpqxbCtVSTJkxNW52NjZWxYjZZN"
                                        "jNHxcncrS2R3xamc9PVY4xYzdvMlJ6"),
              text);
}

// The frame is given as fixed bytes and not built with toFrame, so a mistake shared by the helper
// and the reader cannot go unnoticed.
TEST_F(Connection, ReadsAKnownAnswerFrame) {
    gateway.connectGame();
    gateway.sendBinary(
        Utils::StrToHexByte("3de4ca3b5a422c6347412f82636201060566e569692ba82ccd6114ccfd2340605a173983ac36a29409682a39a4"
                            "afaaa82eaaa56e643b3335"
                            "ff3e6df4525c6968285ad5382b0f394e3d6c36e9ec728593b295bbb496b9680d0f0e4965688e7488"));
    runFrames(1);
    EXPECT_THAT(
        answers,
        ElementsAre(Json::parse(R"({"type": "S2C_202202game_list", "seq": "100001", "data": {"list": [101, 102]}})")));
}

TEST_F(Connection, FramesHaveTheGatewaysLayout) {
    gateway.connectGame();
    SocketSend::C2S_202202_game_list();
    runFrames(1);

    ASSERT_THAT(gateway.openings, SizeIs(1));
    EXPECT_THAT(gateway.openings[0].fields, testing::Not(testing::Contains(testing::Key(testing::StartsWith("x-ca")))))
        << "a gateway other than the one inside the program is asked to open as it always was";
    EXPECT_EQ(gateway.texts.front(), "RG#Comet Popbrowser-test-ID@123456789#N#123456789");
    ASSERT_THAT(gateway.envelopes, SizeIs(2));
    const Json &login = gateway.envelopes[0], &data = gateway.envelopes[1];
    // Header order is part of the check. The login carries the same headers as a data message,
    // with one more at the end.
    const std::string headers =
        "x-ca-deviceid X-Ca-Signature-Headers X-Ca-Signature X-Ca-Timestamp Content-Type X-Ca-Nonce X-Ca-Version "
        "Content-Md5 Host X-Ca-Key X-Ca-Signature-Method ";
    EXPECT_EQ(keysOf(login), "method isBase64 host path querys headers body ");
    EXPECT_EQ(keysOf(login["headers"]), headers + "x-ca-websocket_api_type ");
    EXPECT_EQ(keysOf(login["body"]["data"]),
              "pg ver_code info network_config relogin game_settings game_settings_info os ");
    EXPECT_EQ(keysOf(data["headers"]), headers);
    EXPECT_EQ(data["path"], "/data");
    EXPECT_EQ(data["headers"]["x-ca-deviceid"].dump(), R"(["Comet Popbrowser-test-ID@123456789"])");
    // Header values are lists with one string, hence the index 0. The checksum has to match the
    // nonce of the same envelope.
    EXPECT_EQ(data["headers"]["Content-Md5"][0],
              codec::toBase64(codec::md5(data["headers"]["X-Ca-Nonce"][0].get<std::string>())));
    EXPECT_NE(data["headers"]["X-Ca-Nonce"], login["headers"]["X-Ca-Nonce"]);
    // Sequence numbers travel as text and grow by one per message: a login with "5" would be
    // followed by "6". The three common fields are added to the otherwise empty data.
    EXPECT_EQ(data["body"].dump(),
              R"({"type":"C2S_202202_game_list","data":{"pg":"cometpop","os":"browser","uid":"player-1"},"seq":")" +
                  std::to_string(std::stoi(login["body"]["seq"].get<std::string>()) + 1) + "\"}");
    // Neither of the two credentials may turn up in the log.
    EXPECT_EQ(timesLogged(gateway.credentials.appSecret) + timesLogged(gateway.credentials.appKey), 0);

    // The Host header is the bare name, without scheme, port or path. The second address has a
    // colon inside its path, which must not be taken for the start of a port.
    for (const char* url : {"wss://gate.example.org:8443/v1", "ws://gate.example.org/v1:x", "ws://gate.example.org"}) {
        // This changes the address written into envelopes; the socket that is already open goes on
        // being used.
        NetWorkSocket::Instance().data["host"] = url;
        SocketSend::C2S_202202_game_list();
        runFrames(1);
        EXPECT_EQ(gateway.envelopes.back()["headers"]["Host"].dump(), R"(["gate.example.org"])") << url;
    }
}

TEST_F(Connection, SendersFillTheirSharedTemplates) {
    gateway.connectGame();
    // Looks at the newest envelope alone, so the second of two quick calls is the one compared.
    // The three common fields must follow the sender's own.
    const auto expectSent = [&](const char* type, const std::string& fields) {
        runFrames(1);
        const Json& message = gateway.envelopes.back()["body"];
        EXPECT_EQ(message["type"], type);
        EXPECT_EQ(message["data"].dump(), "{" + fields + R"(,"pg":"cometpop","os":"browser","uid":"player-1"})");
    };
    SocketSend::C2S_ad202202_event_cuttime(1, 86400);
    expectSent("C2S_ad202202_event", R"("sdk":"tp","type":"video","event":"impression","from":"","otype":"pp,ama'",)"
                                     R"("requestCnt":1,"cuttime":86400)");
    // The second sender sets no cuttime, yet the message must carry the 7 of the first. Both fill
    // one shared template, and a field that a call leaves alone keeps its last value, while type
    // and requestCnt are overwritten.
    SocketSend::C2S_ad202103_event_cuttime(2, 7);
    SocketSend::C2S_ad202103_event("interstitial", "pp,ama", 1);
    expectSent("C2S_ad202103_event", R"("sdk":"tp","type":"interstitial","event":"impression","from":"",)"
                                     R"("otype":"pp,ama","requestCnt":1,"cuttime":7)");
    // The id does not fit into 32 bits and must arrive whole. The balance 12 goes out as 12.0, so
    // it is held as a floating-point number.
    SocketSend::C2S_202202_duihuan(5000000000, 102, 12, "ac1", "me");
    expectSent("C2S_202202_duihuan", R"("id":5000000000,"currency":"ac1","balance":12.0,"type":102,"account":"me")");
    // The source text is also used as a configuration key, with its spaces turned into
    // underscores.
    SocketSend::C2S_update_credit(3, "daily gift box");
    expectSent("C2S_update_credit",
               R"("change":3,"from":"daily gift box","detail":"","conf_pos":["credit","daily_gift_box"])");
}

TEST_F(Connection, TheHeartbeatRunsFromTheLoginAndCorrectsTheClock) {
    // With a null answer the gateway accepts the connection and leaves the login open, which
    // separates being connected from being logged in.
    gateway.loginAnswer = nullptr;
    gateway.connectGame();
    // The socket is up, but the network does not count as valid and no heartbeat is sent until the
    // login has been answered.
    EXPECT_FALSE(NetWorkSocket::netWorkIsOffLine());
    EXPECT_FALSE(NetWorkCtrl::isNetValid());
    EXPECT_EQ(heartbeats(), 0);

    gateway.answer(gateway.messages("C2S_reg_login").back(), gateway.welcome());
    // The first heartbeat comes with the login and the others 25 seconds apart: one after 24.9
    // seconds, and three after 24.9 + 25.3 = 50.2 seconds, at about 0, 25 and 50.
    runSeconds(24.9);
    EXPECT_EQ(heartbeats(), 1);
    runSeconds(25.3);
    EXPECT_EQ(heartbeats(), 3);

    // The gateway's time is set 90,000 milliseconds ahead, and the game's clock must take over the
    // difference. The 20 milliseconds of tolerance cover the time that passes between the two
    // readings.
    gateway.sendText("HO#" + std::to_string(engine::clock::unixMillis() + 90000));
    runFrames(1);
    EXPECT_NEAR(Utils::currentTime() - engine::clock::unixMillis(), 90000, 20);
}

TEST_F(Connection, KeptMessagesGoOutOnceAndInOrderAfterTheNextLogin) {
    // The login takes 999998, the first upload 999999 and the next message 1000000. As text
    // "1000000" sorts before "999999", so the buffer, whose keys are strings, has to be sent in
    // numeric order.
    net.seq = 999997;  // The numbers grow a digit on the way.
    gateway.connectGame();
    upload("in flight");
    // From here on logins stay unanswered. No frame runs between the upload and the drop, so the
    // gateway has not seen the first message.
    gateway.loginAnswer = nullptr;
    gateway.drop();
    runSeconds(1);
    upload("offline");
    gateway.awaitLogin();
    gateway.dropAndAwaitLogin();
    // A login is under way but not answered, so this message has to join the two that wait instead
    // of overtaking them.
    upload("during the login");
    runFrames(2);
    EXPECT_THAT(uploads(), IsEmpty());

    gateway.answer(gateway.messages("C2S_reg_login").back(), gateway.welcome());
    runFrames(3);
    EXPECT_THAT(uploads(), ElementsAre("in flight", "offline", "during the login"));
    EXPECT_THAT(gateway.messages("C2S_reg_login"), SizeIs(3)) << "the unanswered login must not come again";

    const auto sent = gateway.messages("C2S_preference");
    EXPECT_EQ(sent[0]["seq"], "999999");
    // The number 200 counts as success just like the text "200", while "500" leaves its message in
    // the buffer. Of the three kept messages two remain.
    gateway.answer(sent[0], {}, 200);
    gateway.answer(sent[1], {}, "500");
    runFrames(1);
    EXPECT_THAT(net.msgBuffer, SizeIs(2));
}

TEST_F(Connection, TheCounterStartsAgainLongBeforeItCouldOverflow) {
    // Starting at the upper bound makes the login the message that wraps. Its number must lie
    // above the lower bound, and low enough to leave room for a long run.
    net.seq = ProtocolCode::highestSeq;
    gateway.connectGame();
    const int login = std::stoi(gateway.messages("C2S_reg_login").at(0)["seq"].get<std::string>());
    EXPECT_GT(login, ProtocolCode::lowestSeq);
    EXPECT_LE(login, 1'000'000);
}

TEST_F(Connection, AnUploadWhoseAnswerWasLostCannotUndoANewerOne) {
    gateway.connectGame();
    upload("old");
    SocketSend::C2S_202202_game_list();
    upload("new");
    runFrames(1);
    // Only the newest upload is answered. That also settles the older one with the same key; sent
    // again after the login, it would put the old value back. The unrelated list request still
    // awaits its answer and does go out twice.
    gateway.answer(gateway.messages("C2S_preference").back());
    runFrames(1);

    gateway.dropAndAwaitLogin();
    EXPECT_THAT(uploads(), ElementsAre("old", "new"));
    EXPECT_THAT(gateway.messages("C2S_202202_game_list"), SizeIs(2));
}

TEST_F(Connection, AMessageThatTheServerCouldNotKeepGoesAgainAfterALoginAndARefusedOneDoesNot) {
    // The body belongs to a class derived from the fixture, while the handler table is typed for
    // Connection, hence the cast.
    Notificationcenter::getInstance().addObjToList(static_cast<Connection*>(this), "onAnswer", "S2C_ad202202_event");
    gateway.connectGame();
    SocketSend::C2S_ad202202_event_cuttime(1, 0);
    SocketSend::C2S_ad202202_event_cuttime(2, 0);
    runFrames(2);
    const auto sent = gateway.messages("C2S_ad202202_event");
    ASSERT_THAT(sent, SizeIs(2));
    // The answers come in reverse order. An error alone settles a message and is passed on to
    // subscribers; an error with "retry" keeps the message and is not passed on.
    gateway.answer(sent[1], {{"err", "Refused"}});
    gateway.answer(sent[0], {{"err", "Not kept"}, {"retry", true}});
    runFrames(2);
    ASSERT_THAT(answers, SizeIs(1)) << "only the refusal reaches those who wait for an answer";
    EXPECT_EQ(answers[0]["err"], "Refused");
    EXPECT_THAT(net.msgBuffer, ElementsAre(testing::Key(sent[0]["seq"].get<std::string>())));

    // The game logs in again to send it, as it does after a drop.
    gateway.awaitLogin();
    const auto again = gateway.messages("C2S_ad202202_event");
    ASSERT_THAT(again, SizeIs(3));
    // The repeat equals the first sending in every field, its sequence number included.
    EXPECT_EQ(again[2], sent[0]);
    gateway.answer(again[2], {{"data", {{"video_cnt", 1}}}});
    runFrames(2);
    // The refusal and the late success make two; the failure that asked for a retry was not handed
    // on.
    EXPECT_THAT(answers, SizeIs(2));
    EXPECT_TRUE(settles());
    EXPECT_THAT(gateway.messages("C2S_ad202202_event"), SizeIs(3));
}

/// Video reports kept on disk, in preferences of the test's own.
struct KeptReportsOnDisk : Connection {
    const drive::ScratchFolder folder;

    // The store must be opened first, since restore reads the kept reports from whichever
    // preferences are open.
    KeptReportsOnDisk() {
        engine::preferences::open(folder.path());
        KeptReports::restore();
    }

    /// Reports that many videos watched before the first login, which then comes, and gives what went out.
    std::vector<Json> reportThenConnect(int videos) {
        // There is no login yet, so these reports pile up and go out together once connectGame has
        // logged in.
        for (int video = 0; video < videos; ++video) SocketSend::C2S_ad202202_event_cuttime(1, 0);
        gateway.connectGame();
        return gateway.messages("C2S_ad202202_event");
    }
};

TEST_F(KeptReportsOnDisk,
       NoMoreReportsAreOutThanTheServerKeepsReceiptsOfAndTheNextGoesOnceAnEarlierOneIsForgottenOnDisk) {
    // Four more than may be out at once, so that some have to wait for a place.
    const int videos = protocol::onceOnlyWindow + 4;
    std::vector<Json> sent = reportThenConnect(videos);
    ASSERT_THAT(sent, SizeIs(protocol::onceOnlyWindow))
        << "after a kill, the server would have no receipt for the first";

    {
        // While this object lives, the preferences cannot be saved. The first report is answered,
        // but its removal cannot reach the disk, and until then its place must not be given to
        // another.
        const support::HeldStore lock(folder.path() / "preferences.db");
        gateway.answer(sent[0], {{"data", {{"video_cnt", 1}}}});
        runSeconds(3);
        EXPECT_THAT(gateway.messages("C2S_ad202202_event"), SizeIs(protocol::onceOnlyWindow))
            << "a kill would bring back the answered one, whose receipt the next one would push out";
    }
    runSeconds(2);
    ASSERT_THAT(gateway.messages("C2S_ad202202_event"), SizeIs(protocol::onceOnlyWindow + 1));
    // Every answer frees the place for one more report, so the message at this index has arrived
    // by the time it is needed. The list is fetched anew in each round because it grows.
    for (std::size_t answered = 1; answered < std::size_t(videos); ++answered) {
        gateway.answer(gateway.messages("C2S_ad202202_event").at(answered), {{"data", {{"video_cnt", answered + 1}}}});
        runFrames(2);
    }
    sent = gateway.messages("C2S_ad202202_event");
    ASSERT_THAT(sent, SizeIs(videos));
    // A set drops equal messages, so the same size as the list means that none was sent twice.
    EXPECT_EQ(std::set<Json>(sent.begin(), sent.end()).size(), sent.size()) << "each goes once";
    EXPECT_TRUE(LocalSave::get().getItem("videoReports").empty());
}

// Places are counted from the earliest unanswered report and not by how many are unanswered. With
// a window of 10, nine answers out of ten would still let no eleventh out while the first one
// waits.
TEST_F(KeptReportsOnDisk, AnAnsweredReportKeepsItsPlaceAmongThoseOutUntilTheEarliestThatAwaitsIsAnswered) {
    const int videos = protocol::onceOnlyWindow + 1;
    const std::vector<Json> sent = reportThenConnect(videos);
    ASSERT_THAT(sent, SizeIs(protocol::onceOnlyWindow));
    // The first one's answer is lost; all the others are answered.
    for (std::size_t answered = 1; answered < sent.size(); ++answered) {
        gateway.answer(sent[answered], {{"data", {{"video_cnt", answered}}}});
        runFrames(2);
    }
    EXPECT_THAT(gateway.messages("C2S_ad202202_event"), SizeIs(protocol::onceOnlyWindow))
        << "the last one's receipt would push out that of the first, which goes again after the next login";

    // Answering the first closes the gap, and the last report can go at last.
    gateway.answer(sent[0], {{"data", {{"video_cnt", videos - 1}}}});
    runFrames(2);
    ASSERT_THAT(gateway.messages("C2S_ad202202_event"), SizeIs(videos));
    gateway.answer(gateway.messages("C2S_ad202202_event").back(), {{"data", {{"video_cnt", videos}}}});
    runFrames(2);
    EXPECT_TRUE(LocalSave::get().getItem("videoReports").empty());
}

TEST_F(KeptReportsOnDisk, AReportOfNoPlayerThatWaitsForItsPlayerHoldsBackNoOtherPlayersReports) {
    // The report is made before any player is known. The login that follows ties it to player-0.
    SocketSend::C2S_ad202202_event_cuttime(1, 0);
    gateway.loginAnswer = ScriptedGateway::welcome({{"uid", "player-0"}});
    gateway.connectGame();
    ASSERT_THAT(gateway.messages("C2S_ad202202_event"), SizeIs(1));
    // Its answer is lost, and another player logs in and watches videos, each answered.
    gateway.loginAnswer = ScriptedGateway::welcome({{"uid", "player-1"}});
    gateway.dropAndAwaitLogin();
    // More videos than the window holds: if player-0's open report counted for player-1 as well,
    // the later ones would get stuck.
    const int videos = protocol::onceOnlyWindow + 2;
    for (int video = 0; video < videos; ++video) {
        SocketSend::C2S_ad202202_event_cuttime(1, 0);
        runFrames(2);
        const auto sent = gateway.messages("C2S_ad202202_event");
        // One message of player-0 and video + 1 of player-1 have gone out by now, so the first
        // round expects two.
        ASSERT_THAT(sent, SizeIs(video + 2)) << "player-1's reports would wait for player-0 to log in again";
        gateway.answer(sent.back(), {{"data", {{"video_cnt", video + 1}}}});
        runFrames(2);
    }
}

TEST_F(KeptReportsOnDisk, TheServerHearsOfTheRecordsOnlyAsTheDiskHoldsThem) {
    OtherData::userid = "player-1";
    gateway.connectGame();
    runFrames(2);
    // The login may have caused uploads of its own, so the later counts are relative to this one.
    const std::size_t uploads = gateway.messages("C2S_preference").size();
    {
        const support::HeldStore lock(folder.path() / "preferences.db");
        RedeemAward::updateDiamondNum(100);
        runSeconds(3);
        // Makes sure that the lock really held back the save; without it the next check would
        // prove nothing.
        ASSERT_FALSE(engine::preferences::isSaved());
        EXPECT_THAT(gateway.messages("C2S_preference"), SizeIs(uploads))
            << "after a kill the device would go back to what the disk holds, and the server hold more";
    }
    runSeconds(2);
    ASSERT_THAT(gateway.messages("C2S_preference"), SizeIs(uploads + 1));
    // The uploaded value is JSON text inside the message, so it is parsed a second time before a
    // member can be read.
    const Json uploaded =
        codec::parseJson(gateway.messages("C2S_preference").back()["data"]["value"].get<std::string>());
    EXPECT_EQ(uploaded["RedeemAward"]["allDiamon"], RedeemAward::getCurrentDiamond());
}

TEST_F(KeptReportsOnDisk, AReportThatCannotReachTheDiskWaitsAndGoesOnceItHas) {
    gateway.connectGame();
    {
        const support::HeldStore lock(folder.path() / "preferences.db");
        SocketSend::C2S_ad202202_event_cuttime(1, 0);
        runSeconds(3);
        EXPECT_THAT(gateway.messages("C2S_ad202202_event"), IsEmpty()) << "it would go out unkept";
    }
    // The lock is gone, and two seconds must be enough for the delayed save and the sending that
    // waits for it.
    runSeconds(2);
    const auto sent = gateway.messages("C2S_ad202202_event");
    ASSERT_THAT(sent, SizeIs(1));
    gateway.answer(sent[0], {{"data", {{"video_cnt", 1}}}});
    // The time allows for a wrongly repeated sending. One message and an empty entry in the store
    // show that the report is settled both in memory and on disk.
    runSeconds(5);
    EXPECT_THAT(gateway.messages("C2S_ad202202_event"), SizeIs(1));
    EXPECT_TRUE(LocalSave::get().getItem("videoReports").empty());
}

TEST_F(Connection, AMessageTooLongForAFrameIsDroppedAndBlocksNoOther) {
    gateway.connectGame();
    gateway.drop();
    runSeconds(1);
    // The long message is queued ahead of the short one. If it stayed in the buffer, it would
    // stand in the way again after each login.
    upload(std::string(8192, 'x'));
    upload("short");
    gateway.awaitLogin();

    EXPECT_THAT(uploads(), ElementsAre("short"));
    // The one left is the short message, which is sent but not yet answered.
    EXPECT_THAT(net.msgBuffer, SizeIs(1));
    EXPECT_EQ(timesLogged("C2S_preference is dropped"), 1);
}

TEST_F(Connection, SurvivesGarbageAndTruncatedAndOversizedFramesWithNothingLost) {
    gateway.connectGame();
    upload("precious");
    runFrames(1);
    const Json message = gateway.messages("C2S_preference").back();
    const std::string answer = Json{{"status", "200"}, {"body", {{"seq", message["seq"]}}}}.dump();
    // This is the genuine answer to the upload. It is held back until the end, and damaged
    // variants of it are sent first.
    const std::string frame = toFrame(answer);

    // The explicit length 9 is needed because the bytes contain a NUL, which would otherwise end
    // the string. The copy padded with 17 MiB of spaces holds the real answer as valid JSON, yet
    // it must be refused for its size: the upload is still unanswered later and goes out again.
    for (const std::string& bytes :
         {std::string(), std::string("\xff\x00garbage", 9), frame.substr(0, frame.size() - 3), toFrame(""),
          toFrame(answer.substr(0, 20)), toFrame("\xc3#\x28"), toFrame(answer + std::string(17 << 20, ' ')),
          toFrame("{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}")}) {
        gateway.sendBinary(bytes);
    }
    // Many of these are nearly right. The game list answer without a "seq" must not reach
    // onAnswer, and the incomplete "HO" and "S2C_reg_login" frames must not disturb the running
    // login.
    for (const char* text : {"", "RO", "#", "HO#soon", "NF#news", "S2C_reg_login#", "{", "{}", R"({"status":200})",
                             R"({"status":"200","body":[]})", R"({"status":"200","body":{"seq":{},"type":7}})",
                             R"({"status":"200","body":{"type":"S2C_202202game_list"}})",
                             R"({"status":"200","body":{"seq":"1","type":"EVENT_CLOSE"}})",
                             R"({"status":"200","body":{"seq":"1","type":"KRQ_OPEN"}})"}) {
        gateway.sendText(text);
    }
    // Six seconds are longer than the five between attempts, so a drop caused by the garbage would
    // show as a second connection.
    runSeconds(6);
    EXPECT_TRUE(NetWorkCtrl::isNetValid());
    EXPECT_EQ(gateway.connections, 1);
    EXPECT_THAT(gateway.envelopes, SizeIs(2));
    EXPECT_THAT(answers, IsEmpty());

    // One byte above the limit of the channel does end the connection, unlike the frames before
    // it. The unanswered upload then goes out a second time.
    gateway.sendBinary(std::string(engine::SocketChannel::messageLimit + 1, 'x'));
    gateway.awaitLogin(60);
    EXPECT_THAT(uploads(), ElementsAre("precious", "precious"));
    // The repeat kept its sequence number, so the answer prepared for the first sending still
    // fits.
    gateway.sendBinary(frame);
    EXPECT_TRUE(settles());
}

// After a login unreadable frames are skipped, but while a login awaits its answer one of them may
// have been that answer. Waiting on could last for ever, so the connection is opened again.
TEST_F(Connection, ALoginAnswerThatCannotBeReadIsADrop) {
    gateway.loginAnswer = nullptr;
    gateway.connectGame();
    const std::string answer = R"({"status":"200","body":{"type":"S2C_reg_login","seq":"1","data":{}}})";
    const std::string frame = toFrame(answer);
    for (const std::string& bytes :
         {std::string("\xff\x00garbage", 9), frame.substr(0, frame.size() - 3), toFrame(answer.substr(0, 40))}) {
        const int before = gateway.connections;
        gateway.sendBinary(bytes);
        gateway.awaitLogin();
        EXPECT_EQ(gateway.connections, before + 1) << testing::PrintToString(bytes);
    }

    // The failed rounds must leave nothing behind that keeps a proper answer from completing the
    // login.
    gateway.answer(gateway.messages("C2S_reg_login").back(), gateway.welcome());
    EXPECT_TRUE(settles());
}

TEST_F(Connection, TheGatewaysRefusalIsPostedAsItsOtherFramesAreAndIsADrop) {
    gateway.loginAnswer = nullptr;
    gateway.connectGame();
    // The part after the sign "#" is the reason, which loginTrouble gives back in brackets.
    gateway.sendText("RF#unknown application key");
    gateway.awaitLogin();
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(gateway.connections, 2);
    EXPECT_EQ(timesLogged("socket 系统分发: RF"), 1);
    EXPECT_EQ(NetWorkCtrl::loginTrouble(), "the gateway refused the device (unknown application key)");
}

TEST_F(Connection, AFailedOpeningIsLoggedAndCountedByItsOwnErrorTextAndToldAsItsResponseSays) {
    gateway.opens = false;
    // The first address refuses the opening with a status code. The second belongs to a gateway
    // object destroyed as soon as its address was read, so nothing listens there and the system's
    // own error is reported.
    const struct {
        std::string url;
        const char *error, *trouble;
        std::string value;  ///< Of "ALL_Server_fai".
    } failures[] = {
        {gateway.url(), "Unknown Error Status Code from Server: 403 and Message: Forbidden",
         "the gateway refused the connection (403 Forbidden)", ""},
        {ScriptedGateway().url(), "Connection refused", "Connection refused", "Connection refused"},
    };
    // Searches from the end because the log still holds the lines of earlier failures; without a
    // match it gives an empty string, which fails the check that follows.
    const auto lastLineWith = [](std::string_view text) {
        const auto lines = logLines();
        const auto found = std::ranges::find_if(lines.rbegin(), lines.rend(),
                                                [&](const auto& line) { return line.find(text) != line.npos; });
        return found == lines.rend() ? std::string() : *found;
    };
    beginLogin(failures[0].url, gateway.credentials);
    for (const auto& failure : failures) {
        // The address is read again for each attempt, so the change takes effect with the next
        // retry.
        Basic::server = failure.url;
        const int drops = net.reConnetCount;
        ASSERT_TRUE(runUntil([&] { return net.reConnetCount == drops + 1; }, 6)) << failure.url;
        EXPECT_THAT(lastLineWith("OnError: "), testing::EndsWith(fmt::format("error occured: {}\n", failure.error)));
        // The event name and its value are logged without a gap. For the refused opening the value
        // is empty, so the line has to end with the name.
        EXPECT_THAT(lastLineWith("UmengOnEvemtALL_Server_fai"),
                    testing::EndsWith("UmengOnEvemtALL_Server_fai" + failure.value));
        EXPECT_EQ(NetWorkCtrl::loginTrouble(), failure.trouble);
    }
    EXPECT_EQ(gateway.connections, 0);
    // The refused opening did reach the gateway, yet it must not be counted as a connection.
    EXPECT_THAT(gateway.openings, testing::Not(IsEmpty()));
}

TEST_F(Connection, APauseOrderIsKeptToTheSecond) {
    gateway.connectGame();
    // The seconds stand after the sign "@". Without them the pause is 3600 seconds, and a negative
    // number counts as 0.
    const std::pair<const char*, double> orders[] = {
        {"offline#device@30", 30}, {"offline#no seconds", 3600}, {"offline#device@-4", 0}};
    for (const auto& [order, seconds] : orders) {
        const int before = gateway.connections;
        const double start = engine::clock::playTime();
        gateway.sendText(order);
        gateway.awaitLogin(seconds + 1);
        EXPECT_NEAR(engine::clock::playTime() - start, seconds, 0.3) << order;
        // The extra time outlasts the ordinary retry, which must not open a second connection
        // beside the one that the pause has ended with.
        runSeconds(6);
        EXPECT_EQ(gateway.connections, before + 1) << order;
        EXPECT_TRUE(NetWorkCtrl::isNetValid());
    }
    EXPECT_EQ(prompts, 3);
    EXPECT_EQ(timesLogged("延时执行"), 0);
}

TEST_F(Connection, RetriesEveryFiveSecondsAndPromptsFromTheTwentyFirstDrop) {
    const std::string deadUrl = ScriptedGateway().url();
    beginLogin(deadUrl, gateway.credentials);
    runSeconds(1);
    // Taken after the first attempt. A subscription added by every retry would make this number
    // grow and each event arrive several times.
    const std::size_t subscriptions = Notificationcenter::getInstance().objlist.size();
    ASSERT_TRUE(runUntil([&] { return net.reConnetCount == 20; }, 100));
    // The first drop comes at once and the other nineteen at five-second steps, so the twentieth
    // falls at 19 * 5 = 95 seconds.
    EXPECT_NEAR(engine::clock::playTime(), 95, 1);
    EXPECT_EQ(prompts, 0);
    // Drops 21 and 22 prompt once each, which makes two.
    ASSERT_TRUE(runUntil([&] { return net.reConnetCount == 22; }));
    EXPECT_EQ(prompts, 2);
    EXPECT_EQ(Notificationcenter::getInstance().objlist.size(), subscriptions);

    Basic::server = gateway.url();
    gateway.awaitLogin();
    // A successful login sets the count back, so the prompts start again only after a new long row
    // of drops.
    EXPECT_EQ(net.reConnetCount, 0);
    // An orderly close with code 1000, the normal closure of WebSocket, has to lead to a new
    // connection just like a drop.
    gateway.close();
    gateway.awaitLogin();
    EXPECT_EQ(timesLogged("OnClosed: code=1000"), 1);
    EXPECT_EQ(timesLogged("UmengOnEvemtALL_Server_start1"), 1);
    EXPECT_EQ(timesLogged("UmengOnEvemtALL_Server_start0"), 22);
}

TEST_F(Connection, TwoDropsMakeOneSocketWhoseHeartbeatGoesOn) {
    gateway.connectGame();
    NetWorkCtrl::onDropLine();
    EXPECT_TRUE(NetWorkSocket::netWorkIsOffLine());
    runSeconds(2);
    // The second drop comes while the retry for the first is still pending and must not schedule
    // another one.
    NetWorkCtrl::onDropLine();
    runSeconds(30);

    EXPECT_EQ(gateway.connections, 2);
    EXPECT_TRUE(NetWorkCtrl::isNetValid());
    // One heartbeat came with the first login and two follow in the 32 seconds after it. A second
    // socket or timer would add more.
    EXPECT_EQ(heartbeats(), 3);
}

TEST_F(Connection, TheTurnTakingConnectionSendsTheLastWaitingFrameFirst) {
    NetWork connection;
    connection.init({{"host", gateway.url()}});
    runSeconds(1);
    for (const char* text : {"first é", "second", "third"}) connection.requestText(text);
    runSeconds(0.5);
    // One frame is out and the other two wait for a reply. The character outside ASCII is sent as
    // a question mark.
    EXPECT_THAT(gateway.texts, ElementsAre("first ?"));
    EXPECT_TRUE(connection.isSending());

    for (const char* text : {"NF#1", "NF#2", "NF#3", "NF#4"}) gateway.sendText(text);
    runSeconds(2);
    EXPECT_THAT(gateway.texts, ElementsAre("first ?", "third", "second"));
    // Reading is tied to sending: three frames went out, so the fourth incoming text is left
    // unread.
    EXPECT_EQ(timesLogged("系统分发: NF"), 3) << "one message is read for each that is sent";
    EXPECT_FALSE(connection.isBusy() || connection.isSending());
}

}  // namespace
