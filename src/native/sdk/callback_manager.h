#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "native/sdk/talvex_base.h"

namespace TalvexNS {

/// The last value of each kind that the plugin sent. A mark says that it came while there was no listener.
struct ClientData {
    bool stuffTurn = false;
    std::string inviteCode;
    std::vector<BillingItemDetails> iapItemDetailsList;
    std::vector<BillingIapUnconsumedItem> iapUnconsumedIapItems;
    std::vector<BillingItemDetails> subItemDetailsList;
    std::vector<BillingSubscriptionItem> subSubscriptionItems;
    std::map<std::string, PMaxConfigItem> pMaxConfigItems;
    std::string ltvData = "{}";

    bool needCallStuffTurn = false;
    bool needCallInviteCode = false;
    bool iapItemDetailsListNeedInitCall = false;
    bool iapUnconsumedIapItemsNeedInitCall = false;
    bool subItemDetailsListNeedInitCall = false;
    bool subSubscriptionItemsNeedInitCall = false;
    bool ltvDataNeedInitCall = false;
};

/// The dispatcher: reads each of the plugin's messages and hands it to its listener. One that cannot be read changes
/// nothing.
class TalvexCallbackManager {
public:
    static constexpr const char* TAG = "[TalvexCallbackManager] ";

    static inline ClientData clientData;
    static inline InitSuccessAction InitSuccessResultDelegate;
    static inline InitFailedAction InitFailedResultDelegate;
    static inline std::shared_ptr<TalvexNS::TalvexClientListener> TalvexClientListener;
    static inline std::shared_ptr<TalvexNS::TalvexBannerAdListener> TalvexBannerAdListener;
    static inline std::shared_ptr<TalvexNS::TalvexInterstitialAdListener> TalvexInterstitialAdListener;
    static inline std::shared_ptr<TalvexNS::TalvexRewardedVideoAdListener> TalvexRewardedVideoAdListener;
    static inline std::shared_ptr<TalvexNS::TalvexPMaxListener> TalvexPMaxListener;
    static inline std::shared_ptr<TalvexNS::TalvexRevenueListener> TalvexRevenueListener;
    static inline std::shared_ptr<TalvexNS::TalvexLtvListener> TalvexLtvListener;

    static TalvexCallbackManager& getInstance() { return instance; }

    /// These two replay to the new listener whatever came while there was none.
    void setTalvexClientListener(std::shared_ptr<TalvexNS::TalvexClientListener> listener);
    void setTalvexLtvListener(std::shared_ptr<TalvexNS::TalvexLtvListener> listener);

    void setTalvexPMaxListener(std::shared_ptr<TalvexNS::TalvexPMaxListener> listener);
    void setTalvexRevenueListener(std::shared_ptr<TalvexNS::TalvexRevenueListener> listener);

    const auto& getIapProductList() const { return clientData.iapItemDetailsList; }
    const auto& getIapOrderList() const { return clientData.iapUnconsumedIapItems; }
    const auto& getSubscriptionProductList() const { return clientData.subItemDetailsList; }
    const auto& getSubscriptionOrderList() const { return clientData.subSubscriptionItems; }
    const auto& getPMaxConfig() const { return clientData.pMaxConfigItems; }

    void onPluginInitSuccess(Text text);
    void onPluginInitFailed(Text text);
    void onStuffTurnChanged(Text text);
    void onInviteCode(Text text);
    void onBannerShow(Text entry);
    void onBannerClicked(Text entry);
    void onBannerClose(Text entry);
    void onInterstitialAdShow(Text entry);
    void onInterstitialAdClicked(Text entry);
    void onInterstitialAdClose(Text entry);
    void onRewardedVideoAdPlayStart(Text entry);
    void onRewardedVideoAdPlayClicked(Text entry);
    void onReward(Text entry);
    void onRewardedVideoAdClosed(Text entry);
    void onBillingIapItemDetails(Text text);
    void onBillingIapUnconsumedItemUpdated(Text text);
    void onBillingSubscribeItemDetails(Text text);
    void onBillingSubscribeUpdated(Text text);
    void onPMaxConfig(Text text);
    void onOrderPush(Text text);
    void onOrderHistory(Text text);
    void onOrderCreateStatus(Text text);
    void onLtv(Text text);
    void onAdRevenue(Text text);

private:
    static TalvexCallbackManager instance;
};

}  // namespace TalvexNS
