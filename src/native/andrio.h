#pragma once

#include <string>

#include "core/codec/json.h"
#include "engine/scene/component.h"

/// The game's facade of the phone: analytics, the native records, small services, and the way to ask for an
/// advertisement.
class Andrio {
public:
    using Target = engine::Ref<engine::Component>;

    /// A callback and the component that it is for. It is skipped when either is missing or the component is gone, so
    /// it may capture that component's `this`.
    struct PendingCallback {
        engine::Action cb;
        Target target;

        void operator()() const {
            if (cb && target) cb();
        }
    };

    /// Sends one analytics event. In the SDK-driven variant the four reward-page names go to the event centre too.
    static void UmengOnEvemt(const std::string& name, const std::string& value);

    /// The device record and the settings record; null without the Java side.
    static Json getSysInfo();
    static Json getVerInfo();

    static void copy(const std::string& text);
    static void paste();
    static void sendEmail(const std::string& to, const std::string& title, const std::string& content);
    static void ratingApp();
    static void launchAppDetail(const std::string& url);
    static void openShare(const std::string& title, const std::string& url);
    static void exit();
    /// Vibrates unless the player has switched vibration off.
    static void setVibrator(float time, int interval);

    static void onStart();
    static void onStop();
    static void onKeyUpBack() {}
    static void openBanner();
    static void closeBanner();

    // Rewarded videos

    /// Every request ends in exactly one of its two callbacks, possibly before this call returns. It fails when there
    /// is no video, when the player closes it early, and when a later request takes its place.
    ///
    ///     Andrio::openRewardVedioAd("GameoverPanel", [this] { revive(); }, [this] { resumeCountdown(); }, this);
    static void openRewardVedioAd(const std::string& source, engine::Action success, engine::Action failure,
                                  const Target& target);
    static void openRewardVedioAd(const std::string& source, engine::Action success, const Target& target);
    static void innerOpenRewardVedioAd(const std::string& source, engine::Action success, const Target& target);

    // Interstitials. A callback runs once: when the advertisement starts, or at once when none is shown.

    /// Adds the placement's weight to the count that makes an interstitial due.
    static void AddInterValue(const std::string& placement);
    /// The weight at which an interstitial is due.
    static int maxInters();
    static bool isInterShow();
    static void tryOpenCommonInterAd(const std::string& placement, engine::Action callback = {},
                                     const Target& target = {});
    /// True when the interstitial counts as shown.
    static bool openInterstitialAd(const std::string& placement, engine::Action callback = {},
                                   const Target& target = {});

    /// The start-up interstitial is for seasoned players who have watched no video for a long time.
    static bool NeedOpenLoginInterAd(const std::string& source);
    static void tryOpenLoginInterAd(const std::string& source, engine::Action callback = {}, const Target& target = {});

    /// The callbacks of the video and of the interstitial that were asked for last.
    static inline PendingCallback VedioSuc, VedioFail, InterSuc;
};
