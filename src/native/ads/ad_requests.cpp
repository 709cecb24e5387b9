// Andrio's advertisement entry points: when an advertisement is asked for, and who waits for it.
#include <algorithm>
#include <optional>
#include <utility>

#include "core/basic.h"
#include "core/event_id.h"
#include "core/game_config.h"
#include "core/global.h"
#include "core/numbers.h"
#include "core/utils_log.h"
#include "data/other_data.h"
#include "native/ads/ad_counts.h"
#include "native/ads/ad_ctr.h"
#include "native/ads/ad_data.h"
#include "native/andrio.h"
#include "shell/sound.h"

namespace {

// An unknown placement gives no value rather than 0, so AddInterValue can return before it touches
// the record.
std::optional<int> weightOf(const std::string& placement) {
    if (placement == "basic") return GameConfig::basicInterValue();
    if (placement == "box") return GameConfig::boxInterValue();
    if (placement == "boxenter") return GameConfig::boxEnterInterValue();
    if (placement == "giveup1") return GameConfig::giveUp1InterValue();
    if (placement == "giveup2") return GameConfig::giveUp2InterValue();
    return std::nullopt;
}

void logFigure(const std::string& label, auto figure) { UtilsLog::log(label + numbers::plain(figure)); }

void reportLoginInterstitial(const char* display) {
    Andrio::UmengOnEvemt(EventID::Ad_Inter_Login, codec::dumpJson({{"display", display}}));
}

}  // namespace

void Andrio::openRewardVedioAd(const std::string& source, engine::Action success, engine::Action failure,
                               const Target& target) {
    // The request that gives way hears of it last, so that whatever it does then finds this one in place.
    const PendingCallback replaced = std::exchange(VedioFail, {std::move(failure), target});
    // The failure callback must already be in place here, because a build without videos fails the
    // request, and uses that callback up, before this call returns.
    innerOpenRewardVedioAd(source, std::move(success), target);
    replaced();
}

void Andrio::openRewardVedioAd(const std::string& source, engine::Action success, const Target& target) {
    openRewardVedioAd(source, std::move(success), {}, target);
}

void Andrio::innerOpenRewardVedioAd(const std::string& source, engine::Action success, const Target& target) {
    ad_counts::add("totalAdClick", 1);
    ad_counts::add("todayAdClick", 1);
    AdData::JUEvent(AdData::JU.at("AD_Btn_Click"), AdData::Video_Type.at("Video"), source);
    // Stored before the SDK is asked, since the request can end inside openVedioAd. A success
    // callback still waiting from an earlier request is dropped without being run.
    VedioSuc = {std::move(success), target};
    AdCtr::openVedioAd();
    // With this switch on, openVedioAd returns without asking the SDK, so its two messages are
    // played here. VideoShow has to come first: it records whether the report was kept, and
    // VideoSuc decides on the reward by that.
    if (Basic::tmpDebug) {
        AdCtr::VideoShow();
        AdCtr::VideoSuc();
    }
}

// Adds the placement's weight to the sum that isInterShow compares with its limit. For "giveup2"
// the log shows the old sum, the weight and the new sum: 40 and a weight of 15 give 40, 15, 55.
void Andrio::AddInterValue(const std::string& placement) {
    UtilsLog::log("增加插屏累计权重::" + placement);
    const std::optional<int> weight = weightOf(placement);
    if (!weight) return;
    const int before = ad_counts::get(ad_counts::interWeight);
    ad_counts::add(ad_counts::interWeight, *weight);
    if (placement == "giveup2") {
        logFigure("interShowValues:", before);
        logFigure("interShowValue:", *weight);
        logFigure("interShowValue:", ad_counts::get(ad_counts::interWeight));
    }
}

// This is the weight at which an interstitial falls due, not a number of interstitials.
int Andrio::maxInters() { return Global::showAward() ? GameConfig::interMaxReward() : GameConfig::interMaxFree(); }

// Reaching the limit is enough: a weight of 100 is due at a limit of 100. Nothing is reset here;
// the weight returns to 0 when an advertisement begins to show, so after a failed attempt the next
// call tries again.
bool Andrio::isInterShow() {
    const int weight = ad_counts::get(ad_counts::interWeight);
    logFigure("interShowValue:", weight);
    // Only the build with the SDK has interstitials; elsewhere the weight would only grow, and hold the panels up.
    return Basic::isKobu && weight >= maxInters() && OtherData::gameCurrentLevel() >= GameConfig::interNewUser();
}

// The callback continues the game, so it runs at once when nothing is due, and otherwise when the
// interstitial ends or fails.
void Andrio::tryOpenCommonInterAd(const std::string& placement, engine::Action callback, const Target& target) {
    UtilsLog::log("tryOpenCommonInterAd::" + placement);
    if (!isInterShow()) return PendingCallback{std::move(callback), target}();
    AdCtr::reportInterstitial(EventID::AD_INTER_ASK, placement);
    openInterstitialAd(placement, std::move(callback), target);
}

bool Andrio::openInterstitialAd(const std::string& placement, engine::Action callback, const Target& target) {
    // Only the SDK's answer unmutes the music, so it is left alone where the SDK will not be asked.
    if (AdCtr::asksSdk()) BGMContrl::pauseMusic();
    UtilsLog::log("andrio::openInterstitialAd");
    if (Basic::tmpDebug) {
        PendingCallback{std::move(callback), target}();
        return false;
    }
    // Must precede openInterAd, which runs and clears this callback before returning when no
    // advertisement is ready or the SDK is not asked.
    InterSuc = {std::move(callback), target};
    return AdCtr::openInterAd(placement);
}

// Decides by level and by the time since the last rewarded video, without looking at the collected
// weight. With a last video at 1000 and an interval of 300, it is due from 1300 on.
bool Andrio::NeedOpenLoginInterAd(const std::string& /*source*/) {
    // A level below 1 counts as 1.
    const int level = std::max(OtherData::gameCurrentLevel(), 1);
    const double lastVideo = OtherData::GetLastShowReward(), now = OtherData::localSeconds();
    logFigure("登录插屏：当前等级：", level);
    logFigure("登录插屏：需要等级：", GameConfig::Loading_interval());
    logFigure("登录插屏：上次激励时间：", lastVideo);
    logFigure("登录插屏：当前时间：", now);
    logFigure("登录插屏：需要间隔时间：", GameConfig::interOldUserInterval());

    const bool isDue = Basic::isKobu && level >= GameConfig::Loading_interval() &&
                       now - lastVideo >= GameConfig::interOldUserInterval();
    UtilsLog::log(isDue ? "登录插屏：需要播放" : "登录插屏：不需要播放");
    return isDue;
}

void Andrio::tryOpenLoginInterAd(const std::string& source, engine::Action callback, const Target& target) {
    if (!NeedOpenLoginInterAd(source)) {
        reportLoginInterstitial("noneed");
        return PendingCallback{std::move(callback), target}();
    }
    UtilsLog::log("tryOpenLoginInterAd::尝试播放");
    AdCtr::reportInterstitial(EventID::AD_INTER_ASK, source);
    // The attempt is made before its outcome is reported, so after a "fail" the callback has
    // already run. The developer's switch also ends in "fail", because openInterstitialAd returns
    // false there.
    reportLoginInterstitial(openInterstitialAd(source, std::move(callback), target) ? "succ" : "fail");
}
