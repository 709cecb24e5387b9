/*
 * Drives the C++ side of an SDK bridge in both directions against a fake Java class. Outgoing
 * operations are compared as the text of the Java calls they cause, and incoming plugin messages
 * are injected with pluginSays and end up as lines in one listener object. Both records are
 * emptied as they are read, so a check covers what happened since the last read, and a stray call
 * makes the next check on that record fail. The SDK and its billing and order helpers are shared
 * instances, so the order of messages, registrations and reads within a test matters.
 */
#include <thread>

#include <gmock/gmock.h>

#include "core/basic.h"
#include "core/notification_center.h"
#include "engine/scene/scene.h"
#include "native/andrio.h"
#include "native/sdk/sdk_utils.h"
#include "native/sdk/talvex_editor.h"
#include "native/sdk/vantorra_talvex.h"
#include "phone/phone.h"
#include "support/fake_java.h"
#include "support/frames.h"

namespace {

using namespace TalvexNS;
using support::pluginSays;
using support::timesLogged;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

/// Every listener at once. It notes each call as its name and values.
struct Ears : TalvexClientListener,
              TalvexBannerAdListener,
              TalvexInterstitialAdListener,
              TalvexRewardedVideoAdListener,
              TalvexPMaxListener,
              TalvexRevenueListener,
              TalvexLtvListener {
    Texts heard;

    // The fold appends each value after a space, so note("switch", true) stores "switch true", and
    // a call without values stores the bare name. fmt prints a bool as true or false, which the
    // expected lines rely on.
    void note(std::string line, const auto&... values) { heard.push_back((line + ... + fmt::format(" {}", values))); }
    // A string literal converts to const char* more directly than to std::string, so an item picks
    // this overload and not the variadic one, which would need a formatter for the whole struct.
    void note(const char* name, const BillingItemDetails& item) {
        note(name, item.id, item.type, item.price, item.originalPrice);
    }
    void note(const char* name, const PMaxHistoryItem& o) {
        note(name, o.id, o.conf_id, o.currency, o.amount, o.create_time, o.state, o.type, o.code);
    }

    void onStuffTurnChanged(bool isOn) override { note("switch", isOn); }
    void onInviteCode(Text code) override { note("invite", code); }
    // The list handlers note the first entry alone. With at(0) an empty list would throw instead
    // of reading past the end, so a list callback must bring at least one entry.
    void onBillingIapItemDetails(const std::vector<BillingItemDetails>& all) override { note("products", all.at(0)); }
    void onBillingIapUnconsumedItemUpdated(const std::vector<BillingIapUnconsumedItem>& all) override {
        note("unconsumed", all.at(0).id, all.at(0).orderId);
    }
    void onBillingSubscribeItemDetails(const std::vector<BillingItemDetails>& all) override {
        note("plans", all.at(0));
    }
    void onBillingSubscribeUpdated(const std::vector<BillingSubscriptionItem>& all) override {
        note("subscribed", all.at(0).id, all.at(0).expireTime);
    }
    void onBannerShow(Text entry) override { note("banner shown", entry); }
    void onBannerClicked(Text entry) override { note("banner clicked", entry); }
    void onBannerClose(Text entry) override { note("banner closed", entry); }
    void onInterstitialAdShow(Text entry) override { note("interstitial shown", entry); }
    void onInterstitialAdClicked(Text entry) override { note("interstitial clicked", entry); }
    void onInterstitialAdClose(Text entry) override { note("interstitial closed", entry); }
    void onRewardedVideoAdPlayStart(Text entry) override { note("video shown", entry); }
    void onRewardedVideoAdClosed(Text entry) override { note("video closed", entry); }
    void onRewardedVideoAdPlayClicked(Text entry) override { note("video clicked", entry); }
    void onReward(Text entry) override { note("reward", entry); }
    void onCreateStatus(const PMaxCreateStatus& s) override { note("created", s.status, s.type, s.conf_id, s.err); }
    void onPMaxPush(const PMaxHistoryItem& order) override { note("pushed", order); }
    void onPMaxHistory(const std::vector<PMaxHistoryItem>& orders) override { note("history", orders.at(0)); }
    void onAdRevenue(const TalvexAd& ad) override { note("revenue", ad.type, ad.revenue); }
    void onLtv(Text text) override { note("ltv", text); }
};

// Member order matters: the fake plugin class is in place before getInstance runs, and it is
// destroyed after the listener.
struct Sdk : testing::Test {
    support::FakeJavaClass plugin{support::pluginClass};
    TalvexSDK& sdk = TalvexSDK::getInstance();
    std::shared_ptr<Ears> ears = std::make_shared<Ears>();

