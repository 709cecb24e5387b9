/*
 * Turns C++ calls into calls on one Java class, made through a shared instance. A typical method
 * names a Java method, packs its parameters into an argument list and passes both to the private
 * `call`, whose template argument selects the type of the answer. Simple values are passed on
 * directly, while maps, number lists and `Json` values are first written as JSON text, so that
 * Java receives a single string for them. The object has no data members, so calls share no state
 * on this side.
 */
#pragma once

#include "engine/platform/java.h"
#include "native/sdk/talvex_base.h"

namespace TalvexNS {

/// One method for each static method of the Java plugin. Whatever goes wrong over there reaches the caller.
class TalvexApiGame2Android {
public:
    // The Java class is found under this name, package included, so renaming or moving it there
    // means changing this string too.
    static constexpr const char* ANDROID_CLASS_NAME = "com.talvex.plugin.TalvexPlugin";

    static const TalvexApiGame2Android& getInstance() { return instance; }

    void init(Text version) const;

    // The enum is sent as its number: `topCenter` reaches Java as 2.
    void showBannerAd(BannerADPosition position) const { call("showBannerAd", {int(position)}); }
    void dismissBannerAd() const { call("dismissBannerAd"); }
    bool hasInterstitialAd(Text gameEntry) const { return call<bool>("hasInterstitialAd", {gameEntry}); }
    void showInterstitialAd(Text gameEntry) const { call("showInterstitialAd", {gameEntry}); }
    bool hasRewardedVideoAd(Text gameEntry) const { return call<bool>("hasRewardedVideoAd", {gameEntry}); }
    void showRewardedVideoAd(Text gameEntry) const { call("showRewardedVideoAd", {gameEntry}); }

    void logEvent(Text name, bool important) const { call("logEvent", {name, important}); }
    void logEventStatus(Text name, Text value, bool important) const {
        call("logEventStatus", {name, value, important});
    }
    // `data` becomes JSON text before the call, so an object whose name is "plugin" arrives as the
    // string {"name":"plugin"}.
    void logEventNormal(Text name, const Json& data, bool important) const {
        call("logEventNormal", {name, codec::dumpJson(data), important});
    }
    void reportError(Text msg) const { call("reportError", {msg}); }
    // This and `onEventKV` use the same Java name and differ in the number of arguments, one here
    // and two there.
    void onEventK(Text eventName) const { call("onEvent", {eventName}); }
    void onEventKV(Text eventName, Text value) const { call("onEvent", {eventName, value}); }
    void onEventKMap(Text eventName, const TextMap& data) const {
        call("onEventMap", {eventName, codec::dumpJson(data)});
    }
    // The map and the number stay separate arguments: {"a": "b"} with 5 is sent as the string
    // {"a":"b"} followed by the integer 5.
    void onEventKMapValue(Text eventName, const TextMap& data, int value) const {
        call("onEventValue", {eventName, codec::dumpJson(data), value});
    }

    bool isBillingInitSuccess() const { return call<bool>("isBillingInitSuccess"); }
    void launchBillingFlow(Text productId) const { call("launchBillingFlow", {productId}); }
    void consumeBillingIapPurchase(Text orderId) const { call("consumeBillingIapPurchase", {orderId}); }

    std::string countryLanguageCode() const { return call<std::string>("countryLanguageCode"); }
    std::string countryCode() const { return call<std::string>("countryCode"); }
    std::int64_t serverTimeMillis() const;
    bool isNetworkAvailable() const { return call<bool>("isNetworkAvailable"); }
    void showMediationDebugger() const { call("showMediationDebugger"); }
    std::string ipCountryCode() const { return call<std::string>("ipCountryCode"); }
    void vibrateOneShot(int milliseconds, int amplitude) const { call("vibrateOneShot", {milliseconds, amplitude}); }
    // The list is wrapped in an object and `repeat` stays outside it, so {0, 200} with -1 gives
    // the arguments {"pattern":[0,200]} and -1.
    void vibrateWaveform(const std::vector<int>& pattern, int repeat) const {
        call("vibrateWaveform", {codec::dumpJson({{"pattern", pattern}}), repeat});
    }
    void vibrateCancel() const { call("vibrateCancel"); }

