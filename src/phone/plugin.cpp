/*
 * Plays the part of the advertising plugin: it answers the game's calls and sends results back as
 * messages with one text each. An advertisement is taken from the slot of its kind, queued and
 * shown by AdPlayer, whose overlay reports back when it closes so that the next can start. Orders
 * are refused through the same kind of message, and remote settings give back the caller's own
 * default. The remaining calls are mostly just logged.
 */
#include <deque>
#include <memory>
#include <optional>

#include "core/codec/json.h"
#include "engine/platform/clock.h"
#include "phone/ad_overlay.h"
#include "phone/java_classes.h"
#include "phone/method_table.h"

namespace phone {
namespace {

using std::string;

/// How long a late advertisement takes: less than the game is willing to wait for one.
constexpr std::int64_t loadMillis = 2000;

void tellGame(string message, string argument) {
    engine::java::sendMessage("TalvexCallbackManager", std::move(message), std::move(argument));
}

/// The supply of one kind of advertisement.
class AdSlot {
public:
    explicit AdSlot(Ads supply) : supply_(supply) {}

    /// A late one starts to load when it is first asked for.
    bool isReady() {
        // A supply that is Ready or None has a fixed answer and never uses the clock.
        if (supply_ != Ads::Late) return supply_ == Ads::Ready;
        // Only the first question sets the time, so asking again does not put it off: first asked
        // at tick 5,000, the advertisement is ready from 7,000 on.
        if (!readyAt_) readyAt_ = engine::clock::ticks() + loadMillis;
        return engine::clock::ticks() >= *readyAt_;
    }

    bool take() {
        // For a late supply, a failed attempt also counts as the first question and starts the
        // loading.
        if (!isReady()) return false;
        // Uses up the advertisement; a late one begins to load again at the next question, not at
        // once.
        readyAt_.reset();
        return true;
    }

private:
    Ads supply_;
    std::optional<std::int64_t> readyAt_;
};

/// Shows advertisements one after another, and tells the game how each went.
class AdPlayer : public std::enable_shared_from_this<AdPlayer> {
public:
    // The player must be owned by a shared_ptr, since playFirst() calls shared_from_this().
    AdPlayer(Ads supply, string language) : video_(supply), interstitial_(supply), language_(std::move(language)) {}

    bool has(AdKind kind) { return slot(kind).isReady(); }

    /// False when there is none to show.
    bool show(AdKind kind, const string& entry) {
        if (!slot(kind).take()) return false;
        queue_.push_back({kind, entry});
        // A size of one means that nothing was on the screen before. Otherwise the new entry
        // waits, and finishFirst() gets to it.
        if (queue_.size() == 1) playFirst();
        return true;
    }

private:
    struct Showing {
        AdKind kind;
        string entry;
    };

    AdSlot& slot(AdKind kind) { return kind == AdKind::Video ? video_ : interstitial_; }

    void playFirst() {
        const auto& [kind, entry] = queue_.front();
        // The callback owns a share of the player, which keeps it alive for as long as an overlay
        // can still report to it.
        showAdOverlay(kind, language_, std::bind_front(&AdPlayer::finishFirst, shared_from_this()));
        tellGame(kind == AdKind::Video ? "onRewardedVideoAdPlayStart" : "onInterstitialAdShow", entry);
    }

    void finishFirst(bool ranToItsEnd) {
        // A copy, unlike the reference in playFirst(), because pop_front() destroys the entry
        // while its values are still needed.
        const auto [kind, entry] = queue_.front();
        queue_.pop_front();
        // The reward is told before the closing, and only for a video that ran to its end. A video
        // closed early sends just the closing message, and an interstitial never earns a reward.
        if (kind == AdKind::Video && ranToItsEnd) tellGame("onReward", entry);
        tellGame(kind == AdKind::Video ? "onRewardedVideoAdClosed" : "onInterstitialAdClose", entry);
        if (!queue_.empty()) playFirst();
    }

