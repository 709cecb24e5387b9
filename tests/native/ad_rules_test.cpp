/*
 * Checks when ads are asked for, what ends a request, and what is counted, reported and muted
 * along the way. A test opens an ad through Andrio, then plays the ad plugin's part: fake Java
 * classes answer the readiness queries and record calls, and pluginSays delivers the messages the
 * SDK would send. Callbacks append to one string, which shows their order and any repeat. The
 * request, the interstitial weight, the counters and the queue of outgoing messages are shared
 * static state, so later steps in a test build on earlier ones.
 */
#include <climits>

#include <gmock/gmock.h>

#include "core/basic.h"
#include "core/local_save.h"
#include "data/card_data.h"
#include "data/game_data.h"
#include "data/other_data.h"
#include "engine/platform/preferences.h"
#include "engine/scene/object.h"
#include "game/level/level_manager.h"
#include "native/ads/ad_data.h"
#include "native/andrio.h"
#include "native/sdk/vantorra_talvex.h"
#include "net/network_ctrl.h"
#include "shell/sound.h"
#include "support/fake_java.h"
#include "support/frames.h"

namespace {

using support::pluginSays;
using support::runSeconds;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char *start = "onRewardedVideoAdPlayStart", *reward = "onReward", *closed = "onRewardedVideoAdClosed";

struct AdRules : testing::Test {
    // The fake classes are members so that they stand before the constructor body runs, where
    // comInit may already call them.
    support::FakeJavaClass app{support::appClass}, plugin{support::pluginClass};
    engine::Component& panel = engine::Object::create("Panel")->add<engine::Component>();
    engine::AudioSource& music = engine::Object::create("Music")->add<engine::AudioSource>();
    std::string outcomes;

    AdRules() {
        // Stands for a build that has the ad SDK; when it is false, the plugin is not asked at
        // all.
        Basic::isKobu = true;
        BGMContrl::MusicPlayer = music;
        VantorraTalvex::comInit();
        setReady(true);
    }

    void setReady(bool ready) {
        plugin.answer("hasRewardedVideoAd", ready);
        plugin.answer("hasInterstitialAd", ready);
    }
    // The returned action keeps a pointer to the fixture, so it must not run after the test has
    // ended.
    engine::Action noting(std::string outcome) {
        return [this, outcome] { outcomes += outcome; };
    }
    void askForVideo(const std::string& name = "") {
        Andrio::openRewardVedioAd("BoxPanel", noting(name + "+"), noting(name + "-"), panel);
    }
    // Empties the string as it reads it, so the next check sees only what happened since.
    std::string takeOutcomes() { return std::exchange(outcomes, {}); }

    // Returns a reference into the game data, so assigning to the result changes the weight that
    // Andrio reads.
    static Json& weight() { return GameData::Info["interShowValue"]; }
    /// The messages that wait for a connection.
    static std::vector<Json> sent() {
        // The queue is read but not emptied, so messages from earlier steps of a test are still in
        // the result.
        std::vector<Json> messages;
        for (const auto& kept : NetWorkCtrl::Instance().msgBuffer) messages.push_back(Json::parse(kept.second));
        return messages;
    }
};

TEST_F(AdRules, AWatchedVideoIsCountedReportedAndRewarded) {
    // A player who has logged in before: the report names them, and waits for the connection.
    OtherData::userid = "player-1";
    // Any weight above zero will do: it shows that a video which starts playing also sets the
    // interstitial weight back to 0.
    weight() = 70;
    askForVideo();
    EXPECT_THAT(plugin.takeCalls(), Contains(R"(showRewardedVideoAd("game"))"));
    EXPECT_THAT(app.takeCalls(), ElementsAre(R"(event("AD_Btn_Click", "{"ad":"Video","from":"BoxPanel"}"))",
                                             R"(event("AD_Reward_ask", "{"ctotal_fail":"0","ctotal_isfail":"0"}"))",
                                             R"(event("AD_Reward_succ", "{"ctotal_fail":"0","ctotal_isfail":"0"}"))"));
    // The start of playback does the reporting: it queues the video's report, then the
    // preferences. The reward message only pays out and counts, and it gives the music back
    // without waiting for the close.
    pluginSays(start);
    EXPECT_TRUE(music.isMuted());
    EXPECT_EQ(weight(), 0);
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[0]["type"], "C2S_ad202202_event");
    EXPECT_EQ(sent()[0]["data"]["requestCnt"], 1);
    EXPECT_EQ(sent()[1]["type"], "C2S_preference");