    void pMaxGetConfig(const std::vector<int>& configIs) const;
    void pMaxCreate(int configId, Text account, Text name) const { call("pMaxCreate", {configId, account, name}); }
    // The Java name differs from the C++ one here, so a search for `awsCreate` on the Java side
    // has to look for `stuffCreate`.
    void awsCreate(int configId, Text email) const { call("stuffCreate", {configId, email}); }
    // The text is passed through as it stands, so the caller must have written the JSON already,
    // as `TalvexPMaxUtils` does with `codec::dumpJson`.
    void orderHistory(Text conditionJson) const { call("orderHistory", {conditionJson}); }
    void updateOrderState(Text statusListJson) const { call("updateOrderState", {statusListJson}); }

    void openAppInPlay(Text pg) const { call("openAppInPlay", {pg}); }
    bool getEnableFunc(Text func) const { return call<bool>("getEnableFunc", {func}); }
    void adFlyShowIconAd(Text placementId, int width, int height, int left, int top, bool isMoveType) const {
        call("adFlyShowIconAd", {placementId, width, height, left, top, isMoveType});
    }
    void adFlyHideIconAd(Text placementId) const { call("adFlyHideIconAd", {placementId}); }
    void okSpinLoadIconAd(Text placementId) const { call("okSpinLoadIconAd", {placementId}); }
    bool okSpinIsIconReady(Text placementId) const { return call<bool>("okSpinIsIconReady", {placementId}); }
    void okSpinShowIconAd(Text placementId, int width, int height, int left, int top) const {
        call("okSpinShowIconAd", {placementId, width, height, left, top});
    }
    void okSpinHideIconAd(Text placementId) const { call("okSpinHideIconAd", {placementId}); }
    bool okSpinIsInteractiveReady(Text placementId) const {
        return call<bool>("okSpinIsInteractiveReady", {placementId});
    }
    void okSpinOpenInteractive(Text placementId) const { call("okSpinOpenInteractive", {placementId}); }
    // The default travels with the key, so the choice between it and another value is left to the
    // Java side.
    bool getBooleanValue(Text key, bool defaultValue) const {
        return call<bool>("getBooleanValue", {key, defaultValue});
    }
    float getNumberValue(Text key, float defaultValue) const {
        return call<float>("getNumberValue", {key, defaultValue});
    }
    std::string getStringValue(Text key, Text defaultValue) const {
        return call<std::string>("getStringValue", {key, defaultValue});
    }
    void flatAdsShowIconAd(Text placementId, int width, int height, int left, int top) const {
        call("flatAdsShowIconAd", {placementId, width, height, left, top});
    }
    void flatAdsHideIconAd(Text placementId) const { call("flatAdsHideIconAd", {placementId}); }

    void rewardedAdBtnExposure(Text gameEntry) const { call("rewardedAdBtnExposure", {gameEntry}); }
    void preLoadRewardedAd(Text gameEntry) const { call("preLoadRewardedAd", {gameEntry}); }
    bool showRewardedAdImmediate(Text gameEntry) const { return call<bool>("showRewardedAdImmediate", {gameEntry}); }

private:
    // Builds the class handle anew for each call and keeps nothing between calls. `Result` can't
    // be deduced from the arguments, so a method with an answer must name its type, as in
    // `call<bool>`; without one it is void.
    template <class Result = void>
    Result call(std::string_view method, const engine::java::Arguments& arguments = {}) const {
        return engine::java::Class(ANDROID_CLASS_NAME).call<Result>(method, arguments);
    }

    // Only declared here, since the class is still incomplete at this point; the definition is in
    // the source file.
    static const TalvexApiGame2Android instance;
};

}  // namespace TalvexNS