    AdSlot video_, interstitial_;
    string language_;
    std::deque<Showing> queue_;  ///< The first is on the screen.
};

void addAdvertisements(MethodTable& methods, const std::shared_ptr<AdPlayer>& ads) {
    methods.add<string>("hasRewardedVideoAd", [ads](const string&) { return ads->has(AdKind::Video); });
    // Asking is enough to preload: it starts the wait of a late supply, and the answer is dropped.
    methods.add<string>("preLoadRewardedAd", [ads](const string&) { ads->has(AdKind::Video); });
    methods.add<string>("showRewardedVideoAd", [ads](const string& entry) {
        // With nothing to show, the game still hears that the video closed, without a reward.
        // showRewardedAdImmediate reports the same case by returning false and sends no message.
        if (!ads->show(AdKind::Video, entry)) tellGame("onRewardedVideoAdClosed", entry);
    });
    methods.add<string>("showRewardedAdImmediate",
                        [ads](const string& entry) { return ads->show(AdKind::Video, entry); });
    methods.add<string>("hasInterstitialAd", [ads](const string&) { return ads->has(AdKind::Interstitial); });
    // Here a refusal is silent: no message is sent and nothing is returned.
    methods.add<string>("showInterstitialAd", [ads](const string& entry) { ads->show(AdKind::Interstitial, entry); });

    // There are never any banners or icons to show.
    methods.addLogged<int>("showBannerAd");
    methods.addLogged("dismissBannerAd");
    methods.addLogged<string, int, int, int, int, bool>("adFlyShowIconAd");
    for (const char* name : {"okSpinShowIconAd", "flatAdsShowIconAd"})
        methods.addLogged<string, int, int, int, int>(name);
    for (const char* name : {"okSpinIsIconReady", "okSpinIsInteractiveReady"}) methods.addLogged<string>(name, false);
    for (const char* name :
         {"adFlyHideIconAd", "okSpinLoadIconAd", "okSpinHideIconAd", "okSpinOpenInteractive", "flatAdsHideIconAd"}) {
        methods.addLogged<string>(name);
    }
    methods.addLogged("showMediationDebugger");
}

void addAnalytics(MethodTable& methods) {
    methods.addLogged<string, bool>("logEvent");
    methods.addLogged<string, string, bool>("logEventStatus");
    methods.addLogged<string, string, bool>("logEventNormal");
    methods.addLogged<string>("onEvent");
    // A second "onEvent" beside the first; the number of arguments tells them apart.
    methods.addLogged<string, string>("onEvent");
    methods.addLogged<string, string>("onEventMap");
    methods.addLogged<string, string, int>("onEventValue");
    methods.addLogged<string>("rewardedAdBtnExposure");
    // It comes from the log, so it is there already.
    methods.add<string>("reportError", [](const string&) {});
}

// The create calls return nothing, so this message is the game's only answer. It carries the id
// that was asked for, which ties the refusal to its request.
void refuseOrder(int configId) {
    const Json status = {{"status", -1}, {"type", ""}, {"conf_id", configId}, {"err", "There is no payout service"}};
    tellGame("onOrderCreateStatus", codec::dumpJson(status));
}

void addCommerce(MethodTable& methods) {
    methods.addLogged("isBillingInitSuccess", false);
    for (const char* name : {"launchBillingFlow", "consumeBillingIapPurchase", "updateOrderState", "openAppInPlay"}) {
        methods.addLogged<string>(name);
    }
    // The game gets an empty JSON list, so that it has an answer with no entries in it.
    methods.add<string>("pMaxGetConfig", [](const string&) { tellGame("onPMaxConfig", "[]"); });
    methods.add<string>("orderHistory", [](const string&) { tellGame("onOrderHistory", "[]"); });
    methods.add<int, string, string>("pMaxCreate", [](int id, const string&, const string&) { refuseOrder(id); });
    methods.add<int, string>("stuffCreate", [](int id, const string&) { refuseOrder(id); });
}

void addDevice(MethodTable& methods, const Locale& locale) {
    // The locale is fixed when the class is defined; these methods repeat those texts for the rest
    // of the run.
    methods.addLogged("countryLanguageCode", locale.name());
    methods.addLogged("countryCode", locale.country);
    methods.addLogged("ipCountryCode", locale.country);
    methods.addLogged("isNetworkAvailable", true);
    methods.add("serverTimeMillis", [] { return float(engine::clock::unixMillis()); });
    methods.addLogged<int, int>("vibrateOneShot");
    methods.addLogged<string, int>("vibrateWaveform");
    methods.addLogged("vibrateCancel");
}

void addRemoteSettings(MethodTable& methods) {
    // One generic body serves the three getters, because the result takes the type of the fallback
    // passed in.
    const auto theDefault = [](const string&, const auto& fallback) { return fallback; };
    methods.add<string, bool>("getBooleanValue", theDefault);
    methods.add<string, float>("getNumberValue", theDefault);
    methods.add<string, string>("getStringValue", theDefault);
    methods.addLogged<string>("getEnableFunc", false);
}

}  // namespace

void definePlugin(const Settings& settings, const Device& device) {
    MethodTable methods("com.talvex.plugin.TalvexPlugin");
    // Success is announced before the reward mode, which travels as the text "true" or "false"
    // because a message carries text only.
    methods.add<string>("init", [rewards = settings.rewards](const string&) {
        tellGame("onPluginInitSuccess", "");
        tellGame("onStuffTurnChanged", rewards ? "true" : "false");
    });
    // The plain variant has no advertisements, whatever settings.ads says.
    const Ads supply = settings.variant == Variant::Sdk ? settings.ads : Ads::None;
    // The lambdas of the advertisement methods share this one player, so videos and interstitials
    // wait in a single queue and never overlap.
    addAdvertisements(methods, std::make_shared<AdPlayer>(supply, device.locale.language));
    addAnalytics(methods);
    addCommerce(methods);
    addDevice(methods, device.locale);
    addRemoteSettings(methods);
    // Gives the table away, so all methods have to be added before this.
    std::move(methods).define();
}

}  // namespace phone
