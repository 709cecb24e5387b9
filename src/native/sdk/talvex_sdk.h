/*
 * Passes the game's SDK calls on to the Java plugin, mostly one forward per call, and remembers
 * none of the answers. Requests go out through plugin(), and the queries return what the plugin
 * says as it is. What is reported later takes another path: the callbacks given to init and the
 * client listener are handed to TalvexCallbackManager. The game gets its object from
 * TalvexSDK::getInstance(), whose first call also runs the TalvexAndroid constructor and with it
 * the setup of the message receiver.
 */
#pragma once

#include <atomic>

#include "native/sdk/plugin_calls.h"

namespace TalvexNS {

/// The SDK on a phone: calls go to the Java plugin, listeners to the dispatcher of its messages.
class TalvexAndroid : public TalvexBase {
public:
    // Taken from the plugin calls, so that the name of the Java class is written in one place.
    static constexpr const char* ANDROID_CLASS_NAME = TalvexApiGame2Android::ANDROID_CLASS_NAME;

    /// The first one makes the object that receives the plugin's messages.
    TalvexAndroid();

    /// A new java.util.HashMap that holds the pairs, for a Java call that takes a map.
    static engine::java::Object createJavaMapFromDictainary(const TextMap& pairs);

    // The outcome comes through one of the two callbacks, not from the return of this call.
    void init(InitSuccessAction success, InitFailedAction failed) override;
    // The listener is moved on to the callback manager, and this object keeps no reference to it.
    // The setters of the advertisement listeners are not overridden here and come from the base.
    void setClientListener(std::shared_ptr<TalvexClientListener> listener) override;

    void showBannerAd(BannerADPosition position) override { plugin().showBannerAd(position); }
    void dismissBannerAd() override { plugin().dismissBannerAd(); }
    // Asks the plugin anew at each call. The show call below does not ask first, so a caller that
    // needs to know has to do it.
    bool hasInterstitialAd(Text gameEntry) override { return plugin().hasInterstitialAd(gameEntry); }
    void showInterstitialAd(Text gameEntry) override { plugin().showInterstitialAd(gameEntry); }
    bool hasRewardedVideoAd(Text gameEntry) override { return plugin().hasRewardedVideoAd(gameEntry); }
    void showRewardedVideoAd(Text gameEntry) override { plugin().showRewardedVideoAd(gameEntry); }

    void logEvent(Text name, bool important) override { plugin().logEvent(name, important); }
    void logEventStatus(Text name, Text value, bool important) override {
        plugin().logEventStatus(name, value, important);
    }
    void logEventNormal(Text name, const Json& data, bool important) override {
        plugin().logEventNormal(name, data, important);
    }
    // Only the message reaches the plugin; the second text is dropped.
    void reportError(Text msg, Text) override { plugin().reportError(msg); }
    void onEventK(Text eventName) override { plugin().onEventK(eventName); }
    void onEventKV(Text eventName, Text value) override { plugin().onEventKV(eventName, value); }
    void onEventKMap(Text eventName, const TextMap& data) override { plugin().onEventKMap(eventName, data); }
    void onEventKMapValue(Text eventName, const TextMap& data, int value) override {
        plugin().onEventKMapValue(eventName, data, value);
    }

    bool isBillingInitSuccess() override { return plugin().isBillingInitSuccess(); }
    void launchBillingFlow(Text productId) override { plugin().launchBillingFlow(productId); }
    void consumeBillingIapPurchase(Text orderId) override { plugin().consumeBillingIapPurchase(orderId); }

    std::string countryLanguageCode() override { return plugin().countryLanguageCode(); }
    std::string countryCode() override { return plugin().countryCode(); }
    std::int64_t serverTimeMillis() override { return plugin().serverTimeMillis(); }
    bool isNetworkAvailable() override { return plugin().isNetworkAvailable(); }
    void showMediationDebugger() override { plugin().showMediationDebugger(); }
    std::string ipCountryCode() override { return plugin().ipCountryCode(); }
    void vibrateOneShot(int milliseconds, int amplitude) override { plugin().vibrateOneShot(milliseconds, amplitude); }
    void vibrateWaveform(const std::vector<int>& pattern, int repeat) override {
        plugin().vibrateWaveform(pattern, repeat);
    }
    void vibrateCancel() override { plugin().vibrateCancel(); }

