/*
 * Drives the saved game records through LocalData, the registry that turns them into one JSON
 * document, reads it back and exchanges it with the server. Tests write straight into the static
 * Info objects or feed in a document, then compare the live records, the entry in LocalSave and
 * the messages waiting in NetWorkCtrl's buffer. That buffer plays the unsent or unanswered
 * uploads, so a test empties it and then calls S2C_preference without an error to act as a server
 * that has taken them. Reward draws, remote settings, locale tables and sign-in are checked on the
 * same static state.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/codec/compression.h"
#include "core/game_config.h"
#include "core/local_save.h"
#include "core/notification_center.h"
#include "core/utils.h"
#include "data/card_data.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/other_data.h"
#include "data/redeem_award.h"
#include "engine/utf8.h"
#include "locale/word.h"
#include "net/network_ctrl.h"
#include "support/frames.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

namespace {

// GoogleTest builds a new fixture object for each test, so init() runs before each body and posts
// starts at 0, while registry refers to one shared instance.
struct Records : testing::Test {
    LocalData& registry = LocalData::Instance();
    int posts = 0;

    Records() { registry.init(); }

    // The key in this table has to be the same text that countPostsOf passes to addObjToList,
    // since the method is named there by string.
    static Handlers<Records> handlers() { return {{"onPost", &Records::onPost}}; }
    void onPost() { ++posts; }
    void countPostsOf(const char* event) { Notificationcenter::getInstance().addObjToList(this, "onPost", event); }

    // Parses what lies in the store at this moment, so an expectation on stored() proves that a
    // value was saved and not merely changed in memory.
    static Json stored() { return Utils::getDictionaryFromObj(LocalSave::get().getItem("LocalData")); }
    static std::size_t uploads() { return NetWorkCtrl::Instance().msgBuffer.size(); }

    // Replaces the whole saved document before reading it, as if the game started with this text
    // on the device.
    void load(const std::string& document) {
        LocalSave::get().setItem("LocalData", document);
        registry.loadDataFromLocal();
    }
    void takeSettings(const std::string& settings) {
        registry.saveGameSetting({{"hash", "h"}, {"zip", codec::packText(settings)}});
    }
    // Writes the balances past the update methods, so no event is posted and nothing is saved or
    // uploaded; the other members of Info keep their values.
    static void hold(int coins, double diamonds, double earned = 0) {
        RedeemAward::Info.update({{"allCoin", coins}, {"allDiamon", diamonds}, {"allCardDiamon", earned}});
    }
};

// Both ends are included, so between(0.01, 0.01) asks for exactly that value.
auto between(double low, double high) { return AllOf(Ge(low), Le(high)); }

TEST_F(Records, AreSavedAndUploadedAsOneDocumentInTheirOrder) {
    registry.saveDataToServer();
    const std::string text = LocalSave::get().getItem("LocalData");
    // MatchesRegex has to match the whole text, which pins the order of the six members as well as
    // their presence; a record that moves or is added breaks it.
    EXPECT_THAT(text, testing::MatchesRegex(R"(\{"CardData":\{"today_stage":0\},"OtherData":\{"isRating":0,.*\},)"
                                            R"("LocalData":\{\},"GameData":\{"musicSetting":.*\},)"
                                            R"("RedeemAward":\{"allDiamon":0.0,.*\},"Word":\{\}\})"));
    // A member added to or removed from GameData has to change this count too.
    EXPECT_EQ(stored()["GameData"].size(), 49);
    // The document travels as a string inside the message, so it must equal the stored text
    // character for character, not just parse to the same values.
    EXPECT_EQ(Json::parse(NetWorkCtrl::Instance().msgBuffer.begin()->second)["data"]["value"], text);
}

TEST_F(Records, AStoredCopyIsLaidOverTheBuiltInValuesUntilAReset) {
    // A copy taken before loading, as an array of three records, so that the comparison after the
    // resets covers every member at once.
    const Json builtIn = {GameData::Info, OtherData::Info, RedeemAward::Info};
    // OtherData arrives here as a string that itself holds JSON, the others as plain objects, and
    // both forms have to be read. The coin count "12" is likewise a string that must end up as the
    // number 12.
    load(R"({"GameData": {"musicSetting": {"bgm": 0}, "showedDanger": 4, "gameType": 7, "later": [1]},
             "OtherData": "{\"isRating\": 1}", "RedeemAward": {"allCoin": "12", "allDiamon": 3}})");
    // Objects are merged member by member: bgm comes from the document, while eff and shake, which
    // it does not name, keep their built-in 1.
    EXPECT_EQ(GameData::Info["musicSetting"].dump(), R"({"bgm":0,"eff":1,"shake":1})");
    EXPECT_EQ(GameData::Info["isGuide"], true);
    // The document says 4, yet the record stays at 0: this member is not taken from a stored copy,
    // unlike gameType next to it.
    EXPECT_EQ(GameData::Info["showedDanger"], 0);
    EXPECT_EQ(GameData::Info["gameType"], 7);
    EXPECT_EQ(GameData::Info["later"], Json::array({1}));
    EXPECT_EQ(OtherData::Info["isRating"], 1);
    EXPECT_EQ(RedeemAward::getCurrentCoin(), 12);

    GameData::reset();
    OtherData::reset();
    RedeemAward::reset();
    EXPECT_EQ((Json{GameData::Info, OtherData::Info, RedeemAward::Info}), builtIn);
}

// The expected document is saved first and then changed only in the two places where the input is
// usable. Comparing it whole shows that a refused value neither spoils its neighbours nor leaves a
// trace of itself.
TEST_F(Records, ValuesOfTheWrongKindCostOnlyThemselves) {
    registry.saveDataToLocal();
    Json expected = stored();
    // Each of these is unusable as a whole or in every member, so loading them one after another
    // must change nothing.
    for (const char* document : {"{broken", "[1]", "7", R"({"GameData": null, "OtherData": 5, "RedeemAward": "x"})"}) {
        load(document);
    }
    // Bad and good values stand side by side here. 1e30 and 99999999999 are numbers but do not fit
    // an int, whose top is 2147483647, so they are refused like the texts and lists; only eff and
    // totalCount get through.
    load(R"({"CardData": [], "OtherData": {"rating_interval": "soon", "signIn": 3, "spin": {"gift": [{}]}},
             "GameData": {"musicSetting": {"bgm": "loud", "eff": 0, "more": []}, "isGuide": "maybe", "userName": {},
                          "gameType": 1e30, "interShowValue": null, "tool": []},
             "RedeemAward": {"allCoin": 99999999999, "allCardDiamon": [], "allDiamon": "NaN", "totalCount": 2}})");
    registry.saveDataToLocal();

    expected["GameData"]["musicSetting"]["eff"] = 0;
    expected["RedeemAward"]["totalCount"] = 2;
    EXPECT_EQ(stored(), expected);
}

// Two decisions are tested apart. With both balances above zero nothing is taken, with one at zero
// the other records are taken but the balances stay, and only with both at zero do the server's
// 900 coins arrive.
TEST_F(Records, TheServersCopyNeverReplacesABalanceThatThePlayerHolds) {
    const struct {
        int coins;
        double diamonds;
        int coinsAfter;
        bool takesOthers;
    } cases[] = {{5, 12.5, 5, false}, {0, 12.5, 0, true}, {5, 0, 5, true}, {0, 0, 900, true}};
    const Json copy = {{"GameData", {{"userName", "saved"}}}, {"RedeemAward", {{"allCoin", 900}}}};
    for (const auto& [coins, diamonds, coinsAfter, takesOthers] : cases) {
        SCOPED_TRACE(testing::Message() << coins << ' ' << diamonds);
        LocalSave::get().clear();
        GameData::reset();
        hold(coins, diamonds);
        // Rows with coins send the copy as a string and the others as an object, so both forms
        // pass through the same rules.
        registry.loadDataFromServer({{"LocalData", coins ? Json(copy.dump()) : copy}});
        EXPECT_EQ(RedeemAward::getCurrentCoin(), coinsAfter);
        EXPECT_EQ(GameData::Info["userName"], takesOthers ? "saved" : "");
        // The store was cleared above, so an object in it means that the taken copy was also saved
        // at once.
        EXPECT_EQ(stored().is_object(), takesOthers);
    }
}

TEST_F(Records, TheServersCopyGivesBackNothingThatTheDevicePaidUntilTheServerHasTakenThePayment) {
    const Json older = {{"RedeemAward", {{"allDiamon", 2000}}}};
    registry.loadDataFromServer(Json::object());
    // Spending all 2000 leaves both balances at zero, the very state in which the server's copy
    // would otherwise be taken. Only the upload still outstanding keeps the older 2000 from coming
    // back.
    hold(0, 2000);
    RedeemAward::updateDiamondNum(2000, RedeemAward::subtract);
    // As at the next start after a kill before the upload reached the server.
    registry.loadDataFromServer({{"LocalData", older}});
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 0) << "the price would be given back";

    // An upload that the server refused leaves it behind; once it has taken the last one, its copy counts again.
    registry.S2C_preference({{"err", "refused"}});
    NetWorkCtrl::Instance().msgBuffer.clear();
    // An empty buffer alone is not enough: a refusal still leaves the payment unknown to the
    // server, so its copy stays out until an answer without err.
    registry.S2C_preference({{"err", "refused"}});
    registry.loadDataFromServer({{"LocalData", older}});
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 0);
    registry.S2C_preference(Json::object());
    registry.loadDataFromServer({{"LocalData", older}});
    EXPECT_EQ(RedeemAward::getCurrentDiamond(), 2000);
}

TEST_F(Records, AnAccountNameFromAnySourceIsHeldToTheEntrysLimitSoThatTheRecordsAlwaysGoUp) {
    // Builds count code points spaced step apart; with 0x1F300, 1 and 600 the name runs from
    // U+1F300 to U+1F557.
    const auto ofCharacters = [](char32_t first, int step, int count) {
        std::u32string name;
        for (int at = 0; at < count; ++at) name += char32_t(first + at * step);
        return engine::encodeUtf8(name);
    };
    // The names stress size in different ways. A quote becomes \" in the document and \\\" once
    // that document is a string in the upload, so one character takes four bytes there.
    const std::pair<const char*, std::string> names[] = {
        {"letters", std::string(10'000, 'x')},
        {"quotes, written twice over in the upload", std::string(5'000, '"')},
        {"all different, in three bytes each", ofCharacters(0x4E00, 1, 5'000)},
        {"all different, beyond 16 bits", ofCharacters(0x1F300, 1, 600)},
    };
    for (const auto& [what, name] : names) {
        SCOPED_TRACE(what);
        // The limit counts code points, not bytes: the name is decoded, cut and encoded again, so
        // a cut never falls inside a multi-byte character.
        const std::string held = engine::encodeUtf8(engine::decodeUtf8(name).substr(0, GameData::accountNameLimit));
        load(codec::dumpJson({{"GameData", {{"userName", name}}}}));
        EXPECT_EQ(GameData::Info["userName"], held) << "from the device";
        // Without this reset the name loaded from the device would still stand, and the check of
        // the server's path would prove nothing.
        GameData::reset();
        registry.loadDataFromServer({{"LocalData", {{"GameData", {{"userName", name}}}}}});
        EXPECT_EQ(GameData::Info["userName"], held) << "from the server";

        const std::size_t before = uploads();
        registry.saveDataToServer();
        EXPECT_EQ(uploads(), before + 1) << "the upload is dropped";
        // The server has taken it, so that its copy counts again at the next name.
        NetWorkCtrl::Instance().msgBuffer.clear();
        registry.S2C_preference(Json::object());
    }
    load(R"({"GameData": {"userName": "Vega"}})");
    EXPECT_EQ(GameData::Info["userName"], "Vega");
}

TEST_F(Records, ANoteOfTheBalancesStaysOnTheDeviceBesideTheDocumentAndOneThatCannotBeReadIsLeftOut) {
    const auto storedNote = [] { return LocalSave::get().getItem("balancesBeforeServerRecords"); };
    hold(10, 2.5);
    registry.noteBalancesBeforeServerRecords();
    // The balance changes between the two calls so that a second note, if it were taken, would
    // show 30 and 4.5 instead of 10 and 2.5.
    hold(30, 4.5);
    registry.noteBalancesBeforeServerRecords();
    registry.saveDataToServer();
    const Json note = {{"allCoin", 10}, {"allDiamon", 2.5}, {"allCardDiamon", 0}};
    EXPECT_EQ(stored()["LocalData"], Json::object()) << "the registry's own member of the document is empty";
    EXPECT_EQ(Json::parse(storedNote()), note) << "the first note stands";
    const Json upload = Json::parse(NetWorkCtrl::Instance().msgBuffer.begin()->second);
    EXPECT_EQ(upload["data"]["value"], LocalSave::get().getItem("LocalData"));

    // The server's copy has no say in the note, and taking it forgets the note.
    const Json server = {{"LocalData", {{"balancesBeforeServerRecords", {{"allCoin", 0}, {"allDiamon", 0}}}}},
                         {"RedeemAward", {{"allCoin", 900}}}};
    // The note showed 10 coins before the server's records came, so the balance counts as the
    // player's own and 30 stands unchanged. Compare the note of zeros further down, where what was
    // earned is added to the server's 900.
    registry.loadDataFromServer({{"LocalData", server.dump()}});
    EXPECT_EQ(RedeemAward::getCurrentCoin(), 30);
    EXPECT_EQ(storedNote(), "");
    // The server takes the upload of what play added, so that its copy counts again.
    NetWorkCtrl::Instance().msgBuffer.clear();
    registry.S2C_preference(Json::object());
    hold(0, 0);
    registry.loadDataFromServer({{"LocalData", server.dump()}});
    EXPECT_EQ(RedeemAward::getCurrentCoin(), 900);
    EXPECT_EQ(storedNote(), "");

    // The last version kept the note inside the document: it is read from there once, and moved.
    const Json emptyHanded = {{"allCoin", 0}, {"allDiamon", 0}, {"allCardDiamon", 0}};
    hold(30, 4.5);
    // fmt writes doubled braces as single ones, and the lone pair takes the note, giving
    // {"LocalData": {"balancesBeforeServerRecords": {...}}}.
    load(fmt::format(R"({{"LocalData": {{"balancesBeforeServerRecords": {}}}}})", emptyHanded.dump()));
    EXPECT_EQ(stored()["LocalData"], Json::object());
    EXPECT_EQ(Json::parse(storedNote()), emptyHanded);
    // A second load finds the note only in its own entry, since the document no longer holds it;
    // the sum below shows that it survives.
    registry.loadDataFromLocal();
    NetWorkCtrl::Instance().msgBuffer.clear();
    registry.S2C_preference(Json::object());
    registry.loadDataFromServer({{"LocalData", server.dump()}});
    EXPECT_EQ(RedeemAward::getCurrentCoin(), 900 + 30) << "the server's balances and what play has added since";

    for (const char* damaged : {R"("x")", R"({"allCoin": "many", "allDiamon": 1, "allCardDiamon": 1})"}) {
        load(fmt::format(R"({{"LocalData": {{"balancesBeforeServerRecords": {}}}}})", damaged));
        registry.saveDataToLocal();
        EXPECT_EQ(stored()["LocalData"], Json::object()) << damaged;
        LocalSave::get().setItem("balancesBeforeServerRecords", damaged);
        registry.loadDataFromLocal();
        registry.saveDataToLocal();
        EXPECT_EQ(storedNote(), "") << damaged;
    }
    // Two damaged notes, each read once from the document and once from its own entry, make 2 x 2
    // = 4 warnings.
    EXPECT_EQ(support::timesLogged("The stored note of the balances is damaged"), 4);
}

TEST_F(Records, TheSettingsReachEveryRecord) {
    // Some values come in a looser form than the game uses: "7" is a number in quotes and "[4, 4]"
    // a list in quotes. With both bounds at 4 the coin draw is fixed, which lets the test expect
    // exactly 4.
    takeSettings(R"({"onlineConfig": {"inter_max_free": "7", "output2": [30]}, "Rating_Config": [2, 4],
        "contract": {"url": "https://example.org/x"}, "GameCreditBig": 25, "link": {"a": 1},
        "SIGN_CONFIG": true, "sign": [{"num": 1}], "CoinPay": [{"balance": 10, "pay": "[4, 4]"}],
        "Record": [{"score": 9, "value": [1, 2]}]})");
    EXPECT_EQ(GameConfig::interMaxFree(), 7);
    // The setting gives only the first entry, 30; the places it does not fill keep 15 and 10.
    EXPECT_THAT(GameConfig::diamond_multiple_mid(), ElementsAre(30, 15, 10));
    EXPECT_THAT(OtherData::Rating_Config, ElementsAre(2, 4));
    EXPECT_THAT(OtherData::contract, ElementsAre(testing::Pair("url", "https://example.org/x")));
    EXPECT_EQ(OtherData::gameCreditBig + OtherData::small_link, R"(25{"a":1})");
    EXPECT_EQ(OtherData::GetTodayAward()["num"], 1);
    EXPECT_EQ(RedeemAward::randomCoinNum(), 4);
    // A row counts for values strictly below its score: 8 finds the row with score 9, while 9
    // itself finds none and yields an empty list.
    EXPECT_EQ(RedeemAward::getLeverScoreNum(8).dump() + RedeemAward::getLeverScoreNum(9).dump(), "[1,2][]");
    EXPECT_EQ(registry.getGameSettingHash(), "h");
    EXPECT_THAT(LocalSave::get().getItem("game_settings"), testing::StartsWith(R"({"hash":"h","zip":")"));
}

TEST_F(Records, SettingsThatCannotBeUsedAreLeftOutOneByOne) {
    const Json config = GameConfig::onlineConfig;
    for (const Json& block : {Json(), Json{{"hash", "h"}, {"zip", ""}}, Json{{"hash", "h"}, {"zip", "AAAA"}}}) {
        registry.saveGameSetting(block);
    }
    // The hash is kept only along with settings that could be unpacked, so a failed block does not
    // pass for one already taken.
    EXPECT_EQ(registry.getGameSettingHash(), "");

    // A single bad element refuses its whole list, as the "x" does in output2, and a pay range
    // needs two usable bounds and a balance. GameCreditBig and JigsawPay are sound and must be
    // taken although their neighbours are not.
    takeSettings(R"({"onlineConfig": {"fly_number": "many", "shop": {"a": 1}, "output2": [1, 2, 3, "x"]},
        "Rating_Config": [], "contract": 4, "GameCreditBig": 25, "CoinPay": [{"balance": 10, "pay": [1]}],
        "GemBase": [{"pay": [1, 2]}], "GemPayNew": [{"balance": 10, "pay": [1e300, 1e300]}],
        "JigsawPay": [{"balance": 10, "pay": [2, 2]}]})");
    EXPECT_EQ(GameConfig::onlineConfig, config);
    EXPECT_EQ(OtherData::Rating_Config.size(), 5);
    EXPECT_EQ(OtherData::contract.size(), 3);
    EXPECT_THAT(RedeemAward::randomCoinNum(), between(1600, 1700));
    EXPECT_THAT(RedeemAward::randomBaseDiamondNum(), between(10, 20));
    EXPECT_THAT(RedeemAward::randomDiamondNum(), between(60, 70));
    EXPECT_EQ(OtherData::gameCreditBig, "25");
    EXPECT_EQ(RedeemAward::randomSkinsNum(0), 2);
}

TEST_F(Records, AGameThatWasNeverChosenBecomesTheSecondOnce) {
    GameData::Info["gameType"] = 100;
    // 100 stands for no choice and is turned into 102, which is saved and uploaded. A real choice
    // such as 101 is returned as it is, so the upload count ends at 1.
    EXPECT_EQ(GameData::selectedGame(), 102);
    EXPECT_EQ(stored()["GameData"]["gameType"], 102);
    GameData::Info["gameType"] = 101;
    EXPECT_EQ(GameData::selectedGame(), 101);
    EXPECT_EQ(uploads(), 1);
}

TEST_F(Records, EveryReportOfTheRewardSwitchIsAnnounced) {
    countPostsOf(EventID::FRESH_FLAG);
    // The second report carries the same value as the first, and has to be announced all the same.
    for (int i = 0; i < 2; ++i) Notificationcenter::getInstance().onNotification(EventID::KRQ_OPEN, {true});
    EXPECT_TRUE(CardData::isKRQ_OPEN);
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(support::timesLogged("KRQ_OPEN::True"), 2);
}

TEST_F(Records, CoinsMayGoIntoADebtThatStandsButNeverOverflow) {
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    const struct {
        int before, amount, type, after;
    } cases[] = {{30, 100, 1, -70}, {-70, 10, 0, -60},      {-70, 100, 1, -170},
                 {9, 4, 7, 5},      {most - 1, 5, 0, most}, {1, least, 1, most}};
    countPostsOf(EventID::FRESH_COIN);
    for (const auto& [before, amount, type, after] : cases) {
        hold(before, 0);
        RedeemAward::updateCoidNumber(amount, type);
        EXPECT_EQ(stored()["RedeemAward"]["allCoin"], after) << before;
    }
    EXPECT_EQ(posts, 6);
    EXPECT_EQ(uploads(), 6);
}

TEST_F(Records, DiamondsKeepATotalAndRefuseWhatIsNoNumber) {
    countPostsOf(EventID::FRESH_DIAMOND);
    RedeemAward::updateDiamondNum(12.5);
    RedeemAward::updateDiamondNum(12.5);
    EXPECT_EQ(RedeemAward::getCurrentDiamondStr(), "25");
    RedeemAward::updateDiamondNum(21.544, RedeemAward::subtract);
    // NaN or an infinity would spoil the balance for good, as any later sum with it stays
    // unusable. They are refused without a post, so the three posts belong to two credits and one
    // debit.
    for (const double amount : {NAN, INFINITY, -INFINITY}) RedeemAward::updateDiamondNum(amount);

    // 25 - 21.544 is 3.456, shown rounded to two decimals; a whole amount such as 25 is shown
    // without any.
    EXPECT_EQ(RedeemAward::getCurrentDiamondStr(), "3.46");
    EXPECT_EQ(stored()["RedeemAward"]["allCardDiamon"], 24.5);
    EXPECT_EQ(posts, 3);
    EXPECT_EQ(support::timesLogged("is refused"), 3);
}

TEST_F(Records, ATileIsCreditedOnTheDeviceOnly) {
    countPostsOf(EventID::FRESH_DIAMOND);
    hold(-10, 0.5);
    // The first argument is diamonds, the second coins: -10 + 4 leaves a debt of 6. With no
    // diamonds credited nothing is posted, so the single post comes from the second call.
    RedeemAward::localUpdateCoidNumber(0, 4);
    EXPECT_EQ(stored()["RedeemAward"]["allCoin"], -6);
    hold(2147483640, 0.5);
    RedeemAward::localUpdateCoidNumber(3, 150);
    EXPECT_EQ(RedeemAward::getCurrentCoin(), 2147483647);
    EXPECT_EQ(stored()["RedeemAward"]["allDiamon"], 3.5);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(uploads(), 0);
}

TEST_F(Records, DrawsComeFromTheFirstRowAboveTheirKey) {
    const struct {
        // A plain function pointer, so the lambdas that fix an argument for randomSkinsNum must
        // not capture anything.
        double (*draw)();
        int coins;
        double diamonds, earned, low, high;
    } cases[] = {
        {RedeemAward::randomCoinNum, 9999, 0, 0, 1600, 1700},
        {RedeemAward::randomCoinNum, 30000, 0, 0, 1250, 1350},
        {RedeemAward::randomCoinNum, 999000, 0, 0, 0.01, 0.01},
        {RedeemAward::randomBaseDiamondNum, 0, 97000, 0, 0, 0},
        {RedeemAward::randomBaseDiamondNum, 0, 9999999, 0, 0.01, 0.01},
        {RedeemAward::randomDiamondNum, 0, 0, 50, 60, 70},
        {RedeemAward::randomDiamondNum, 0, 0, 100, 160, 170},
        {RedeemAward::randomDiamondNum, 0, 9950, 9990, 115, 120},
        {RedeemAward::randomDiamondNum, 0, 9990, 9990, 0.01, 0.01},
        {[] { return RedeemAward::randomSkinsNum(90); }, 0, 0, 0, 0.1, 0.2},
        {[] { return RedeemAward::randomSkinsNum(97); }, 0, 0, 0, 0.01, 0.01},
    };
    // The loop has to bind by reference: the row number in the message is the distance of &row
    // from the start of the array, which a copy would not have.
    for (const auto& row : cases) {
        hold(row.coins, row.diamonds, row.earned);
        EXPECT_THAT(row.draw(), between(row.low, row.high)) << "row " << &row - cases;
    }
    hold(0, 0);
    // With nothing held or earned, user_ver 0 draws from 160 to 170, the same range as the row
    // above with 100 earned.
    OtherData::user_ver = 0;
    EXPECT_THAT(RedeemAward::randomDiamondNum(), between(160, 170));
}

TEST_F(Records, ACountrySetsLocaleCurrencyAndPayoutMethods) {
    countPostsOf(EventID::GM_SWITCH);
    const auto row = [](const char* currency, const Json& types) {
        return Json{{"local", "xx_XX"}, {"currency", currency}, {"symbol", "¤"}, {"types", types}, {"dig", 0},
                    {"rate", 5}};
    };
    EXPECT_EQ(OtherData::getGIftName(0) + OtherData::getGIftNameByCard("RedeemAward"), "PayPalPayPal");

    OtherData::updateGMSwitch({{"BR", row("BRL", {13, 2})},
                               {"MX", row("MXN", {7, 28})},
                               {"ID", row("IDR", {-1, 2})},
                               {"GB", {{"currency", "GBP"}}}},
                              "BR");
    EXPECT_EQ(Word::local + OtherData::giftCurrency + OtherData::getGIftName(0) + OtherData::giftString(1),
              "xx_XXBRLPicPaygoo");
    EXPECT_EQ(OtherData::country, "US") << "only a table with tempCountry moves it";

    // An empty table means the one from the first call is used again. FR has no row there and GB's
    // lacks most members, so the currency stays at IDR while systemCountry still follows the last
    // code.
    for (const char* code : {"MX", "ID", "GB", "FR"}) OtherData::updateGMSwitch({}, code);
    // The lists {7, 28} and {-1, 2} are not taken over, although the currencies of their rows are.
    EXPECT_THAT(OtherData::giftType, ElementsAre(13, 2));
    EXPECT_EQ(OtherData::giftCurrency + OtherData::systemCountry, "IDRFR");
    EXPECT_EQ(posts, 3);

    // The presence of the key decides, even with null as its value.
    OtherData::updateGMSwitch({{"tempCountry", nullptr}}, "TH");
    EXPECT_EQ(OtherData::country, "TH");
}

TEST_F(Records, APlayerIsNewForLessThanADay) {
    // Both ends are closed off: an age of 0 does not count as new, 1 and 86399 do, and 86400, a
    // full day, does not.
    for (const auto& [age, isNew] : {std::pair{0, false}, {1, true}, {86399, true}, {86400, false}}) {
        OtherData::reg_time = Utils::currentSecond() - age;
        EXPECT_EQ(OtherData::is24HoursNew(), isNew) << age;
    }
}

TEST_F(Records, TheLastVideoIsTimedOnTheLocalWallClock) {
    // POSIX zone strings count westwards, so EET-2 is two hours ahead of UTC, the 7200 seconds
    // expected below. tzset makes the C library take up the changed variable.
    setenv("TZ", "EET-2", 1);
    tzset();
    LocalSave::get().setItem("lastShowReward", "yesterday");
    EXPECT_EQ(OtherData::GetLastShowReward(), 0);

    support::runSeconds(0.5);
    OtherData::UpdateLastShowReward();
    // Overwrites the value in memory, so that the right time can only come back from the store.
    OtherData::lastShowReward = -1;
    EXPECT_NEAR(OtherData::GetLastShowReward(), support::startMillis / 1000 + 7200.5, 0.01);
}

TEST_F(Records, SigningInCountsOnceADayAndStartsOverAfterAGap) {
    for (const int day : {0, 1}) {
        OtherData::login_time = day * 86400;
        OtherData().clearYesterdayData();
        OtherData::SignInToday();
        // The repeated call on the same day must not count, or the award after two days would be a
        // later one.
        OtherData::SignInToday();
    }
    EXPECT_EQ(OtherData::GetTodayAward().dump(), R"({"type":"Card","num":15})");
    // Signing in 86400 seconds apart kept the run going; 86401 seconds after the last one is past
    // a day, and the list of days starts empty.
    OtherData::login_time += 86401;
    OtherData().clearYesterdayData();
    EXPECT_EQ(OtherData::getSingIn().dump(), R"({"signToday":false,"days":[]})");
}

}  // namespace
