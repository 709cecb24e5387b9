/*
 * Implements the parts of the SDK interface that the concrete classes share: starting message
 * receipt, reporting versions and storing listeners. Most listeners are assigned to static members
 * of `TalvexCallbackManager` rather than kept in the SDK object, so a new one replaces the one
 * before, whichever object it was set through.
 */
#include "native/sdk/talvex_base.h"

#include "engine/version.h"
#include "native/sdk/message_receiver.h"

namespace TalvexNS {

void TalvexBase::initCallbackManager() {
    engine::log::info("InitCallbackManager");
    engine::log::info(std::string("PluginSDK-version-") + PLUGIN_SDK_VERSION);
    TalvexCallbackBase::initCallback();
}

void TalvexBase::logVersion() {
    // Both events have the same name and are told apart by their "name" entry. `logEventNormal` is
    // virtual, so the concrete SDK decides where they go.
    logEventNormal("quindle_lib_ver", {{"name", "plugin"}, {"value", PLUGIN_SDK_VERSION}}, false);
    logEventNormal("quindle_lib_ver", {{"name", "engine"}, {"value", engine::version}}, false);
}

void TalvexBase::setTalvexRevenueListener(std::shared_ptr<TalvexRevenueListener> listener) {
    TalvexCallbackManager::TalvexRevenueListener = std::move(listener);
}

void TalvexBase::setTalvexLtvListener(std::shared_ptr<TalvexLtvListener> listener) {
    // Unlike the other listeners, this one is handed to the manager's instance.
    TalvexCallbackManager::getInstance().setTalvexLtvListener(std::move(listener));
}

void TalvexBase::setPMaxListener(std::shared_ptr<TalvexPMaxListener> listener) {
    TalvexCallbackManager::TalvexPMaxListener = std::move(listener);
}

void TalvexBase::setBannerAdListener(std::shared_ptr<TalvexBannerAdListener> listener) {
    TalvexCallbackManager::TalvexBannerAdListener = std::move(listener);
}

void TalvexBase::setInterstitialAdListener(std::shared_ptr<TalvexInterstitialAdListener> listener) {
    TalvexCallbackManager::TalvexInterstitialAdListener = std::move(listener);
}

void TalvexBase::setRewardedVideoAdListener(std::shared_ptr<TalvexRewardedVideoAdListener> listener) {
    TalvexCallbackManager::TalvexRewardedVideoAdListener = std::move(listener);
}

}  // namespace TalvexNS