    // One object takes all seven roles. The order of these calls shows in the results, because a
    // setter may at once replay values kept from earlier messages. The base class parameter lets
    // the desktop substitute be wired the same way.
    void listenTo(TalvexBase& api) {
        api.setClientListener(ears);
        api.setBannerAdListener(ears);
        api.setInterstitialAdListener(ears);
        api.setRewardedVideoAdListener(ears);
        api.setPMaxListener(ears);
        api.setTalvexRevenueListener(ears);
        api.setTalvexLtvListener(ears);
    }
    // The exchange leaves an empty list behind, so lines noted later are not mixed with those
    // already checked.
    Texts takeHeard() { return std::exchange(ears->heard, {}); }
};

// The calls go on to the stand-in, which raises for a method, an argument or a result that it does not know.
TEST(SdkCalls, EachOperationIsOneCallThatThePluginKnows) {
    phone::install({.ads = phone::Ads::None});
    support::FakeJavaClass plugin(support::pluginClass);
    TalvexBase& sdk = TalvexSDK::getInstance();
    // Exactly one call must have been recorded since the last take; none at all or a second one
    // fails the check.
    const auto expectCall = [&](const std::string& call) { EXPECT_THAT(plugin.takeCalls(), ElementsAre(call)); };
#define CHECK(operation, call) (sdk.operation, expectCall(call))

    // Empty callbacks are passed, as no outcome is awaited here. Initialising costs three Java
    // calls in this order: the init itself, then one version event for the plugin and one for the
    // engine.
    sdk.init({}, {});
    EXPECT_THAT(plugin.takeCalls(),
                ElementsAre(R"(init("1.0.19"))",
                            R"(logEventNormal("quindle_lib_ver", "{"name":"plugin","value":"1.0.19"}", false))",
                            R"(logEventNormal("quindle_lib_ver", "{"name":"engine","value":"1.0"}", false))"));
    // An empty id list must send nothing. That is proved by the next CHECK, which would otherwise
    // find this call beside showBannerAd.
    sdk.pMaxGetConfig({});
    CHECK(showBannerAd(BannerADPosition::topCenter), "showBannerAd(2)");
    CHECK(logEvent("n", true), R"(logEvent("n", true))");
    CHECK(logEventStatus("n", "v", false), R"(logEventStatus("n", "v", false))");
    // "b" stands before "a" in the expected text: members go out in the order they were written,
    // not sorted.
    CHECK(logEventNormal("n", {{"b", 1}, {"a", "x"}}, true), R"(logEventNormal("n", "{"b":1,"a":"x"}", true))");
    // The title does not cross the bridge; the plugin gets the message alone.
    CHECK(reportError("message", "title"), R"(reportError("message"))");
    CHECK(onEventK("n"), R"(onEvent("n"))");
    CHECK(onEventKV("n", "v"), R"(onEvent("n", "v"))");
    CHECK(onEventKMap("n", {{"k", "v"}}), R"(onEventMap("n", "{"k":"v"}"))");
    // An empty map crosses as the text "{}", not as null or an empty string.
    CHECK(onEventKMapValue("n", {}, 3), R"(onEventValue("n", "{}", 3))");
    CHECK(vibrateOneShot(30, 255), "vibrateOneShot(30, 255)");
    // The list crosses as JSON text inside an object, here under "pattern" and for pMaxGetConfig
    // under "conf_ids", so the Java side receives a string and not an array.
    CHECK(vibrateWaveform({0, 20}, -1), R"(vibrateWaveform("{"pattern":[0,20]}", -1))");
    CHECK(pMaxGetConfig({7, 8}), R"(pMaxGetConfig("{"conf_ids":[7,8]}"))");
    CHECK(pMaxCreate(7, "account", "name"), R"(pMaxCreate(7, "account", "name"))");
    // The Java method has another name than the C++ operation, so renaming either side means
    // changing the mapping as well.
    CHECK(awsCreate(7, "mail"), R"(stuffCreate(7, "mail"))");
    CHECK(adFlyShowIconAd("p", 1, 2, 3, 4, true), R"(adFlyShowIconAd("p", 1, 2, 3, 4, true))");
    CHECK(okSpinShowIconAd("p", 1, 2, 3, 4), R"(okSpinShowIconAd("p", 1, 2, 3, 4))");
    CHECK(flatAdsShowIconAd("p", 1, 2, 3, 4), R"(flatAdsShowIconAd("p", 1, 2, 3, 4))");
    CHECK(getBooleanValue("k", true), R"(getBooleanValue("k", true))");
    // The f in the recorded text marks a Java float. A double is written with a d, as in the
    // onAdRevenue check further down.
    CHECK(getNumberValue("k", 0.5f), R"(getNumberValue("k", 0.5f))");
    CHECK(getStringValue("k", "d"), R"(getStringValue("k", "d"))");

    // The rest take nothing or one text, under the operation's own name.
#define CHECK_PLAIN(operation) CHECK(operation, #operation)
    // The macro turns the operation's own source text into the expected call. The argument must
    // therefore be written just as the fake class prints it, as with hasInterstitialAd("x").
    CHECK_PLAIN(dismissBannerAd());
    CHECK_PLAIN(isBillingInitSuccess());
    CHECK_PLAIN(countryLanguageCode());
    CHECK_PLAIN(countryCode());
    CHECK_PLAIN(serverTimeMillis());
    CHECK_PLAIN(isNetworkAvailable());
    CHECK_PLAIN(showMediationDebugger());
    CHECK_PLAIN(ipCountryCode());
    CHECK_PLAIN(vibrateCancel());
    CHECK_PLAIN(hasInterstitialAd("x"));
    CHECK_PLAIN(hasRewardedVideoAd("x"));
    CHECK_PLAIN(showInterstitialAd("x"));
    CHECK_PLAIN(showRewardedVideoAd("x"));
    CHECK_PLAIN(launchBillingFlow("x"));
    CHECK_PLAIN(consumeBillingIapPurchase("x"));
    CHECK_PLAIN(orderHistory("x"));
    CHECK_PLAIN(updateOrderState("x"));
    CHECK_PLAIN(openAppInPlay("x"));
    CHECK_PLAIN(getEnableFunc("x"));
    CHECK_PLAIN(adFlyHideIconAd("x"));
    CHECK_PLAIN(okSpinLoadIconAd("x"));
    CHECK_PLAIN(okSpinIsIconReady("x"));
    CHECK_PLAIN(okSpinHideIconAd("x"));
    CHECK_PLAIN(okSpinIsInteractiveReady("x"));
    CHECK_PLAIN(okSpinOpenInteractive("x"));
    CHECK_PLAIN(flatAdsHideIconAd("x"));
    CHECK_PLAIN(rewardedAdBtnExposure("x"));
    CHECK_PLAIN(preLoadRewardedAd("x"));
    CHECK_PLAIN(showRewardedAdImmediate("x"));

    support::FakeJavaClass maps("java.util.HashMap");
    const auto map = TalvexAndroid::createJavaMapFromDictainary({{"a", "1"}, {"b", "2"}});
    // put returns the value that it replaces, as a Java map does, so the second value for "a"
    // gives back "1".
    EXPECT_EQ(map.call<std::string>("put", {std::string("a"), std::string("3")}), "1");
    // The puts made while filling the map carry an explicit signature with Object parameters,
    // which is what the erased Java method has. The later typed call is recorded without one.
    EXPECT_THAT(maps.takeCalls(),
                ElementsAre("<init>()", R"(put(1, "a", "1") (Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;)",
                            R"(put(1, "b", "2") (Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;)",
                            R"(put(1, "a", "3"))"));
}

TEST_F(Sdk, EachMessageReachesItsListenerAlsoAfterASceneLoad) {
    // The scene is replaced before any message is sent, and the frame lets the load take place.
    // What receives plugin messages has to outlive the scene in which it was made.
    engine::defineScene("Other", [] {});
    engine::loadScene("Other");
    support::runFrames(1);
    sdk.init([&](const InitSuccessResult&) { ears->note("started"); },
             [&](const InitFailedResult& failure) { ears->note("failed", failure.code, failure.message); });
    listenTo(sdk);

    // The member "more" is unknown to the SDK and must be ignored; the expected line holds the
    // four known fields alone.
    const std::string product = R"([{"id":"a","type":"b","price":"c","originalPrice":"d","more":1}])";
    const std::string order =
        R"({"id":1,"conf_id":2,"currency":"USD","amount":0.5,"create_time":"t","state":"s","type":"y","code":"c"})";
    // Each row is a message, its text and the one line that the listener must note. The switch is
    // on for "true" in any of the cases tried and off for "1", so it is not read as a number. The
    // failure code 100 is added on the C++ side, as the message brings only its text.
    const std::string cases[][3] = {
        {"onPluginInitSuccess", "", "started"},
        {"onPluginInitFailed", "no key", "failed 100 no key"},
        {"onStuffTurnChanged", "TRUE", "switch true"},
        {"onStuffTurnChanged", "1", "switch false"},
        {"onInviteCode", "abc", "invite abc"},
        {"onBannerShow", "e", "banner shown e"},
        {"onBannerClicked", "e", "banner clicked e"},
        {"onBannerClose", "e", "banner closed e"},
        {"onInterstitialAdShow", "e", "interstitial shown e"},
        {"onInterstitialAdClicked", "e", "interstitial clicked e"},
        {"onInterstitialAdClose", "e", "interstitial closed e"},
        {"onRewardedVideoAdPlayStart", "e", "video shown e"},
        {"onRewardedVideoAdPlayClicked", "e", "video clicked e"},
        {"onReward", "e", "reward e"},
        {"onRewardedVideoAdClosed", "e", "video closed e"},
        {"onBillingIapItemDetails", product, "products a b c d"},
        {"onBillingIapUnconsumedItemUpdated", R"([{"id":"a","orderId":"o"}])", "unconsumed a o"},
        {"onBillingSubscribeItemDetails", product, "plans a b c d"},
        {"onBillingSubscribeUpdated", R"([{"id":"a","expireTime":1798243200000}])", "subscribed a 1798243200000"},
        {"onOrderPush", order, "pushed 1 2 USD 0.5 t s y c"},
        {"onOrderHistory", "[" + order + "]", "history 1 2 USD 0.5 t s y c"},
        {"onOrderCreateStatus", R"({"status":1,"type":"y","conf_id":2,"err":"e"})", "created 1 y 2 e"},
        {"onLtv", "{}", "ltv {}"},
        {"onAdRevenue", R"({"type":"video","revenue":0.004})", "revenue video 0.004"},
    };
    for (const auto& [message, text, expected] : cases) {
        pluginSays(message, text);
        EXPECT_THAT(takeHeard(), ElementsAre(expected)) << message;
        // The count is compared with zero and not with one because onStuffTurnChanged occurs in
        // two rows.
        EXPECT_GT(timesLogged("[TalvexCallbackManager]  " + message + "..."), 0) << message;
    }
}

TEST_F(Sdk, AMalformedMessageChangesNothing) {
    // A good value is stored first, so that a bad message which clears or overwrites the
    // subscriptions shows up in the check for 5 below.
    pluginSays("onBillingSubscribeUpdated", R"([{"id":"gold","expireTime":5}])");
    listenTo(sdk);
    // Registering can replay kept values, so the record is emptied before the bad messages come.
    takeHeard();
    // The texts are empty, cut off, of the wrong type, not UTF-8 or nested 100,000 deep, which
    // would exhaust the stack of a plain recursive reader. In the list whose first entry is good
    // and second is not, the good entry must not be taken over by itself.
    const std::string texts[] = {
        "", "{", "null", "7", "[7]", R"([{"id":"gold"},[]])", "\xff", std::string(100'000, '[')};
    for (const char* message : {"onBillingIapItemDetails", "onBillingIapUnconsumedItemUpdated",
                                "onBillingSubscribeItemDetails", "onBillingSubscribeUpdated", "onPMaxConfig",
                                "onOrderPush", "onOrderHistory", "onOrderCreateStatus", "onAdRevenue"}) {
        for (const std::string& text : texts) pluginSays(message, text);
    }
    EXPECT_THAT(takeHeard(), IsEmpty());
    EXPECT_EQ(TalvexBillingUtils::getInstance().subsExpireTime("gold"), 5);
    // Nine messages with eight texts make 72 refusals, yet the line is expected 4 * 8 = 32 times:
    // not every refusal is logged this way.
    EXPECT_EQ(timesLogged(" Deserialize error "), 4 * std::ssize(texts));
    // Refusals have to stay below error level, since a logged error is itself reported to the
    // plugin.
    EXPECT_EQ(engine::log::errorCount(), 0);
}

TEST_F(Sdk, ALateListenerGetsTheKeptValuesOnly) {
    pluginSays("onLtv", "{\"a\":1}");
    pluginSays("onBillingIapUnconsumedItemUpdated", R"([{"id":"a","orderId":"o"}])");
    pluginSays("onInviteCode", "abc");
    pluginSays("onReward");
    pluginSays("onStuffTurnChanged", "true");
    // Switching on makes a plugin call as soon as the message arrives, although no listener is
    // registered yet.
    EXPECT_THAT(plugin.takeCalls(), ElementsAre(R"(logEventStatus("stuff_turn_on", "1", true))"));
    listenTo(sdk);
    // The order is that of the setters in listenTo, not that of arrival: the onLtv text came first
    // and is heard last. The reward is a passing event and is lost when nobody listens.
    EXPECT_THAT(takeHeard(), ElementsAre("switch true", "invite abc", "unconsumed a o", "ltv {\"a\":1}"));

    // A value that a listener has heard as it came is not owed to the next one.
    pluginSays("onStuffTurnChanged", "");
    takeHeard();
    // Setting the client listener again repeats the invite code and the unconsumed item, which so
    // far were handed over by replay alone. The switch was heard live a moment ago and is left
    // out.
    sdk.setClientListener(ears);
    EXPECT_THAT(takeHeard(), ElementsAre("invite abc", "unconsumed a o"));
}

TEST_F(Sdk, ErrorsFromAnyThreadAreReportedOnceEvenWhenReportingFails) {
    // The receiver is already in place, so this call only logs. A second one would show below as
    // errors reported twice.
    TalvexCallbackBase::initCallback();
    EXPECT_EQ(timesLogged("already placed"), 1);
    engine::log::warning("mild");
    // The join makes sure that the error has been handled before the recorded calls are read.
    std::thread([] { engine::log::error("broken"); }).join();
    engine::guarded([] { throw std::runtime_error("raised"); });
    // The warning is absent: errors and exceptions are reported, milder lines are not. The text is
    // the kind, the message, a line break, the stack trace and an end mark; both traces are empty
    // here, while the next report has "here" in that place.
    EXPECT_THAT(plugin.takeCalls(), ElementsAre("reportError(\"ERROR: broken\n|->EndReportError\")",
                                                "reportError(\"EXCEPTION: raised\n|->EndReportError\")"));

    support::runFrames(1);
    // Reporting now fails inside the plugin. That failure must not be reported in turn, or one
    // error would feed itself without end.
    plugin.fail("reportError");
    TalvexCallbackBase::onLogReceivedCallback("worse", "here", LogType::Exception);
    EXPECT_THAT(plugin.takeCalls(), ElementsAre("reportError(\"EXCEPTION: worse\nhere|->EndReportError\")"));
    // The failed report must not leave reporting blocked: the next error is tried again, once.
    engine::log::error("again");
    EXPECT_EQ(plugin.takeCalls().size(), 1u);

    // Once the receiver is destroyed, a logged error must neither reach it nor the plugin.
    TalvexCallbackBase::instance->object().destroyNow();
    engine::log::error("unheard");
    EXPECT_THAT(plugin.takeCalls(), IsEmpty());
}

TEST_F(Sdk, TheSubscriptionThatExpiresLastCounts) {
    auto& billing = TalvexBillingUtils::getInstance();
    // "a" comes twice, and the later time, 2000, counts. An id that was not listed gives -1.
    pluginSays("onBillingSubscribeUpdated",
               R"([{"id":"a","expireTime":1000},{"id":"a","expireTime":2000},{"id":"b","expireTime":9000}])");
    EXPECT_EQ(billing.subsExpireTime("a"), 2000);
    EXPECT_EQ(billing.subsExpireTime("c"), -1);
    // The comparison is strict: at 1999.9 the subscription still runs, and at exactly 2000 it is
    // over.
    plugin.answer("serverTimeMillis", 1999.9f);
    EXPECT_TRUE(billing.subsIsSubscribed("a"));
    plugin.answer("serverTimeMillis", 2000.f);
    EXPECT_FALSE(billing.subsIsSubscribed("a"));
}

TEST_F(Sdk, PayoutConfigurationsAreKeptByIdAndAskedForAgainWhenMissing) {
    auto& orders = TalvexPMaxUtils::getInstance();
    orders.init({7, 8});
    plugin.takeCalls();
    // Id 7 comes twice and the second entry replaces the first, so the video condition is 2 and
    // the form is present.
    pluginSays("onPMaxConfig",
               R"([{"id":7,"condition":{"video":1}},{"id":7,"form":[{"field":"f"}],"condition":{"video":2}}])");
    EXPECT_EQ(orders.getPMaxConditionVideo(7), 2);
    EXPECT_EQ(orders.getPMaxConfigById(7)->form.at(0).field, "f");
    // An empty list of orders sends nothing. The empty record also shows that reading the known id
    // 7 asked the plugin for nothing.
    orders.updateOrderListState({});
    EXPECT_THAT(plugin.takeCalls(), IsEmpty());

    // Id 8 never came, so the answer is 0 for now, and the whole list given to init, [7,8], is
    // asked for again.
    EXPECT_EQ(orders.getPMaxConditionVideo(8), 0);
    orders.getPMaxHistory();
    orders.updateOrderState(3, "card");
    // Members that were not filled in go out as 0 or null and are not left out, and a single order
    // is still wrapped in a list.
    EXPECT_THAT(plugin.takeCalls(),
                ElementsAre(R"(pMaxGetConfig("{"conf_ids":[7,8]}"))",
                            R"(orderHistory("{"id":0,"type":null,"statue":null,"config_id":0,"all":1}"))",
                            R"(updateOrderState("[{"id":3,"type":"card","state":null}]"))"));
}

TEST_F(Sdk, TheDesktopSubstituteAnswersByItself) {
    TalvexEditor editor;
    editor.init([&](const InitSuccessResult&) { ears->note("started"); }, {});
    listenTo(editor);
    editor.showRewardedVideoAd("e");
    editor.showInterstitialAd("e");
    support::runSeconds(1.4);
    EXPECT_THAT(takeHeard(), ElementsAre("started", "video shown e", "video clicked e", "reward e", "video closed e",
                                         "interstitial shown e", "interstitial clicked e", "interstitial closed e"));
    // The times add up: 1.4 + 6.5 = 7.9 seconds brings the switch off and the invite code, and the
    // switch on follows before 8.1 seconds.
    support::runSeconds(6.5);
    EXPECT_THAT(takeHeard(), ElementsAre("switch false", "invite test_inviteCode"));
    support::runSeconds(0.2);
    EXPECT_THAT(takeHeard(), ElementsAre("switch true"));
    EXPECT_THAT(plugin.takeCalls(), IsEmpty());
}

// A subscriber whose handlers() table ties a name to a member function. The name given to
// addObjToList is looked up there, so both texts must agree.
struct Switchboard {
    std::vector<bool> flags;

    void KRQ_OPEN(bool isOn) { flags.push_back(isOn); }
    static Handlers<Switchboard> handlers() { return {{"KRQ_OPEN", &Switchboard::KRQ_OPEN}}; }
};

TEST_F(Sdk, TheFacadeStartsOnceAndPassesOnWhatItHears) {
    support::FakeJavaClass app(support::appClass);
    Switchboard board;
    Notificationcenter::getInstance().addObjToList(&board, "KRQ_OPEN", EventID::KRQ_OPEN);
    // The switch message comes before the facade starts, so the board can hear of it only through
    // the replay when the facade registers.
    pluginSays("onStuffTurnChanged", "true");
    VantorraTalvex::comInit();
    // The second start must do nothing: a repeated registration or replay would put a second entry
    // into flags.
    VantorraTalvex::comInit();
    EXPECT_THAT(board.flags, ElementsAre(true));
    pluginSays("onAdRevenue", R"({"type":"video","revenue":0.004})");
    pluginSays("onLtv", "{}");
    EXPECT_THAT(app.takeCalls(), ElementsAre("onAdRevenue(0.004d)", R"(onLtv("{}"))"));

    // A reward page's event reaches the SDK in its own variant only.
    plugin.takeCalls();
    Andrio::UmengOnEvemt("KRQ_PPHomePage", "1");
    Basic::isKobu = true;
    Andrio::UmengOnEvemt("KRQ_PPRewardPageBtn", "1");
    Andrio::UmengOnEvemt("KRQ_PPRewardPageImpressionFree", "1");
    // Three events went in and a single one leads to a plugin call, while the app class gets all
    // three.
    EXPECT_THAT(plugin.takeCalls(), ElementsAre(R"(logEvent("stuff_click", true))"));
    EXPECT_EQ(app.takeCalls().size(), 3u);
}

}  // namespace
