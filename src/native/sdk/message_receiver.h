#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "native/sdk/callback_manager.h"

namespace TalvexNS {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The component that the plugin's messages are sent to. The first to wake is the one in use and outlives scene loads;
/// a later one removes itself. While one lives, the log's errors are reported to the plugin.
class TalvexCallbackBase : public engine::Component {
public:
    static inline engine::Ref<TalvexCallbackBase> instance;

    static void initCallback();
    /// Runs on whichever thread wrote the line, and never raises. What is logged meanwhile is not reported in turn.
    static void onLogReceivedCallback(std::string_view condition, std::string_view stack, LogType type);

protected:
    void onWake() override;
    void onDestroyed() override;
};

/// Hands each of the Java plugin's messages to the dispatcher.
class TalvexApiAndroid2Game : public TalvexCallbackBase {
public:
    static constexpr const char* CLASS_NAME = "TalvexCallbackManager";

    static TalvexApiAndroid2Game& getCallbackComponent();

    bool onMessage(std::string_view method, std::string_view argument) override;

    void onPluginInitSuccess(Text text) { dispatcher().onPluginInitSuccess(text); }
    void onPluginInitFailed(Text text) { dispatcher().onPluginInitFailed(text); }
    void onStuffTurnChanged(Text text) { dispatcher().onStuffTurnChanged(text); }
    void onInviteCode(Text text) { dispatcher().onInviteCode(text); }
    void onBannerShow(Text text) { dispatcher().onBannerShow(text); }
    void onBannerClicked(Text text) { dispatcher().onBannerClicked(text); }
    void onBannerClose(Text text) { dispatcher().onBannerClose(text); }
    void onInterstitialAdShow(Text text) { dispatcher().onInterstitialAdShow(text); }
    void onInterstitialAdClicked(Text text) { dispatcher().onInterstitialAdClicked(text); }
    void onInterstitialAdClose(Text text) { dispatcher().onInterstitialAdClose(text); }
    void onRewardedVideoAdPlayStart(Text text) { dispatcher().onRewardedVideoAdPlayStart(text); }
    void onRewardedVideoAdPlayClicked(Text text) { dispatcher().onRewardedVideoAdPlayClicked(text); }
    void onReward(Text text) { dispatcher().onReward(text); }
    void onRewardedVideoAdClosed(Text text) { dispatcher().onRewardedVideoAdClosed(text); }
    void onBillingIapItemDetails(Text text) { dispatcher().onBillingIapItemDetails(text); }
    void onBillingIapUnconsumedItemUpdated(Text text) { dispatcher().onBillingIapUnconsumedItemUpdated(text); }
    void onBillingSubscribeItemDetails(Text text) { dispatcher().onBillingSubscribeItemDetails(text); }
    void onBillingSubscribeUpdated(Text text) { dispatcher().onBillingSubscribeUpdated(text); }
    void onPMaxConfig(Text text) { dispatcher().onPMaxConfig(text); }
    void onOrderPush(Text text) { dispatcher().onOrderPush(text); }
    void onOrderHistory(Text text) { dispatcher().onOrderHistory(text); }
    void onOrderCreateStatus(Text text) { dispatcher().onOrderCreateStatus(text); }
    void onLtv(Text text) { dispatcher().onLtv(text); }
    void onAdRevenue(Text text) { dispatcher().onAdRevenue(text); }

private:
    static TalvexCallbackManager& dispatcher() { return TalvexCallbackManager::getInstance(); }
};

}  // namespace TalvexNS
