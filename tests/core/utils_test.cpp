/*
 * Covers the utilities beneath the game's data: reading and merging JSON, clocks and dates, random
 * draws, text encodings, the local store and the server-adjustable configuration. Several of them
 * keep state between calls, such as the server's time, a running checksum or the merged
 * configuration, so the order of statements within a test matters. Settings from the server arrive
 * as loosely typed JSON; merging takes them in, and the accessors convert them when they are read.
 */
#include "core/utils.h"

#include <gmock/gmock.h>

#include "core/basic.h"
#include "core/game_config.h"
#include "core/local_save.h"
#include "core/record.h"
#include "support/frames.h"

namespace {

using testing::ElementsAre;

TEST(Utils, ReadsRecordsFromTextsAndRefusesOtherShapes) {
    EXPECT_EQ(Utils::getDictionaryFromObj(""), nullptr);
    EXPECT_EQ(Utils::getDictionaryFromObj("null"), nullptr);
    EXPECT_EQ(Utils::getDictionaryFromObj("{}"), Json::object());
    // Texts and floating numbers that hold whole values become integers, and the keys keep their
    // written order.
    EXPECT_EQ(Utils::getDictionaryFrom(R"({"z":"2","a":1.0})").dump(), R"({"z":2,"a":1})");
    EXPECT_THROW(Utils::getDictionaryFromObj("{"), Json::parse_error);
    // Valid JSON of the wrong shape gives a different exception from text that cannot be parsed.
    EXPECT_THROW(Utils::getDictionaryFromObj("[1]"), std::invalid_argument);
    EXPECT_THROW(Utils::getArrayListFromObj(Json::object()), std::invalid_argument);
}

TEST(Utils, MergesObjectsByKeyAndListsByPlace) {
    // Lists merge by index, so [1,2,3] with [9] gives [9,2,3]. A null never replaces a value but
    // is kept where nothing stood before. Under a key a different kind replaces the old value,
    // whereas inside a list the record {} holds its place against 5.
    const std::array<const char*, 3> cases[] = {
        {R"({"a":[1,2,3],"b":{"x":1},"d":7})", R"({"a":[9],"b":{"y":2},"c":null,"d":null})",
         R"({"a":[9,2,3],"b":{"x":1,"y":2},"d":7,"c":null})"},
        {R"({"a":5,"b":{"k":1},"c":[1]})", R"({"a":{"k":1},"b":5,"c":{}})", R"({"a":{"k":1},"b":5,"c":{}})"},
        {R"({"a":[{"x":1},[1,2],{},3]})", R"({"a":[{"y":2},[9],5,null,null,6]})",
         R"({"a":[{"x":1,"y":2},[9,2],{},3,null,6]})"},
        {"{}", "null", "null"},
    };
    for (auto [to, from, merged] : cases)
        EXPECT_EQ(Utils::mergeFrom(Json::parse(to), Json::parse(from)).dump(), merged);
    EXPECT_EQ(support::timesLogged("mergeFrom::err"), 1);
}

TEST(Utils, FollowsTheServersClockOnceItIsKnown) {
    EXPECT_EQ(Utils::currentTime(), support::startMillis);
    Utils::updateHeartTime(1'000'000'400);
    support::runSeconds(2);
    // The server's 1,000,000,400 ms plus 2 seconds is 1,000,002,400 ms, cut to whole seconds.
    // GetTimeStamp below still follows the local clock.
    EXPECT_EQ(Utils::currentSecond(), 1'000'002);
    EXPECT_NEAR(std::stod(Utils::GetTimeStamp()), support::startMillis + 2000, 50);
}

TEST(Utils, DatesUseTheZonesOffsetAtThatDate) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // Makes the C library take up the changed TZ.
    tzset();
    constexpr int summerEvening = 1782945000;  // 2026-07-01 22:30:00 UTC
    // In July this zone is 2 hours ahead of UTC, so 22:30 falls on the next day. The winter offset
    // of 1 hour would give 23:30 on the 1st.
    EXPECT_EQ(Utils::formatLongDate(summerEvening), "07.02 00:30:00");
    EXPECT_EQ(Utils::formatShortDate(summerEvening), "2026.07.02");
    EXPECT_EQ(Utils::Date2Int(0), 20261226);
}

TEST(Utils, RandomNumbersChangeWithTheTickAlone) {
    std::set<double> drawn;
    for (int i = 0; i < 300; ++i, support::runFrames(1)) {
        // Within one tick equal arguments give the same number, and the bounds may come in either
        // order. The frame run by the loop header moves the tick on.
        EXPECT_EQ(Utils::randomNumber(0, 1, 9), Utils::randomNumber(1, 0, 9));
        drawn.insert(Utils::randomFromList({1.4, 1}, 1));
    }
    EXPECT_THAT(drawn, ElementsAre(1, 1.1, 1.2, 1.3, 1.4));
    // Equal bounds are returned as they are, without rounding to the requested 0 digits.
    EXPECT_EQ(Utils::randomNumber(3.456, 3.456, 0), 3.456);
}

TEST(Utils, WeightedDrawsKeepTheirProportions) {
    std::array<int, 4> counts{};
    // The weights add up to 4, so index 1 is expected in a quarter of the draws, and an index of
    // weight 0 never.
    for (int i = 0; i < 4000; ++i) ++counts.at(Utils::getNormalityNumByRandom(std::array{0, 1, 0, 3}));
    EXPECT_EQ(counts[0] + counts[2], 0);
    EXPECT_NEAR(counts[1], 1000, 150);

    Json state;
    int ones = 0;
    for (int i = 0; i < 100; ++i) ones += Utils::randomPercent(70, 30, state);
    // The state carries the shares from call to call, so the count is exact and needs no margin.
    EXPECT_EQ(ones, 30);
}

TEST(Utils, ARequestMayHold8192SixteenBitUnits) {
    // 8189 letters, one unit for the first symbol and two for the emoji make 8192 UTF-16 units,
    // although UTF-8 needs 8196 bytes.
    const std::string longest = std::string(8189, 'a') + "彗😀";
    EXPECT_EQ(Utils::InDeflate(Utils::DeflateCompress(longest)), longest);
    EXPECT_THAT([&] { Utils::DeflateCompress(longest + "a"); },
                testing::ThrowsMessage<std::invalid_argument>("字符串为空或长度太大！"));
}

TEST(Utils, EncodesTexts) {
    // Each byte is escaped, even letters, and without padding: a line feed becomes %a.
    EXPECT_EQ(Utils::UrlEncode("a b\né"), "%61%20%62%a%c3%a9");
    EXPECT_EQ(Utils::EncodeBase64("utf-16le", "é"), "6QA=");
    EXPECT_EQ(Utils::DecodeBase64("utf-16le", "6QA="), "é");
    EXPECT_EQ(Utils::DecodeBase64("utf-8", "not*"), "not*");
    EXPECT_EQ(Utils::ConvertHex("255") + Utils::GetHexChar("11") + Utils::GetHexChar("16"), "FFB16");
    EXPECT_EQ(Utils::ConvertHex("x"), "###Valid Value!###");
    Utils::Adler32("abc", 0, 1);
    // Continues the sum begun with "a" in the call above: 1 + 97 + 98 + 99 = 295 = 0x127 is the
    // low half for all of "abc".
    EXPECT_EQ(Utils::Adler32("abc", 1, 2), 0x024D0127u);
}

TEST(LocalSave, ScramblesExceptInTheBrowserBuild) {
    LocalSave& store = LocalSave::get();
    store.setItem("plain", "彗星");
    store.setItem("negative", "-3");
    // Switches the build in mid-test, so that the store holds plain and scrambled entries side by
    // side and must read both.
    Basic::nativeType = "android";
    store.setItem("scrambled", "彗星");
    EXPECT_THROW(store.setItem("scrambled", ""), std::invalid_argument);

    EXPECT_EQ(PrefManager::GetString("plain"), "彗星");
    EXPECT_THAT(PrefManager::GetString("scrambled"), testing::MatchesRegex("-[A-Za-z0-9+/=]+"));
    EXPECT_EQ(store.getItem("plain"), "彗星");
    EXPECT_EQ(store.getItem("scrambled"), "彗星");
    // A minus sign also marks scrambled entries, so a plain negative number must not be mistaken
    // for one.
    EXPECT_EQ(store.getItem("negative"), "-3");
    EXPECT_EQ(support::timesLogged("PubComDecode::err"), 0);

    EXPECT_EQ(LocalSave::LocalDecode("-damaged"), "damaged");
    EXPECT_EQ(support::timesLogged("PubComDecode::err"), 1);
}

TEST(LocalSave, ReadsCountsAndClearsEveryKey) {
    LocalSave& store = LocalSave::get();
    // Surrounding blanks are ignored and a negative count reads as 0, whereas text that is no
    // number throws.
    const std::pair<const char*, int> cases[] = {{" 42 ", 42}, {"-3", 0}, {"", 0}};
    for (auto [text, count] : cases) {
        store.setItem("count", text);
        EXPECT_EQ(store.getIntItem("count"), count) << text;
    }
    store.setItem("count", "many");
    EXPECT_THROW(store.getIntItem("count"), std::invalid_argument);

    PrefManager::SetInt("CompletedLevel", 7);
    store.clear();
    // The key was written through PrefManager directly, yet clear removes it too.
    EXPECT_FALSE(PrefManager::HasKey("CompletedLevel"));
}

TEST(BFormat, LoadsOnlyFromAnEntryOfItsOwn) {
    struct Record : BFormat {
        std::vector<Json> loaded;
        Record() : BFormat("Mine") {}
        void toInfo(const Json& info) override { loaded.push_back(info); }
    } record;
    // Only the third document loads: the first lacks the entry, the second holds null, and the
    // third holds JSON as text, which is parsed first.
    for (const char* document : {R"({"Other":{}})", R"({"Mine":null})", R"({"Mine":"{\"a\":1}"})"}) {
        record.toObj(Json::parse(document));
    }
    EXPECT_THAT(record.loaded, ElementsAre(Json{{"a", 1}}));
}

TEST(GameConfig, TakesTheServersValuesOverItsOwn) {
    EXPECT_EQ(GameConfig::onlineConfig.size(), 48u);
    GameConfig::merge(Json::parse(R"({"NoAd_Reward":2.5, "ball_ShootspeedValue":0.125, "noThanks":"False",
        "output2":[30], "shop":[5,800], "inter_max_free":null, "fly_number":"lots"})"));
    // None of these is a record, so each must leave the configuration as it is and raise nothing.
    for (const Json& notARecord : {Json(), Json(5), Json("{"), Json::array()}) GameConfig::merge(notARecord);

    EXPECT_EQ(GameConfig::noAd_Reward(), 2);
    // Here the half is rounded away from zero, to 0.13.
    EXPECT_EQ(GameConfig::ball_ShootspeedValue(), 0.13f);
    EXPECT_FALSE(GameConfig::noThanks());
    // The one-element list replaced only the first place; 15 and 10 are the built-in rest.
    EXPECT_THAT(GameConfig::diamond_multiple_mid(), ElementsAre(30, 15, 10));
    EXPECT_EQ(GameConfig::high_point_number(), 800);
    EXPECT_EQ(GameConfig::high_coin_number(), 1000000);
    EXPECT_EQ(GameConfig::interMaxFree(), 40);
    // Merging accepted the unusable text; the error appears only when the value is read as a
    // number.
    EXPECT_THROW(GameConfig::fly_number(), std::invalid_argument);
}

}  // namespace
