/*
 * Connects the game with the SDK in both directions. Game code calls the static operations, which
 * go to TalvexSDK under the one advertisement entry, while the SDK's messages arrive at the nested
 * listeners, which pass them to AdCtr, NativeInterface or the notification center, or only log
 * them. comInit() starts this once: init() starts the SDK, hands over the listeners and then
 * registers the facade for the reward page events. Those events lead back to the static KRQ_
 * methods, which log and call TalvexSDKUtils.
 */
#include "native/sdk/vantorra_talvex.h"

#include "core/notification_center.h"
#include "core/numbers.h"
#include "core/utils_log.h"
#include "native/ads/ad_ctr.h"
#include "native/native_interface.h"
#include "native/sdk/sdk_utils.h"

using namespace TalvexNS;

class VantorraTalvex::VantorraTalvexClientListener : public TalvexClientListener {
    void onStuffTurnChanged(bool isOn) override {
        LogPrint("[Listener] onStuffTurnChanged: " + numbers::plain(isOn));
        // The flag is the event's only argument, so a handler of KRQ_OPEN hears of both on and off
        // through the same event.
        Notificationcenter::getInstance().onNotification(EventID::KRQ_OPEN, {isOn});
    }
    void onInviteCode(Text code) override {
        LogPrint("[Listener] onInviteCode: " + code);
        Notificationcenter::getInstance().onNotification(EventID::KRQ_INVITECODE, {code});
    }
    // The four billing messages are taken and dropped: none raises an event or writes a log line.
    void onBillingIapItemDetails(const std::vector<BillingItemDetails>&) override {}
    void onBillingIapUnconsumedItemUpdated(const std::vector<BillingIapUnconsumedItem>&) override {}
    void onBillingSubscribeItemDetails(const std::vector<BillingItemDetails>&) override {}
    void onBillingSubscribeUpdated(const std::vector<BillingSubscriptionItem>&) override {}
};

class VantorraTalvex::VantorraTalvexBannerAdListener : public TalvexBannerAdListener {
    void onBannerShow(Text entry) override { LogPrint("[BannerAdListener] onBannerShow: " + entry); }
    void onBannerClicked(Text entry) override { LogPrint("[BannerAdListener] onBannerClicked: " + entry); }
    void onBannerClose(Text entry) override { LogPrint("[BannerAdListener] onBannerClose: " + entry); }
};

class VantorraTalvex::VantorraTalvexInterstitialAdListener : public TalvexInterstitialAdListener {
    void onInterstitialAdShow(Text entry) override {
        AdCtr::IntersShow();
        LogPrint("[InterstitialAdListener] onInterstitialAdShow: " + entry);
    }
    void onInterstitialAdClicked(Text entry) override {
        AdCtr::IntersClick();
        LogPrint("[InterstitialAdListener] onInterstitialAdClicked: " + entry);
    }
    void onInterstitialAdClose(Text entry) override {
        // A close counts as a success too, and the success is reported first. This listener has no
        // reward message, unlike that of the rewarded video.
        AdCtr::IntersSuc();
        AdCtr::IntersClose();
        LogPrint("[InterstitialAdListener] onInterstitialAdClose: " + entry);
    }
};

class VantorraTalvex::VantorraTalvexRewardedVideoAdListener : public TalvexRewardedVideoAdListener {
    void onRewardedVideoAdPlayStart(Text entry) override {
        AdCtr::VideoShow();
        LogPrint("[RewardedVideoAdListener] onRewardedVideoAdPlayStart: " + entry);
    }
    void onRewardedVideoAdClosed(Text entry) override {
        AdCtr::VideoClose();
        LogPrint("[RewardedVideoAdListener] onRewardedVideoAdClosed: " + entry);
    }
    void onRewardedVideoAdPlayClicked(Text entry) override {
        AdCtr::VideoClick();
        LogPrint("[RewardedVideoAdListener] onRewardedVideoAdPlayClicked: " + entry);
    }
    // Success is reported from here and not from the close, so a video that is closed without a
    // reward gives VideoClose and no VideoSuc.
    void onReward(Text entry) override {
        AdCtr::VideoSuc();
        LogPrint("[RewardedVideoAdListener] onReward: " + entry);
    }
};

class VantorraTalvex::VantorraTalvexLtvListener : public TalvexLtvListener {
    void onLtv(Text ltvJsonData) override { NativeInterface::onLtv(ltvJsonData); }
};

class VantorraTalvex::VantorraTalvexRevenueListener : public TalvexRevenueListener {
    // Only the revenue goes on, not the whole record of the ad.
    void onAdRevenue(const TalvexAd& ad) override { NativeInterface::onAdRevenue(ad.revenue); }
};

