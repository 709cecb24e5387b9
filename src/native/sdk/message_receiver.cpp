#include "native/sdk/message_receiver.h"

#include <atomic>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "engine/scene/object.h"
#include "native/sdk/talvex_sdk.h"

namespace TalvexNS {
namespace {

/// The log keeps a listener for good, so there is one for all receivers, and it acts while any of them lives.
std::atomic<int> liveReceivers = 0;

void hearLogLine(engine::log::Level level, std::string_view line) {
    using engine::log::Level;
    if (level < Level::Error || liveReceivers == 0) return;
    TalvexCallbackBase::onLogReceivedCallback(line, "", level == Level::Error ? LogType::Error : LogType::Exception);
}

}  // namespace

void TalvexCallbackBase::initCallback() {
    const TalvexCallbackBase& made = TalvexApiAndroid2Game::getCallbackComponent();
    if (instance && instance.get() != &made) {
        engine::log::warning("A receiver of the SDK's messages is already placed in the scene. Remove it from there.");
    }
}

void TalvexCallbackBase::onLogReceivedCallback(std::string_view condition, std::string_view stack, LogType type) {
    thread_local bool isReporting = false;
    if (isReporting || !TalvexSDK::isCreated()) return;
    if (type != LogType::Error && type != LogType::Exception) return;

    const std::string title = type == LogType::Error ? "ERROR" : "EXCEPTION";
    const std::string report = fmt::format("{}: {}\n{}|->EndReportError", title, condition, stack);
    isReporting = true;
    engine::guarded([&] { TalvexSDK::getInstance().reportError(report, title); });
    isReporting = false;
}

void TalvexCallbackBase::onWake() {
    if (instance) {
        destroy();
    } else {
        instance = this;
        object().keepAcrossLoads();
    }
    static std::once_flag listening;
    std::call_once(listening, [] { engine::log::listen(hearLogLine); });
    ++liveReceivers;
}

void TalvexCallbackBase::onDestroyed() {
    if (instance.get() == this) instance = nullptr;
    --liveReceivers;
}

TalvexApiAndroid2Game& TalvexApiAndroid2Game::getCallbackComponent() {
    return engine::Object::create(CLASS_NAME)->add<TalvexApiAndroid2Game>();
}

bool TalvexApiAndroid2Game::onMessage(std::string_view method, std::string_view argument) {
    using Self = TalvexApiAndroid2Game;
    static const std::map<std::string_view, void (Self::*)(Text)> methods = {
        {"onPluginInitSuccess", &Self::onPluginInitSuccess},
        {"onPluginInitFailed", &Self::onPluginInitFailed},
        {"onStuffTurnChanged", &Self::onStuffTurnChanged},
        {"onInviteCode", &Self::onInviteCode},
        {"onBannerShow", &Self::onBannerShow},
        {"onBannerClicked", &Self::onBannerClicked},
        {"onBannerClose", &Self::onBannerClose},
        {"onInterstitialAdShow", &Self::onInterstitialAdShow},
        {"onInterstitialAdClicked", &Self::onInterstitialAdClicked},
        {"onInterstitialAdClose", &Self::onInterstitialAdClose},
        {"onRewardedVideoAdPlayStart", &Self::onRewardedVideoAdPlayStart},
        {"onRewardedVideoAdPlayClicked", &Self::onRewardedVideoAdPlayClicked},
        {"onReward", &Self::onReward},
        {"onRewardedVideoAdClosed", &Self::onRewardedVideoAdClosed},
        {"onBillingIapItemDetails", &Self::onBillingIapItemDetails},
        {"onBillingIapUnconsumedItemUpdated", &Self::onBillingIapUnconsumedItemUpdated},
        {"onBillingSubscribeItemDetails", &Self::onBillingSubscribeItemDetails},
        {"onBillingSubscribeUpdated", &Self::onBillingSubscribeUpdated},
        {"onPMaxConfig", &Self::onPMaxConfig},
        {"onOrderPush", &Self::onOrderPush},
        {"onOrderHistory", &Self::onOrderHistory},
        {"onOrderCreateStatus", &Self::onOrderCreateStatus},
        {"onLtv", &Self::onLtv},
        {"onAdRevenue", &Self::onAdRevenue},
    };
    const auto found = methods.find(method);
    if (found == methods.end()) return false;
    (this->*found->second)(std::string(argument));
    return true;
}

}  // namespace TalvexNS