    pluginSays(reward);
    EXPECT_EQ(outcomes, "+");
    EXPECT_FALSE(music.isMuted());
    EXPECT_EQ(AdData::video_cnt, 1);
    for (const char* count : {"totalAdClick", "todayAdClick", "todayVideoPlayedCount"})
        EXPECT_EQ(GameData::Info[count], 1) << count;
}

TEST_F(AdRules, AVideoWhoseReportCannotBeKeptIsNotRewardedAndTheNextOneIs) {
    OtherData::userid = "player-1";
    bool isRaised = false;
    // Breaks off the first write that touches videoReports and lets later ones pass, so the second
    // video can be reported normally.
    engine::preferences::beforeEachChangeInAWrite([&](std::string_view key) {
        if (key == "videoReports" && !std::exchange(isRaised, true))
            throw std::runtime_error("the write is broken off");
    });
    askForVideo("a");
    pluginSays(start);
    EXPECT_TRUE(isRaised);
    for (const Json& message : sent()) EXPECT_NE(message["type"], "C2S_ad202202_event");
    EXPECT_TRUE(LocalSave::get().getItem("videoReports").empty());
    // The report was neither queued nor stored, so even a proper reward message must end this
    // request as a failure.
    pluginSays(reward);
    pluginSays(closed);
    EXPECT_EQ(takeOutcomes(), "a-") << "the device would credit a video that the server never counts";
    EXPECT_EQ(AdData::video_cnt, 0);
    EXPECT_FALSE(music.isMuted());

    askForVideo("b");
    pluginSays(start);
    pluginSays(reward);
    EXPECT_EQ(takeOutcomes(), "b+");
    EXPECT_EQ(AdData::video_cnt, 1);
    const auto reports =
        std::ranges::count_if(sent(), [](const Json& message) { return message["type"] == "C2S_ad202202_event"; });
    // Exactly one report: the second video's. The first must not turn up late.
    EXPECT_EQ(reports, 1);
    // The hook refers to the local isRaised, so it has to be removed before this function returns.
    engine::preferences::beforeEachChangeInAWrite(nullptr);
}

TEST_F(AdRules, ARequestEndsOnceWhateverTheMessages) {
    // The first message that settles a request wins. A reward after the close comes too late, and
    // repeated rewards pay once. An interstitial may stand in for the video, and then its own
    // messages earn the reward before the close can fail it.
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{start, reward, closed}, "+"},
        {{start, closed}, "-"},
        {{start, closed, reward, closed}, "-"},
        {{reward, start, reward, closed, reward}, "+"},
        {{"onInterstitialAdShow", "onInterstitialAdClose", closed}, "+"},
    };
    for (const auto& [messages, expected] : cases) {
        askForVideo();
        for (const char* message : messages) pluginSays(message);
        EXPECT_EQ(takeOutcomes(), expected) << testing::PrintToString(messages);
        EXPECT_FALSE(music.isMuted());
    }
}

TEST_F(AdRules, AReplacedRequestFailsAndACallbackMayAskAgain) {
    askForVideo("a");
    // Opening a second request fails the first at once, hence "a-". When the reward arrives, its
    // callback asks for "b" from inside, so the finished request must be out of the way by then or
    // it would wipe out the new one.
    Andrio::openRewardVedioAd(
        "BoxPanel", [&] { askForVideo("b"); }, panel);
    EXPECT_EQ(takeOutcomes(), "a-");
    pluginSays(reward);
    pluginSays(reward);
    EXPECT_EQ(takeOutcomes(), "b+");

    askForVideo();
    // Once the panel that asked is gone, neither callback may run, even though the reward arrives.
    panel.object().destroyNow();
    pluginSays(reward);
    EXPECT_EQ(takeOutcomes(), "");
}