// Each name serves twice in init(), as the event to listen for and as the handler to run, so a
// name changed here also changes the event that is awaited.
Handlers<VantorraTalvex> VantorraTalvex::handlers() {
    return {
        {"KRQ_PPHomePage", &KRQ_PPHomePage},
        {"KRQ_PPRewardPage", &KRQ_PPRewardPage},
        {"KRQ_PPRewardPageBtn", &KRQ_PPRewardPageBtn},
        {"KRQ_PPRewardPageSucc", &KRQ_PPRewardPageSucc},
    };
}

void VantorraTalvex::comInit() {
    // Lives until the program ends, so the pointers to it in INSTANCE and in the notification
    // center stay valid during the run.
    static VantorraTalvex facade;
    // init() sets INSTANCE, so a later comInit() does nothing. A direct call of init() has no such
    // check and registers everything again.
    if (!INSTANCE) facade.init();
}

void VantorraTalvex::init() {
    INSTANCE = this;
    LogPrint("sdk init");
    TalvexSDK& sdk = TalvexSDK::getInstance();
    // Both callbacks only log, and the rest of init() does not wait for either of them.
    sdk.init([](const InitSuccessResult&) { LogPrint("init success"); },
             [](const InitFailedResult& failure) { LogPrint("init failed msg:" + failure.message); });

    // The facade keeps no pointer to the listeners it hands over, and they hold none to it: they
    // have no state and reach everything through static functions.
    sdk.setClientListener(std::make_shared<VantorraTalvexClientListener>());
    sdk.setBannerAdListener(std::make_shared<VantorraTalvexBannerAdListener>());
    sdk.setInterstitialAdListener(std::make_shared<VantorraTalvexInterstitialAdListener>());
    sdk.setRewardedVideoAdListener(std::make_shared<VantorraTalvexRewardedVideoAdListener>());
    sdk.setTalvexLtvListener(std::make_shared<VantorraTalvexLtvListener>());
    sdk.setTalvexRevenueListener(std::make_shared<VantorraTalvexRevenueListener>());

    // Each handler is named after its event.
    for (const auto& handler : handlers())
        Notificationcenter::getInstance().addObjToList(this, handler.name, handler.name);
}

// Needs no INSTANCE, as getInstance() makes the SDK object if there is none; starting the plugin
// is still left to init().
bool VantorraTalvex::HasRewardedVideoAd() { return TalvexSDK::getInstance().hasRewardedVideoAd(GAME_ENTRY); }
void VantorraTalvex::showRewardedVideoAd() { TalvexSDK::getInstance().showRewardedVideoAd(GAME_ENTRY); }

bool VantorraTalvex::HasInterstitialAd() {
    // Asked once and held, so that the log and the caller get the same answer.
    const bool isReady = TalvexSDK::getInstance().hasInterstitialAd(GAME_ENTRY);
    LogPrint("HasInterstitialAd:" + numbers::plain(isReady));
    return isReady;
}

void VantorraTalvex::ShowInterstitialAd() { TalvexSDK::getInstance().showInterstitialAd(GAME_ENTRY); }

void VantorraTalvex::openBanner() {
    LogPrint("请求测试Banner广告");
    // The position is fixed here, and the banner calls take no entry, unlike the other
    // advertisement calls.
    TalvexSDK::getInstance().showBannerAd(BannerADPosition::bottomCenter);
}

void VantorraTalvex::closeBanner() {
    LogPrint("关闭测试Banner广告");
    TalvexSDK::getInstance().dismissBannerAd();
}

void VantorraTalvex::KRQ_PPHomePage() {
    LogPrint("PpHomePageImpression");
    TalvexSDKUtils::getInstance().stuffHomePageImpression();
}

void VantorraTalvex::KRQ_PPRewardPage() {
    LogPrint("PpRewardPageImpression");
    TalvexSDKUtils::getInstance().stuffRewardPageImpression();
}

void VantorraTalvex::KRQ_PPRewardPageBtn() {
    LogPrint("PpRewardPageRewardBtnClick");
    TalvexSDKUtils::getInstance().stuffRewardPageRewardBtnClick();
}

void VantorraTalvex::KRQ_PPRewardPageSucc() {
    LogPrint("PpRewardPageRewardSuccess");
    TalvexSDKUtils::getInstance().stuffRewardPageRewardSuccess();
}

void VantorraTalvex::KRQ_PPRewardPageImpressionFree() {
    LogPrint("PpRewardPageImpressionFree");
    TalvexSDKUtils::getInstance().stuffRewardPageImpressionFree();
}

void VantorraTalvex::KRQ_PPRewardBtnClickFree() {
    LogPrint("PpRewardPageRewardBtnClickFree");
    TalvexSDKUtils::getInstance().stuffRewardPageRewardBtnClickFree();
}

void VantorraTalvex::KRQ_PPRewardPageRewardSuccessFree() {
    LogPrint("PpRewardPageRewardSuccessFree");
    TalvexSDKUtils::getInstance().stuffRewardPageRewardSuccessFree();
}

// Static, so the listeners can log through it without a facade object.
void VantorraTalvex::LogPrint(const std::string& text) { UtilsLog::log(text); }
