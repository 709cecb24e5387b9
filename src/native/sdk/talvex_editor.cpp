/*
 * Plays the SDK's part without a Java side by calling the stored listeners itself. The
 * advertisement methods run through a whole sequence of events before they return, whereas the
 * client listener is served by routines that wait first. Those routines run on the callback
 * receiver, so `init` makes sure that one exists before starting them.
 */
#include "native/sdk/talvex_editor.h"

#include "engine/scene/object.h"

namespace TalvexNS {
namespace {

using Dispatcher = TalvexCallbackManager;

// Banner calls carry no entry name, unlike the other advertisements, so the listener is given this
// one.
const std::string bannerEntry = "editor";

// The listener is fetched after the wait, not before, so one that is set or replaced during the
// delay still gets the report, and with none nothing happens.
engine::Routine reportLater(double seconds, void (*report)(TalvexClientListener&)) {
    co_await engine::seconds(seconds);
    if (const auto listener = Dispatcher::TalvexClientListener) report(*listener);
}

}  // namespace

void TalvexEditor::init(InitSuccessAction success, InitFailedAction) {
    // Success is reported before the receiver exists, and the failure callback is never used. A
    // client listener set inside this callback is in time for both reports.
    if (success) success({});
    if (!TalvexCallbackBase::instance) initCallbackManager();
    // `startRoutine` needs the instance, so this must follow the check above.
    TalvexCallbackBase::instance->startRoutine(reportLater(1.5, [](TalvexClientListener& listener) {
        listener.onStuffTurnChanged(false);
        listener.onInviteCode("test_inviteCode");
    }));
    TalvexCallbackBase::instance->startRoutine(
        reportLater(8, [](TalvexClientListener& listener) { listener.onStuffTurnChanged(true); }));
    logVersion();
}

void TalvexEditor::setClientListener(std::shared_ptr<TalvexClientListener> listener) {
    Dispatcher::TalvexClientListener = std::move(listener);
}

void TalvexEditor::showBannerAd(BannerADPosition) {
    log("ShowBannerAd");
    // The local copy of the shared pointer keeps the listener alive even if a callback replaces it
    // midway.
    if (const auto listener = Dispatcher::TalvexBannerAdListener) {
        listener->onBannerShow(bannerEntry);
        listener->onBannerClicked(bannerEntry);
    }
}

void TalvexEditor::dismissBannerAd() {
    log("ShowBannerAd");
    if (const auto listener = Dispatcher::TalvexBannerAdListener) listener->onBannerClose(bannerEntry);
}

void TalvexEditor::showInterstitialAd(Text gameEntry) {
    log("ShowInterstitialAd");
    if (const auto listener = Dispatcher::TalvexInterstitialAdListener) {
        listener->onInterstitialAdShow(gameEntry);
        listener->onInterstitialAdClicked(gameEntry);
        listener->onInterstitialAdClose(gameEntry);
    }
}

void TalvexEditor::showRewardedVideoAd(Text gameEntry) {
    log("ShowRewardVideoAd");
    if (const auto listener = Dispatcher::TalvexRewardedVideoAdListener) {
        listener->onRewardedVideoAdPlayStart(gameEntry);
        listener->onRewardedVideoAdPlayClicked(gameEntry);
        // The reward comes before the close, so a listener that settles the result on closing
        // already knows of it.
        listener->onReward(gameEntry);
        listener->onRewardedVideoAdClosed(gameEntry);
    }
}

TalvexCallbackEditor& TalvexCallbackEditor::getCallbackComponent() {
    return engine::Object::create(TalvexApiAndroid2Game::CLASS_NAME)->add<TalvexCallbackEditor>();
}

}  // namespace TalvexNS