TEST_F(AdRules, AMissingVideoIsLookedForOnceMoreAfterFiveSeconds) {
    // The events carry whole percentages of all requests so far, rounded down. This request is the
    // 7th: failures go from 3 to 4, and 4 / 7 gives 57. The unreadable count is taken as 0 and
    // becomes 1, and 1 / 7 gives 14.
    LocalSave::get().setItem("total_ask", "6");
    LocalSave::get().setItem("total_fail", "3");
    LocalSave::get().setItem("total_isfail", "damaged");
    setReady(false);
    askForVideo();
    runSeconds(4.9);
    EXPECT_EQ(outcomes, "");
    runSeconds(0.2);
    EXPECT_EQ(takeOutcomes(), "-");
    EXPECT_THAT(app.events("AD_Reward_isfail"), ElementsAre(R"({"ctotal_fail":"57","ctotal_isfail":"14"})"));
    EXPECT_EQ(app.events("AD_Loadingfail").size(), 1u);
    EXPECT_EQ(OtherData::GetLastShowReward(), 0);

    askForVideo();
    // The video turns up before the second look, so the request succeeds and no failure is added.
    // It is the 8th: 4 / 8 gives 50 and 1 / 8 gives 12.
    setReady(true);
    runSeconds(5.1);
    EXPECT_THAT(app.events("AD_Reward_succ"), ElementsAre(R"({"ctotal_fail":"50","ctotal_isfail":"12"})"));
    pluginSays(reward);
    EXPECT_EQ(takeOutcomes(), "+");
}

TEST_F(AdRules, AnErrorOfThePluginLeavesNobodyWaiting) {
    plugin.fail("showRewardedVideoAd");
    plugin.fail("hasInterstitialAd");
    askForVideo();
    // Waits past the second look after five seconds, so a request that was merely put off would
    // have ended too.
    runSeconds(5.1);
    EXPECT_FALSE(Andrio::openInterstitialAd("basic", noting("i"), panel));
    EXPECT_EQ(outcomes, "-i");
    EXPECT_FALSE(music.isMuted());
}

TEST_F(AdRules, WhereTheSdkIsNotAskedRequestsEndAtOnceAndTheMusicPlaysOn) {
    // Drops the calls made while the fixture was set up, so that the check for no calls covers
    // only the loop.
    plugin.takeCalls();
    const struct {
        bool isKobu, tmpDebug;
        const char* outcomes;
        bool countsAsShown;
    } cases[] = {{false, false, "-i", true}, {true, true, "+i", false}, {false, true, "+i", false}};
    for (const auto& row : cases) {
        Basic::isKobu = row.isKobu;
        Basic::tmpDebug = row.tmpDebug;
        askForVideo();
        EXPECT_EQ(Andrio::openInterstitialAd("basic", noting("i"), panel), row.countsAsShown);
        EXPECT_EQ(takeOutcomes(), row.outcomes);
        EXPECT_FALSE(music.isMuted());
    }
    EXPECT_THAT(plugin.takeCalls(), IsEmpty());
    EXPECT_THAT(app.events("AD_Loadingfail"), IsEmpty()) << "nothing failed to load";
}

TEST_F(AdRules, MusicThatThePlayerSwitchedOffStaysOff) {
    GameData::Info["musicSetting"]["bgm"] = 0;
    askForVideo();
    for (const char* message : {start, reward, closed}) pluginSays(message);
    // Ending an ad must restore the player's setting, not simply unmute.
    EXPECT_TRUE(music.isMuted());
}

