#pragma once

#include <string>
#include <vector>

#include "native/sdk/records.h"

/// What the game implements to hear from the SDK. Every call comes on the main thread.
namespace TalvexNS {

class TalvexClientListener {
public:
    virtual ~TalvexClientListener() = default;
    /// The reward-mode switch.
    virtual void onStuffTurnChanged(bool isOn) = 0;
    virtual void onInviteCode(const std::string& code) = 0;
    virtual void onBillingIapItemDetails(const std::vector<BillingItemDetails>& products) = 0;
    virtual void onBillingIapUnconsumedItemUpdated(const std::vector<BillingIapUnconsumedItem>& purchases) = 0;
    virtual void onBillingSubscribeItemDetails(const std::vector<BillingItemDetails>& products) = 0;
    virtual void onBillingSubscribeUpdated(const std::vector<BillingSubscriptionItem>& subscriptions) = 0;
};

class TalvexBannerAdListener {
public:
    virtual ~TalvexBannerAdListener() = default;
    virtual void onBannerShow(const std::string& entry) = 0;
    virtual void onBannerClicked(const std::string& entry) = 0;
    virtual void onBannerClose(const std::string& entry) = 0;
};

class TalvexInterstitialAdListener {
public:
    virtual ~TalvexInterstitialAdListener() = default;
    virtual void onInterstitialAdShow(const std::string& entry) = 0;
    virtual void onInterstitialAdClicked(const std::string& entry) = 0;
    virtual void onInterstitialAdClose(const std::string& entry) = 0;
};

class TalvexRewardedVideoAdListener {
public:
    virtual ~TalvexRewardedVideoAdListener() = default;
    virtual void onRewardedVideoAdPlayStart(const std::string& entry) = 0;
    virtual void onRewardedVideoAdClosed(const std::string& entry) = 0;
    virtual void onRewardedVideoAdPlayClicked(const std::string& entry) = 0;
    virtual void onReward(const std::string& entry) = 0;
};

/// Payout orders.
class TalvexPMaxListener {
public:
    virtual ~TalvexPMaxListener() = default;
    virtual void onCreateStatus(const PMaxCreateStatus& status) = 0;
    virtual void onPMaxPush(const PMaxHistoryItem& order) = 0;
    virtual void onPMaxHistory(const std::vector<PMaxHistoryItem>& orders) = 0;
};

class TalvexRevenueListener {
public:
    virtual ~TalvexRevenueListener() = default;
    virtual void onAdRevenue(const TalvexAd& ad) = 0;
};

/// The player's lifetime value, as JSON text.
class TalvexLtvListener {
public:
    virtual ~TalvexLtvListener() = default;
    virtual void onLtv(const std::string& ltvJsonData) = 0;
};

}  // namespace TalvexNS
