/*
 * Logs in to a scripted gateway and checks what the answer leaves in the game's static records,
 * the local save, the messages sent and the login callbacks. A test puts its reply in
 * gateway.loginAnswer before it connects, and changes it before a drop or a further wait to script
 * the next login. Several tests let the player in without records, move balances meanwhile, and
 * check how the server's copy is joined with them. One repeats this across processes that share a
 * folder, so only what was written there carries over.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/basic.h"
#include "core/codec/compression.h"
#include "core/local_save.h"
#include "core/notification_center.h"
#include "data/card_data.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/other_data.h"
#include "data/redeem_award.h"
#include "drive/scratch_folder.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "native/ads/ad_data.h"
#include "net/network_ctrl.h"
#include "net/network_socket.h"
#include "net/socket_send.h"
#include "support/connection.h"
#include "support/frames.h"

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct Login : testing::Test {
    ScriptedGateway gateway;

    /// A welcome with settings and with saved records.
    static Json fullAnswer(int coinsPerTile, const std::string& userName) {
        // Both parts are JSON text inside JSON: the settings are dumped and packed into "zip", the
        // records dumped into the string "LocalData".
        const Json settings = {{"GameCreditBig", coinsPerTile}};
        const Json records = {{"GameData", {{"userName", userName}}}};
        return ScriptedGateway::welcome(
            {{"game_settings_info", {{"hash", "h1"}, {"zip", codec::packText(settings.dump())}}},
             {"preferences", {{"LocalData", records.dump()}}}});
    }

    /// Plays on after a first answer that told nothing, until a later login brings the server's copy.
    void expectTheServersCopyToSurvive() {
        // The coins change while the server's records are still awaited. Two frames give an upload
        // time to leave, and none may.
        RedeemAward::updateCoidNumber(5);
        runFrames(2);
        EXPECT_THAT(gateway.messages("C2S_preference"), IsEmpty());

        gateway.loginAnswer = fullAnswer(70, "saved");
        gateway.drop();
        gateway.awaitLogin(11);
        EXPECT_EQ(OtherData::gameCreditBig, "70");
        // The upload made before the server's copy came would overwrite it: it never goes out.
        const auto uploads = gateway.messages("C2S_preference");
        ASSERT_THAT(uploads, SizeIs(1));
        EXPECT_THAT(NetWorkCtrl::Instance().msgBuffer, SizeIs(1));
        const Json lastWord = Json::parse(uploads.back()["data"]["value"].get<std::string>());
        // The single upload must join both sides: the name comes from the server's records, the 5
        // coins from play, since fullAnswer sends no RedeemAward.
        EXPECT_EQ(lastWord["GameData"]["userName"], "saved");
        EXPECT_EQ(lastWord["RedeemAward"]["allCoin"], 5);
        EXPECT_THAT(loginCallbacks(), SizeIs(1));
    }
};

TEST_F(Login, FillsTheAccountAndReportsTheRewardMode) {
    // Set before connecting, since the events checked at the end carry a 1 in their names. The
    // next test sets neither flag and looks for ALL0 instead.
    Basic::isKobu = CardData::isKRQ_OPEN = true;
    EXPECT_FALSE(OtherData::gm_user);
    // Text and plain values are mixed, and both forms must be read: login_days is the text "4" and
    // show_invite the text "true", while cons_active_days is a number and invited a boolean. A
    // video_cnt of 70000 would wrap to 4464 in 16 bits.
    gateway.loginAnswer = gateway.welcome(Json::parse(R"({"b": 1, "basic": {"show_invite": "true"}, "login_days": "4",
        "cons_active_days": 2, "invite_code": "ABC", "ip_country": "BR", "invited": true, "reg_time": 1798243100,
        "video_cnt": 70000, "gm_user": true, "user_ver": 3, "now": 1798243200, "country": "MX"})"));
    gateway.connectGame();

    EXPECT_THAT(loginCallbacks(), ElementsAre(true));
    EXPECT_TRUE(OtherData::isShield && OtherData::isShowInvite && OtherData::is_invited && OtherData::gm_user);
    EXPECT_EQ(std::tuple(OtherData::login_days, OtherData::cons_active_days, OtherData::user_ver, AdData::video_cnt,
                         OtherData::login_time),
              std::tuple(4, 2, 3, 70000, 1798243200));
    EXPECT_EQ(OtherData::invite_code + OtherData::ip_country + OtherData::systemCountry, "ABCBRMX");
    EXPECT_EQ(LocalSave::get().getItem("uid"), "player-1");
    EXPECT_EQ(timesLogged("UmengOnEvemtALL_hasBonus_New1"), 1);
    EXPECT_EQ(timesLogged("UmengOnEvemtALL_hasBonus_ALL1"), 1);
}

TEST_F(Login, ALaterLoginKeepsTheIdsAndTakesNeitherSettingsNorRecords) {
    gateway.loginAnswer = fullAnswer(70, "first");
    gateway.connectGame();
    // The second answer differs where it must be ignored, 90 against 70 and "second" against
    // "first", and in login_days, which must be taken. Its missing uid must not clear the known
    // one.
    gateway.loginAnswer = fullAnswer(90, "second");
    gateway.loginAnswer["data"]["login_days"] = 9;
    gateway.loginAnswer["data"].erase("uid");
    gateway.dropAndAwaitLogin();

    EXPECT_EQ(OtherData::login_days, 9);
    EXPECT_EQ(OtherData::getUid(), "player-1");
    EXPECT_EQ(OtherData::gameCreditBig, "70");
    EXPECT_EQ(GameData::Info["userName"], "first");
    // The shorter text matches any hasBonus event, so equal counts mean that none but ALL0 was
    // logged.
    EXPECT_EQ(timesLogged("UmengOnEvemtALL_hasBonus_"), timesLogged("UmengOnEvemtALL_hasBonus_ALL0"));
    EXPECT_THAT(loginCallbacks(), SizeIs(1));

    const auto logins = gateway.messages("C2S_reg_login");
    const Json &first = logins[0]["data"], &second = logins[1]["data"];
    // The hash that came with the settings goes back in the next login. The first login has none
    // yet and sends an empty string.
    EXPECT_EQ(first["game_settings_info"]["hash"], "");
    EXPECT_EQ(second["game_settings_info"]["hash"], "h1");
    EXPECT_EQ(second["info"]["uid"], "player-1");
    EXPECT_THAT(first["info"]["aid"].get<std::string>(), SizeIs(12));
    EXPECT_EQ(second["info"]["aid"], first["info"]["aid"]);
}

TEST_F(Login, ARefusedOrUnreadableAnswerIsADropAndChangesNoRecord) {
    // The faults in turn: an err, no basic, no country, a "now" that is not a number, and data
    // that is not an object. Four answers carry login_days 9 and one a new uid, so an answer taken
    // in part would show in the checks after the loop.
    const char* answers[] = {
        R"({"err": "Closed for repairs", "data": {"basic": {}, "country": "US", "login_days": 9}})",
        R"({"data": {"country": "US", "login_days": 9}})",
        R"({"data": {"basic": {}, "login_days": 9}})",
        R"({"data": {"basic": {}, "country": "US", "login_days": 9, "uid": "thief", "now": "noon"}})",
        R"({"data": "welcome"})",
    };
    beginLogin(gateway.url(), gateway.credentials);
    // Requested before any login has succeeded, so it must wait through all five refusals and then
    // go out exactly once.
    SocketSend::C2S_202202_game_list();
    for (const char* answer : answers) {
        gateway.loginAnswer = Json::parse(answer);
        gateway.awaitLogin();
        EXPECT_TRUE(NetWorkSocket::netWorkIsOffLine()) << answer;
    }
    EXPECT_THAT(loginCallbacks(), IsEmpty());
    EXPECT_THAT(gateway.messages("C2S_202202_game_list"), IsEmpty());
    EXPECT_THAT(gateway.texts, testing::Not(testing::Contains("H1")));
    EXPECT_EQ(OtherData::login_days, 0);
    EXPECT_EQ(OtherData::getUid(), "");

    gateway.loginAnswer = gateway.welcome();
    gateway.awaitLogin();
    EXPECT_THAT(loginCallbacks(), ElementsAre(true));
    EXPECT_THAT(gateway.messages("C2S_202202_game_list"), SizeIs(1));
}

TEST_F(Login, AnOrderedDelayLetsThePlayerInAndTheServersCopySurvivesIt) {
    gateway.loginAnswer = {{"err", "RELOGIN MUST DELAY"}, {"data", {{"must_delay", 9}}}};
    gateway.connectGame();
    // An ordered delay calls back with false and leaves the network invalid, yet the player may go
    // on playing.
    EXPECT_THAT(loginCallbacks(), ElementsAre(false));
    EXPECT_FALSE(NetWorkCtrl::isNetValid());

    expectTheServersCopyToSurvive();
    // The play time must lie between 10 and 10.5, so the next login came after the ordered 9 had
    // passed and not at once.
    EXPECT_NEAR(engine::clock::playTime(), 10.25, 0.25);
}

/// A first answer that lets the player in before the server's records come, the balances held then, what play moves
/// meanwhile (coins with uploads that wait, diamonds on the device only), and what the player holds once the server's
/// copy of 50,000 coins and 3,000 diamonds has come.
struct WaitedLogin {
    const char* name;
    // True for an ordered delay, after which the login is tried again by itself. False for an
    // update answer, where the test must drop the connection to get another login.
    bool isDelay;
    int coinsBefore;
    double diamondsBefore;
    int coinsEarned, diamondsEarned;
    int coins;
    double diamonds;
    // False where both balances were held before the login: the device then keeps its own name
    // too.
    bool takesTheOtherRecords;
};

class LoginLettingThePlayerIn : public Login, public testing::WithParamInterface<WaitedLogin> {};

// In these cases the server's balances count only if the device held neither coins nor diamonds
// before the login, and earnings are added on top. With one balance held, the device's balances
// stay but the server's other records are taken. With both held, those are refused too.
TEST_P(LoginLettingThePlayerIn, KeepsTheServersBalancesAndWhatWasEarnedMeanwhile) {
    const WaitedLogin& test = GetParam();
    RedeemAward::Info["allCoin"] = test.coinsBefore;
    RedeemAward::Info["allDiamon"] = RedeemAward::Info["allCardDiamon"] = test.diamondsBefore;
    gateway.loginAnswer = test.isDelay ? Json{{"err", "RELOGIN MUST DELAY"}, {"data", {{"must_delay", 2}}}}
                                       : ScriptedGateway::welcome({{"update", "1.1"}});
    gateway.connectGame();
    RedeemAward::localUpdateCoidNumber(test.diamondsEarned, 0);
    if (test.coinsEarned != 0) RedeemAward::updateCoidNumber(test.coinsEarned);

    const Json records = {{"GameData", {{"userName", "saved"}}},
                          {"RedeemAward", {{"allDiamon", 3000.0}, {"allCardDiamon", 3000.0}, {"allCoin", 50000}}}};
    gateway.loginAnswer = ScriptedGateway::welcome({{"preferences", {{"LocalData", records.dump()}}}});
    if (!test.isDelay) gateway.drop();
    gateway.awaitLogin(6);
    ASSERT_TRUE(NetWorkCtrl::isNetValid());
    EXPECT_EQ(RedeemAward::getCurrentCoin(), test.coins);
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), test.diamonds);
    EXPECT_EQ(GameData::Info["userName"] == "saved", test.takesTheOtherRecords);

    // One more coin brings an upload that can be read. For NewDeviceEarningBoth it must say 50,151
    // coins and 3,228 diamonds.
    RedeemAward::updateCoidNumber(1);
    runFrames(2);
    const Json uploaded = Json::parse(gateway.messages("C2S_preference").back()["data"]["value"].get<std::string>());
    EXPECT_EQ(uploaded["RedeemAward"]["allCoin"], test.coins + 1);
    EXPECT_EQ(uploaded["RedeemAward"]["allDiamon"], test.diamonds);
}

// NewDeviceEarningBoth ends with 50,000 + 150 coins and 3,000 + 228 diamonds, BothBalancesHeld
// with 10 + 150 and 5 + 228. The names become part of the test names, so they must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(, LoginLettingThePlayerIn,
                         testing::Values(WaitedLogin{"NewDevice", true, 0, 0, 0, 228, 50000, 3228, true},
                                         WaitedLogin{"NewDeviceEarningBoth", true, 0, 0, 150, 228, 50150, 3228, true},
                                         WaitedLogin{"OneBalanceHeld", true, 10, 0, 0, 228, 10, 228, true},
                                         WaitedLogin{"BothBalancesHeld", true, 10, 5, 150, 228, 160, 233, false},
                                         WaitedLogin{"UpdateAnswer", false, 0, 0, 150, 228, 50150, 3228, true}),
                         [](const auto& test) { return std::string(test.param.name); });

/// A run of the game on the folder, in a process of its own that ends as a kill would, without closing anything. What
/// `play` returns is what the run must say.
void runOn(const drive::ScratchFolder& folder, const std::function<std::string()>& play, const std::string& says) {
    const auto run = [&] {
        engine::preferences::open(folder.path());
        std::fprintf(stderr, "The run says: %s\n", play().c_str());
        // Runs no destructors and no exit handlers, so the next run finds only what had been
        // written by this point.
        std::_Exit(0);
    };
    // The pattern is a regular expression searched for in the child's stderr. Its fixed start
    // tells "killed" from "not killed", and the line end keeps a longer outcome from passing for a
    // shorter one.
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "The run says: " + says + "\n");
}

/// Ends the run as soon as a balance moves.
struct KillAtABalance {
    static Handlers<KillAtABalance> handlers() { return {{"kill", &KillAtABalance::kill}}; }
    // Exits from inside the notification, so nothing that the login would do afterwards takes
    // place.
    void kill() {
        std::fprintf(stderr, "The run says: killed\n");
        std::_Exit(0);
    }
};

TEST_F(Login, AFirstLoginThatStillWaitsAtTheEndOfARunGivesTheServersBalancesAndWhatWasEarnedAtTheNext) {
    // A new install, on an account for which the server holds 90,000 coins and 5,000 diamonds.
    const Json records = {{"GameData", {{"userName", "saved"}}},
                          {"RedeemAward", {{"allDiamon", 5000.0}, {"allCardDiamon", 5000.0}, {"allCoin", 90000}}}};
    const Json held = ScriptedGateway::welcome({{"preferences", {{"LocalData", records.dump()}}}});
    // What play earns while the login waits; the run ends after each in turn.
    const std::function<void()> plays[] = {
        [] { RedeemAward::localUpdateCoidNumber(228, 0); },
        [] { RedeemAward::updateCoidNumber(150); },
        [] { RedeemAward::updateDiamondNum(12.5); },
    };
    // One entry more than there are plays, because the first round plays nothing. The plays add
    // up: after all three there are 5000 + 228 + 12.5 = 5240.5 diamonds.
    const char* balances[] = {"90000 coins, 5000 diamonds", "90000 coins, 5228 diamonds", "90150 coins, 5228 diamonds",
                              "90150 coins, 5240.5 diamonds"};

    for (std::size_t played = 0; played <= std::size(plays); ++played) {
        // Each round starts on an empty device, and its four runs share this folder.
        const drive::ScratchFolder folder;
        const auto waitAndPlay = [&] {
            // A delay of 600 keeps the login waiting until the run has ended.
            gateway.loginAnswer = {{"err", "RELOGIN MUST DELAY"}, {"data", {{"must_delay", 600}}}};
            gateway.connectGame();
            for (std::size_t step = 0; step < played; ++step) plays[step]();
            const bool uploadsTheNote = std::ranges::any_of(NetWorkCtrl::Instance().msgBuffer, [](const auto& kept) {
                return kept.second.find("balancesBeforeServerRecords") != std::string::npos;
            });
            return fmt::format("let in {}, the note in an upload {}", loginCallbacks() == std::vector{false},
                               uploadsTheNote);
        };
        runOn(folder, waitAndPlay, "let in true, the note in an upload false");
        // Killed after the login has written the player's id, and before the server's balances are written.
        const auto killedAsTheRecordsCome = [&] {
            // Comes before the handler is registered, so a balance event from this step could not
            // end the run before the login begins.
            LocalData::Instance().init();
            KillAtABalance kill;
            Notificationcenter::getInstance().addObjToList(&kill, "kill", EventID::FRESH_COIN);
            gateway.loginAnswer = held;
            gateway.connectGame();
            return std::string("not killed");
        };
        runOn(folder, killedAsTheRecordsCome, "killed");
        // The second of these runs shows that nothing is counted twice.
        for (int run = 2; run <= 3; ++run) {
            const auto logIn = [&] {
                gateway.loginAnswer = held;
                gateway.connectGame();
                return fmt::format("{} coins, {} diamonds, {}", RedeemAward::getCurrentCoin(),
                                   RedeemAward::getCurrentDiamond(), GameData::Info["userName"].dump());
            };
            // With two plays this is 90150 coins, 5228 diamonds, "saved". The quotes come from
            // dump(), which writes the name as JSON.
            runOn(folder, logIn, std::string(balances[played]) + ", \"saved\"");
        }
    }
}

TEST_F(Login, AnUpdateAnswerLetsThePlayerInAndTheServersCopySurvivesIt) {
    gateway.loginAnswer = gateway.welcome({{"update", "1.1"}});
    gateway.connectGame();
    EXPECT_THAT(loginCallbacks(), ElementsAre(true));
    EXPECT_TRUE(NetWorkCtrl::isNetValid());
    // The answer was reported as a success, yet no player id is kept from it.
    EXPECT_EQ(OtherData::getUid(), "");

    expectTheServersCopyToSurvive();
}

TEST_F(Login, APlayerIdTooLongToBeSentIsTakenAsDamaged) {
    // An id of 10,240 characters is sent as an empty one and then replaced by the server's. The
    // second half holds the server to the same limit: its overlong id must not replace the known
    // one.
    LocalSave::get().setItem("uid", std::string(10240, '7'));
    gateway.connectGame();
    EXPECT_THAT(loginCallbacks(), ElementsAre(true));
    EXPECT_EQ(gateway.messages("C2S_reg_login").at(0)["data"]["info"]["uid"], "");
    EXPECT_EQ(LocalSave::get().getItem("uid"), "player-1");

    gateway.loginAnswer = gateway.welcome({{"uid", std::string(10240, '8')}});
    gateway.dropAndAwaitLogin();
    EXPECT_EQ(OtherData::getUid(), "player-1");
    EXPECT_TRUE(settles());
}

TEST_F(Login, DamagedSettingsRecordsAndCountriesDoNotHoldItUp) {
    // A zip that is not packed, records that are not JSON, and a country with nothing but "local".
    // Unlike a missing basic or country, these leave the login a success.
    gateway.loginAnswer = gateway.welcome(Json::parse(R"({"game_settings_info": {"hash": "h", "zip": "not packed"},
        "preferences": {"LocalData": "{broken"}, "local": {"US": {"local": "en_US"}}})"));
    gateway.connectGame();
    EXPECT_THAT(loginCallbacks(), ElementsAre(true));
    EXPECT_TRUE(settles());
}

}  // namespace