    void pMaxGetConfig(const std::vector<int>& configIs) override { plugin().pMaxGetConfig(configIs); }
    void pMaxCreate(int configId, Text account, Text name) override { plugin().pMaxCreate(configId, account, name); }
    void awsCreate(int configId, Text email) override { plugin().awsCreate(configId, email); }
    void orderHistory(Text conditionJson) override { plugin().orderHistory(conditionJson); }
    void updateOrderState(Text statusListJson) override { plugin().updateOrderState(statusListJson); }

    void openAppInPlay(Text pg) override { plugin().openAppInPlay(pg); }
    bool getEnableFunc(Text func) override { return plugin().getEnableFunc(func); }
    // Passes isMoveType besides the size and the place, which the other two calls that show an
    // icon do not take.
    void adFlyShowIconAd(Text placementId, int width, int height, int left, int top, bool isMoveType) override {
        plugin().adFlyShowIconAd(placementId, width, height, left, top, isMoveType);
    }
    void adFlyHideIconAd(Text placementId) override { plugin().adFlyHideIconAd(placementId); }
    void okSpinLoadIconAd(Text placementId) override { plugin().okSpinLoadIconAd(placementId); }
    bool okSpinIsIconReady(Text placementId) override { return plugin().okSpinIsIconReady(placementId); }
    void okSpinShowIconAd(Text placementId, int width, int height, int left, int top) override {
        plugin().okSpinShowIconAd(placementId, width, height, left, top);
    }
    void okSpinHideIconAd(Text placementId) override { plugin().okSpinHideIconAd(placementId); }
    bool okSpinIsInteractiveReady(Text placementId) override { return plugin().okSpinIsInteractiveReady(placementId); }
    void okSpinOpenInteractive(Text placementId) override { plugin().okSpinOpenInteractive(placementId); }
    // The default travels with the key, so the choice between a value and the default is the
    // plugin's, and nothing here falls back by itself. The same holds for the number and the text
    // below.
    bool getBooleanValue(Text key, bool defaultValue) override { return plugin().getBooleanValue(key, defaultValue); }
    float getNumberValue(Text key, float defaultValue) override { return plugin().getNumberValue(key, defaultValue); }
    std::string getStringValue(Text key, Text defaultValue) override {
        return plugin().getStringValue(key, defaultValue);
    }
    void flatAdsShowIconAd(Text placementId, int width, int height, int left, int top) override {
        plugin().flatAdsShowIconAd(placementId, width, height, left, top);
    }
    void flatAdsHideIconAd(Text placementId) override { plugin().flatAdsHideIconAd(placementId); }

    void rewardedAdBtnExposure(Text gameEntry) override { plugin().rewardedAdBtnExposure(gameEntry); }
    void preLoadRewardedAd(Text gameEntry) override { plugin().preLoadRewardedAd(gameEntry); }
    // Returns the plugin's answer, where showRewardedVideoAd returns nothing, so the caller can
    // react at once to false.
    bool showRewardedAdImmediate(Text gameEntry) override { return plugin().showRewardedAdImmediate(gameEntry); }

private:
    // Looked up at each call rather than kept in a field. The reference is const, so only const
    // operations can be called through it.
    static const TalvexApiGame2Android& plugin() { return TalvexApiGame2Android::getInstance(); }
};

/// The SDK that the game uses, from its first use on the main thread to the end of the run.
class TalvexSDK final : public TalvexAndroid {
public:
    // Makes the object when there is none yet, so code that must not create one asks isCreated()
    // first.
    static TalvexSDK& getInstance();
    /// May be asked on any thread.
    static bool isCreated() { return Instance != nullptr; }

private:
    // Null until the first getInstance(), which stores the pointer only after the constructor has
    // finished, so a thread that finds it set sees a complete object. It is atomic because
    // isCreated() may read it while the main thread writes, and inline so that all sources that
    // include this header share one pointer.
    static inline std::atomic<TalvexSDK*> Instance = nullptr;
};

}  // namespace TalvexNS
