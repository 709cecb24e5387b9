/*
 * Defines the interface through which the game reaches the SDK, so that callers need not know
 * which implementation is running. Requests go down through the virtual methods, while outcomes
 * that come later travel back through listeners or plugin messages. What doesn't depend on the
 * implementation, such as reporting versions and storing most listeners, has a body in the base
 * class. `Text` is an alias for a const reference, so an implementation that needs a string after
 * the call returns must copy it.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "native/sdk/listeners.h"

namespace TalvexNS {

using Text = const std::string&;
using TextMap = std::map<std::string, std::string>;
using InitSuccessAction = std::function<void(const InitSuccessResult&)>;
using InitFailedAction = std::function<void(const InitFailedResult&)>;

// The numbers are part of the Java call, which receives the enum as an int, so they must stay as
// they are when values are added.
enum class BannerADPosition : std::int32_t { bottomCenter = 1, topCenter = 2 };

/// The whole API of the SDK.
class TalvexBase {
public:
    // Written to the log by `initCallbackManager` and sent as an event by `logVersion`, so both
    // take their number from here.
    static constexpr const char* PLUGIN_SDK_VERSION = "1.0.19";

    // Virtual, so that deleting an implementation through a `TalvexBase` pointer runs its own
    // destructor.
    virtual ~TalvexBase() = default;

    /// Makes the object that receives the plugin's messages.
    static void initCallbackManager();
    /// Reports the versions of the bridge and of the engine as analytics events.
    void logVersion();
    // This setter and the next are not virtual: each implementation gets the same behaviour and
    // can't intercept them.
    void setTalvexRevenueListener(std::shared_ptr<TalvexRevenueListener> listener);
    void setTalvexLtvListener(std::shared_ptr<TalvexLtvListener> listener);

    // Either callback may be an empty function, so an implementation must test it before calling,
    // as `TalvexEditor` does with `success`.
    virtual void init(InitSuccessAction success, InitFailedAction failed) = 0;
    // Has no body in the base class, unlike the other listener setters, so each implementation
    // must store the listener itself.
    virtual void setClientListener(std::shared_ptr<TalvexClientListener> listener) = 0;
    virtual void setPMaxListener(std::shared_ptr<TalvexPMaxListener> listener);

    // Advertisements. A show returns at once, and its outcome reaches the listener.

    virtual void setBannerAdListener(std::shared_ptr<TalvexBannerAdListener> listener);
    virtual void showBannerAd(BannerADPosition position) = 0;
    virtual void dismissBannerAd() = 0;
    virtual void setInterstitialAdListener(std::shared_ptr<TalvexInterstitialAdListener> listener);
    virtual bool hasInterstitialAd(Text gameEntry) = 0;
    virtual void showInterstitialAd(Text gameEntry) = 0;
    virtual void setRewardedVideoAdListener(std::shared_ptr<TalvexRewardedVideoAdListener> listener);
    virtual bool hasRewardedVideoAd(Text gameEntry) = 0;
    virtual void showRewardedVideoAd(Text gameEntry) = 0;

    // Analytics. Only `reportError` may be called off the main thread.

    virtual void logEvent(Text name, bool important) = 0;
    virtual void logEventStatus(Text name, Text value, bool important) = 0;
    virtual void logEventNormal(Text name, const Json& data, bool important) = 0;
    // The Java bridge's `reportError` takes the message alone, so an implementation on top of it
    // must merge the title into that or leave it out.
    virtual void reportError(Text msg, Text title) = 0;
    virtual void onEventK(Text eventName) = 0;
    virtual void onEventKV(Text eventName, Text value) = 0;
    virtual void onEventKMap(Text eventName, const TextMap& data) = 0;
    virtual void onEventKMapValue(Text eventName, const TextMap& data, int value) = 0;

    // Billing

    virtual bool isBillingInitSuccess() = 0;
    virtual void launchBillingFlow(Text productId) = 0;
    virtual void consumeBillingIapPurchase(Text orderId) = 0;

    // The device

    virtual std::string countryLanguageCode() = 0;
    virtual std::string countryCode() = 0;
    // Subscription checks compare this with an expiry time in milliseconds since 1970, so an
    // implementation must use the same unit and starting point.
    virtual std::int64_t serverTimeMillis() = 0;
    virtual bool isNetworkAvailable() = 0;
    virtual void showMediationDebugger() = 0;
    virtual std::string ipCountryCode() = 0;
    virtual void vibrateOneShot(int milliseconds, int amplitude) = 0;
    virtual void vibrateWaveform(const std::vector<int>& pattern, int repeat) = 0;
    virtual void vibrateCancel() = 0;

    // Payout orders

    virtual void pMaxGetConfig(const std::vector<int>& configIs) = 0;
    virtual void pMaxCreate(int configId, Text account, Text name) = 0;
    virtual void awsCreate(int configId, Text email) = 0;
    // Takes finished JSON text, in the shape that `to_json` gives a `PMaxHistoryQueryCondition`;
    // `updateOrderState` likewise expects a list of `PMaxUpdateStatus`.
    virtual void orderHistory(Text conditionJson) = 0;
    virtual void updateOrderState(Text statusListJson) = 0;

    // The store, icon advertisements and remote settings

    virtual void openAppInPlay(Text pg) = 0;
    virtual bool getEnableFunc(Text func) = 0;
    virtual void adFlyShowIconAd(Text placementId, int width, int height, int left, int top, bool isMoveType) = 0;
    virtual void adFlyHideIconAd(Text placementId) = 0;
    virtual void okSpinLoadIconAd(Text placementId) = 0;
    virtual bool okSpinIsIconReady(Text placementId) = 0;
    virtual void okSpinShowIconAd(Text placementId, int width, int height, int left, int top) = 0;
    virtual void okSpinHideIconAd(Text placementId) = 0;
    virtual bool okSpinIsInteractiveReady(Text placementId) = 0;
    virtual void okSpinOpenInteractive(Text placementId) = 0;
    virtual bool getBooleanValue(Text key, bool defaultValue) = 0;
    virtual float getNumberValue(Text key, float defaultValue) = 0;
    virtual std::string getStringValue(Text key, Text defaultValue) = 0;
    virtual void flatAdsShowIconAd(Text placementId, int width, int height, int left, int top) = 0;
    virtual void flatAdsHideIconAd(Text placementId) = 0;

    // Rewarded videos that are loaded on demand

    virtual void rewardedAdBtnExposure(Text gameEntry) = 0;
    virtual void preLoadRewardedAd(Text gameEntry) = 0;
    virtual bool showRewardedAdImmediate(Text gameEntry) = 0;
};

}  // namespace TalvexNS
