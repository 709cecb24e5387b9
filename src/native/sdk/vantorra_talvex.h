#pragma once

#include <string>

#include "core/handlers.h"

/// The game's facade of the SDK. Its listeners turn the SDK's messages into events and calls of the advertisement
/// rules. The static operations work whether or not the facade was started.
class VantorraTalvex {
public:
    /// The entry of every advertisement call.
    static inline const std::string GAME_ENTRY = "game";
    /// The facade that was started; null before that, and in the plain variant.
    static inline VantorraTalvex* INSTANCE = nullptr;

    /// Starts the facade, the first time only.
    static void comInit();
    void init();

    static bool HasRewardedVideoAd();
    static void showRewardedVideoAd();
    static bool HasInterstitialAd();
    static void ShowInterstitialAd();
    static void openBanner();
    static void closeBanner();

    /// The moments of a reward page, each sent as an SDK analytics event.
    static void KRQ_PPHomePage();
    static void KRQ_PPRewardPage();
    static void KRQ_PPRewardPageBtn();
    static void KRQ_PPRewardPageSucc();
    static void KRQ_PPRewardPageImpressionFree();
    static void KRQ_PPRewardBtnClickFree();
    static void KRQ_PPRewardPageRewardSuccessFree();

    static void LogPrint(const std::string& text);
    static Handlers<VantorraTalvex> handlers();

private:
    class VantorraTalvexClientListener;
    class VantorraTalvexBannerAdListener;
    class VantorraTalvexInterstitialAdListener;
    class VantorraTalvexRewardedVideoAdListener;
    class VantorraTalvexLtvListener;
    class VantorraTalvexRevenueListener;
};
