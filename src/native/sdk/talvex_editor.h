#pragma once

#include <fmt/format.h>

#include "engine/platform/clock.h"
#include "native/sdk/message_receiver.h"
#include "native/sdk/talvex_base.h"

namespace TalvexNS {

/// The SDK for where there is no Java side: it gives fixed answers, logs what it was asked, and calls the listeners at
/// once. After `init` it reports the reward mode as off at 1.5 seconds and as on at 8.
class TalvexEditor : public TalvexBase {
public:
    void init(InitSuccessAction success, InitFailedAction failed) override;
    void setClientListener(std::shared_ptr<TalvexClientListener> listener) override;

    void showBannerAd(BannerADPosition position) override;
    void dismissBannerAd() override;
    // Always true, as for rewarded videos, so code that asks before showing reaches the show call
    // each time.
    bool hasInterstitialAd(Text) override { return true; }
    void showInterstitialAd(Text gameEntry) override;
    bool hasRewardedVideoAd(Text) override { return true; }
    void showRewardedVideoAd(Text gameEntry) override;

    // The `important` flag is left unnamed and doesn't appear in the log, here and in the next two
    // methods.
    void logEvent(Text name, bool) override { log("LogEvent name {}", name); }
    void logEventStatus(Text name, Text value, bool) override { log("LogEventStatus name: {} value: {}", name, value); }
    // The data is logged as JSON text, in the same form that the Java bridge would send.
    void logEventNormal(Text name, const Json& data, bool) override {
        log("LogEventNormal name: {} value: {}", name, codec::dumpJson(data));
    }
    void reportError(Text msg, Text title) override { log("ReportError msg: {} title: {}", msg, title); }
    void onEventK(Text eventName) override { log("OnEventK name {}", eventName); }
    void onEventKV(Text eventName, Text value) override { log("OnEventKV name: {} value: {}", eventName, value); }
    void onEventKMap(Text eventName, const TextMap& data) override {
        log("OnEventKMap name: {} data: {}", eventName, codec::dumpJson(data));
    }
    void onEventKMapValue(Text eventName, const TextMap& data, int value) override {
        // The placeholders are numbered here; a pattern can't mix numbered and plain ones, so a
        // further value needs a number too.
        log("OnEventValue name: {0} data: {1} value {2}", eventName, codec::dumpJson(data), value);
    }

    bool isBillingInitSuccess() override {
        log("IsBillingInitSuccess: True");
        return true;
    }
    void launchBillingFlow(Text productId) override { log("LaunchBillingFlow productId {}", productId); }
    void consumeBillingIapPurchase(Text orderId) override { log("ConsumeBillingIapPurchase orderId {}", orderId); }

    // Returns an empty string, as do the two country queries below, so callers must cope with an
    // unknown country or language.
    std::string countryLanguageCode() override {
        log("countryLanguageCode");
        return {};
    }
    std::string countryCode() override {
        log("countryCode");
        return {};
    }
    // The device's own clock stands in for the server's, so changing the device time changes
    // whether `subsIsSubscribed` sees a subscription as running.
    std::int64_t serverTimeMillis() override { return engine::clock::unixMillis(); }
    bool isNetworkAvailable() override { return true; }
    void showMediationDebugger() override {}
    std::string ipCountryCode() override {
        log("ipCountryCode");
        return {};
    }
    void vibrateOneShot(int, int) override {}
    void vibrateWaveform(const std::vector<int>&, int) override {}
    void vibrateCancel() override {}

    // Nothing is requested, so a lookup through `getPMaxConfigById` that finds no entry will not
    // be helped by its repeated request.
    void pMaxGetConfig(const std::vector<int>&) override {}
    void pMaxCreate(int, Text, Text) override {}
    void awsCreate(int, Text) override {}
    void orderHistory(Text) override {}
    void updateOrderState(Text) override {}

    void openAppInPlay(Text) override {}
    // With false for each name, features that depend on this switch stay off here.
    bool getEnableFunc(Text) override { return false; }
    void adFlyShowIconAd(Text, int, int, int, int, bool) override {}
    void adFlyHideIconAd(Text) override {}
    void okSpinLoadIconAd(Text) override {}
    // Never ready, in line with the load and show methods around it, which do nothing.
    bool okSpinIsIconReady(Text) override { return false; }
    void okSpinShowIconAd(Text, int, int, int, int) override {}
    void okSpinHideIconAd(Text) override {}
    bool okSpinIsInteractiveReady(Text) override { return false; }
    void okSpinOpenInteractive(Text) override {}
    // Gives back the default, as the number and text versions do: asking for any key with true
    // yields true, so the game runs on the fallbacks written at its call sites.
    bool getBooleanValue(Text, bool defaultValue) override { return defaultValue; }
    float getNumberValue(Text, float defaultValue) override { return defaultValue; }
    std::string getStringValue(Text, Text defaultValue) override { return defaultValue; }
    void flatAdsShowIconAd(Text, int, int, int, int) override {}
    void flatAdsHideIconAd(Text) override {}

    void rewardedAdBtnExposure(Text) override { log("rewardedAdBtnExposure"); }
    void preLoadRewardedAd(Text) override { log("preLoadRewardedAd"); }
    // True is the whole answer: unlike `showRewardedVideoAd`, this calls no listener, so no reward
    // follows from it.
    bool showRewardedAdImmediate(Text) override {
        log("showRewardedAdImmediate");
        return true;
    }

private:
    // The pattern's type depends on the values' types, which lets the library check the
    // placeholders against them at compile time. For that the pattern must be a constant, such as
    // the literals above.
    template <class... Values>
    static void log(fmt::format_string<Values...> pattern, Values&&... values) {
        engine::log::info(fmt::format(pattern, std::forward<Values>(values)...));
    }
};

/// The receiver that goes with it. It takes no messages.
class TalvexCallbackEditor : public TalvexCallbackBase {
public:
    // Creates an object and adds the component to it on each call, so it is a factory and not a
    // way to reach an existing receiver.
    static TalvexCallbackEditor& getCallbackComponent();
};

}  // namespace TalvexNS