TEST_F(AdRules, AnInterstitialIsDueByWeightModeAndLevel) {
    const struct {
        std::vector<const char*> placements;
        bool rewardMode;
        int level, weight;
        bool isDue, isKobu = true;
    } cases[] = {
        {{"giveup2"}, false, 5, 40, true},   {{"giveup2", "giveup2"}, true, 5, 80, false},
        {{"basic"}, true, 5, 100, true},     {{"basic", "box", "boxenter", "giveup1"}, false, 4, 400, false},
        {{"login", ""}, false, 9, 0, false}, {{"basic", "giveup2"}, false, 9, 140, false, false},
    };
    for (const auto& row : cases) {
        weight() = 0;
        Basic::isKobu = row.isKobu;
        CardData::isKRQ_OPEN = row.rewardMode;
        Game::LevelManager::setCompletedLevel(row.level);
        for (const char* placement : row.placements) Andrio::AddInterValue(placement);
        EXPECT_EQ(weight(), row.weight);
        EXPECT_EQ(Andrio::isInterShow(), row.isDue) << row.weight;
    }
    // Adding 100 here would overflow an int, so the weight must stop at INT_MAX; a wrapped,
    // negative weight would hold ads back.
    weight() = INT_MAX - 1;
    Andrio::AddInterValue("basic");
    EXPECT_EQ(weight(), INT_MAX);
}

TEST_F(AdRules, AnInterstitialsCallbackRunsOnceShownOrNot) {
    // With no weight yet, no ad is due: the callback runs at once and no ask event is sent, which
    // is why the calls below begin with "box" from the second attempt.
    Andrio::tryOpenCommonInterAd("box", noting("early "), panel);
    weight() = 500;
    Game::LevelManager::setCompletedLevel(5);
    setReady(false);
    Andrio::tryOpenCommonInterAd("box", noting("none "), panel);
    EXPECT_FALSE(music.isMuted());
    setReady(true);
    Andrio::tryOpenCommonInterAd("basic", noting("shown"), panel);
    // The third ad was opened, so its callback has to wait for the show message. It runs then, and
    // the close must not run it again.
    EXPECT_EQ(outcomes, "early none ");
    EXPECT_THAT(
        app.takeCalls(),
        ElementsAre(R"(event("AD_Insert_ask", "{"from":"box"}"))", R"(event("AD_Insert_fail", "{"from":"box"}"))",
                    R"(event("AD_Insert_ask", "{"from":"basic"}"))", R"(event("AD_Insert_succ", "{"from":"basic"}"))"));

    pluginSays("onInterstitialAdShow");
    EXPECT_EQ(outcomes, "early none shown");
    pluginSays("onInterstitialAdClose");
    EXPECT_EQ(outcomes, "early none shown");
    EXPECT_EQ(weight(), 0);
    // An interstitial opened for its own sake does not count as a watched video.
    EXPECT_EQ(AdData::video_cnt, 0);
    EXPECT_FALSE(music.isMuted());
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0]["data"]["otype"], "pp,ama");
}

TEST_F(AdRules, TheStartUpInterstitialNeedsTenLevelsAndADayWithoutVideos) {
    Game::LevelManager::setCompletedLevel(9);
    Andrio::tryOpenLoginInterAd("login");
    Game::LevelManager::setCompletedLevel(10);
    Andrio::tryOpenLoginInterAd("login");
    askForVideo();
    // Moves the last video back to one second short of a day (86,400 s), so the next attempt is
    // still refused. The 1.1 s that follow complete the day, and the last attempt gets as far as
    // finding no ad: "fail", not "noneed".
    OtherData::lastShowReward -= 86'399;
    Andrio::tryOpenLoginInterAd("login");
    runSeconds(1.1);
    setReady(false);
    Andrio::tryOpenLoginInterAd("login");
    EXPECT_THAT(app.events("Ad_Inter_Login"), ElementsAre(R"({"display":"noneed"})", R"({"display":"succ"})",
                                                          R"({"display":"noneed"})", R"({"display":"fail"})"));
    Basic::isKobu = false;
    EXPECT_FALSE(Andrio::NeedOpenLoginInterAd("Login")) << "the build without the SDK has none to show";
}

}  // namespace
