#pragma once

#include <string>

/// Asks the SDK for advertisements and does what their beginning and end call for: the busy overlay, the music, the
/// reports and the callbacks that wait in Andrio.
class AdCtr {
public:
    /// The last request was for a rewarded video. The SDK may answer one with an interstitial, whose messages then
    /// count as the video's.
    static inline bool bReward = false;

    /// False in the plain variant, and while the developer's switch skips advertisements.
    static bool asksSdk();

    /// Plays a video, looking once more after five seconds when none is ready. In the plain variant it fails at once.
    static void openVedioAd();
    /// True when the interstitial counts as shown.
    static bool openInterAd(const std::string& placement);
    static void openBannerAd() {}

    static bool VideoADIsReady();
    static bool InterADIsReady();

    static void VideoShow();
    /// The reward was earned. It reaches the requester only when it comes before the close.
    static void VideoSuc();
    static void VideoClose();
    static void VideoClick();
    static void VideoFail();

    static void IntersShow();
    static void IntersSuc();
    static void IntersClick();
    static void IntersClose() {}
    static void IntersFail();

    /// Sends an analytics event about an interstitial.
    static void reportInterstitial(const std::string& event, const std::string& placement);
    /// Unmutes the music, unless the player has switched it off.
    static void resumeBGMWhenFinish();
};
