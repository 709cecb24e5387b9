#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "native/sdk/callback_manager.h"
#include "native/sdk/talvex_sdk.h"

/// Conveniences on top of the SDK and of the values that its dispatcher keeps.
namespace TalvexNS {

/// What the four share: one instance each, and the way to the SDK.
template <class Self>
class SdkUtility {
public:
    static Self& getInstance() {
        static Self instance;
        return instance;
    }

protected:
    static TalvexBase& sdk() { return TalvexSDK::getInstance(); }
    static const TalvexCallbackManager& dispatcher() { return TalvexCallbackManager::getInstance(); }
};

/// The analytics events of a reward page.
class TalvexSDKUtils : public SdkUtility<TalvexSDKUtils> {
public:
    void stuffHomePageImpression() { sdk().logEvent("stuff_homepage", true); }
    void stuffRewardPageImpression() { sdk().logEvent("stuff_impression", true); }
    void stuffRewardPageRewardBtnClick() { sdk().logEvent("stuff_click", true); }
    void stuffRewardPageRewardSuccess() { sdk().logEvent("stuff_get_success", true); }
    void stuffRewardPageImpressionFree() { sdk().logEvent("stuff_impression_free", true); }
    void stuffRewardPageRewardBtnClickFree() { sdk().logEvent("stuff_click_free", true); }
    void stuffRewardPageRewardSuccessFree() { sdk().logEvent("stuff_get_success_free", true); }
};

class TalvexAdsUtils : public SdkUtility<TalvexAdsUtils> {
public:
    void preLoadRewardedAd(Text entry) { sdk().preLoadRewardedAd(entry); }
    void rewardedAdBtnExposure(Text entry) { sdk().rewardedAdBtnExposure(entry); }
    bool showRewardedAdImmediate(Text entry) { return sdk().showRewardedAdImmediate(entry); }
};

class TalvexBillingUtils : public SdkUtility<TalvexBillingUtils> {
public:
    const auto& getIapProductList() const { return dispatcher().getIapProductList(); }
    const auto& getSubscriptionProductList() const { return dispatcher().getSubscriptionProductList(); }
    const auto& getSubscriptionOrderList() const { return dispatcher().getSubscriptionOrderList(); }

    /// Of the product's subscriptions, the one that expires last.
    std::optional<BillingSubscriptionItem> getSubsOrderByProductId(Text productId) const;
    bool subsIsSubscribed(Text productId) const;
    /// -1 without a subscription.
    std::int64_t subsExpireTime(Text productId) const;

    void launchBillingFlow(Text productId) { sdk().launchBillingFlow(productId); }
    void consumeBillingIapPurchase(Text orderId) { sdk().consumeBillingIapPurchase(orderId); }
};

/// Payout orders. The answers come as messages.
class TalvexPMaxUtils : public SdkUtility<TalvexPMaxUtils> {
public:
    /// The configurations that were asked for last.
    std::vector<int> cashConfigIds;

    void init(const std::vector<int>& ids) { getAllConfig(ids); }
    void getAllConfig(const std::vector<int>& ids);

    /// When that configuration has not come yet, these three ask for all of them again.
    std::optional<PMaxConfigItem> getPMaxConfigById(int id);
    std::optional<PMaxConfigCondition> getPMaxCondition(int id);
    int getPMaxConditionVideo(int id) { return getPMaxCondition(id).value_or(PMaxConfigCondition{}).video; }
    const auto& getPMaxAllConfig() const { return dispatcher().getPMaxConfig(); }

    void pMaxCreate(int id, Text account, Text name) { sdk().pMaxCreate(id, account, name); }
    void awsCreate(int id, Text email) { sdk().awsCreate(id, email); }

    void getPMaxHistory();
    void getPMaxHistoryByType(Text type);
    void updateOrderState(int orderId, Text type) { updateOrderListState({{.id = orderId, .type = type}}); }
    void updateOrderListState(const std::vector<PMaxUpdateStatus>& orders);
};

}  // namespace TalvexNS
