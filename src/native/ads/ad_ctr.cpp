#include "native/ads/ad_ctr.h"

#include <utility>

#include "core/basic.h"
#include "core/event_id.h"
#include "core/global.h"
#include "core/local_save.h"
#include "core/utils.h"
#include "core/utils_log.h"
#include "data/local_data.h"
#include "data/other_data.h"
#include "engine/platform/log.h"
#include "locale/word.h"
#include "native/ads/ad_counts.h"
#include "native/ads/ad_data.h"
#include "native/andrio.h"
#include "native/sdk/vantorra_talvex.h"
#include "net/socket_send.h"
#include "shell/sound.h"

namespace {

constexpr int retryMillis = 5000;

/// One of the counts of video requests that are kept on the device. A damaged one starts again from 0.
class StoredCount {
public:
    explicit StoredCount(const char* key) : key_(key) {
        engine::guarded([&] { value_ = LocalSave::get().getIntItem(key_); });
    }

    void raise() {
        value_ = ad_counts::sum(value_, 1);
        LocalSave::get().setItem(key_, std::to_string(value_));
    }
    std::string percentOf(const StoredCount& all) const {
        return std::to_string(all.value_ == 0 ? 0 : std::int64_t(value_) * 100 / all.value_);
    }

private:
    const char* key_;
    int value_ = 0;
};

/// The counts as one request read them.
struct VideoCounts {
    StoredCount asked{"total_ask"}, failed{"total_fail"}, isFailed{"total_isfail"};

    void report(std::initializer_list<const char*> events) const {
        const Json shares = {{"ctotal_fail", failed.percentOf(asked)}, {"ctotal_isfail", isFailed.percentOf(asked)}};
        for (const char* event : events) Andrio::UmengOnEvemt(event, codec::dumpJson(shares));
    }
};

/// Whether it is being shown. An error of the SDK counts as having no advertisement, so that nobody is left waiting.
bool showIfReady(bool (*isReady)(), const engine::Action& show) {
    bool isShown = false;
    engine::guarded([&] {
        if (!isReady()) return;
        show();
        isShown = true;
    });
    return isShown;
}

bool playVideo(const VideoCounts& counts) {
    if (!showIfReady(VantorraTalvex::HasRewardedVideoAd, VantorraTalvex::showRewardedVideoAd)) return false;
    UtilsLog::log("开始播放激励视频");
    counts.report({EventID::AD_Reward_ask, EventID::AD_Reward_succ});
    OtherData::UpdateLastShowReward();
    return true;
}

void retryVideo(VideoCounts counts) {
    if (playVideo(counts)) return;
    counts.failed.raise();
    counts.isFailed.raise();
    counts.report({EventID::AD_Reward_ask, EventID::AD_Reward_fail, EventID::AD_Reward_isfail});
    UtilsLog::log("激励视频还是未缓存好,返回失败");
    AdCtr::VideoFail();
}

void showBusyOverlay() { Global::showLoading(Word::Common["ADLoading"]); }

void returnToGame() {
    Global::closeLoading();
    AdCtr::resumeBGMWhenFinish();
}

/// The report of the video that is playing could not be kept, so the server will never count it.
bool isReportLost = false;

/// Both callbacks are forgotten before one runs, so it runs only once and is free to ask for another video.
void endVideo(bool isRewarded) {
    isReportLost = false;
    const auto success = std::exchange(Andrio::VedioSuc, {}), failure = std::exchange(Andrio::VedioFail, {});
    isRewarded ? success() : failure();
}

void endInterstitial() { std::exchange(Andrio::InterSuc, {})(); }

/// This build has no videos. The request fails at once, and quietly: nothing failed to load.
void refuseVideo() {
    UtilsLog::log("This build has no videos");
    returnToGame();
    endVideo(false);
}

}  // namespace

bool AdCtr::asksSdk() { return Basic::isKobu && !Basic::tmpDebug; }

void AdCtr::reportInterstitial(const std::string& event, const std::string& placement) {
    Andrio::UmengOnEvemt(event, codec::dumpJson({{"from", placement}}));
}

void AdCtr::openVedioAd() {
    bReward = true;
    if (Basic::tmpDebug) return;
    if (!Basic::isKobu) return refuseVideo();

    showBusyOverlay();
    VideoCounts counts;
    counts.asked.raise();
    if (playVideo(counts)) return;
    UtilsLog::log("激励视频未缓存好,延迟5秒再看缓存好没有");
    showBusyOverlay();
    Utils::delayRun(retryMillis, "AdCtr", [counts] { retryVideo(counts); });
}

bool AdCtr::openInterAd(const std::string& placement) {
    UtilsLog::log("openInterAd");
    bReward = false;
    if (!asksSdk()) {
        endInterstitial();
        return true;
    }
    const bool isShown = showIfReady(VantorraTalvex::HasInterstitialAd, [&] {
        reportInterstitial(EventID::AD_INTER_SUCC, placement);
        VantorraTalvex::ShowInterstitialAd();
    });
    if (isShown) {
        UtilsLog::log("开始播放插页广告");
    } else {
        reportInterstitial(EventID::AD_INTER_FAIL, placement);
        UtilsLog::log("插页广告还是未缓存好,返回失败");
        IntersFail();
    }
    return isShown;
}

bool AdCtr::VideoADIsReady() { return !Basic::isKobu || VantorraTalvex::HasRewardedVideoAd(); }
bool AdCtr::InterADIsReady() { return !Basic::isKobu || VantorraTalvex::HasInterstitialAd(); }

void AdCtr::VideoShow() {
    GameData::Info[ad_counts::interWeight] = 0;
    Global::closeLoading();
    BGMContrl::pauseMusic();
    isReportLost = false;
    try {
        SocketSend::C2S_ad202202_event_cuttime(1, 0);
    } catch (const std::exception& error) {
        // The write that keeps the report took nothing to disk, and nothing was sent.
        isReportLost = true;
        engine::log::exception(error);
    }
    LocalData::Instance().saveDataToServer();
}

void AdCtr::VideoSuc() {
    returnToGame();
    // Rewarded, it would be credited here and never counted by the server towards the orders.
    if (isReportLost) {
        UtilsLog::log("The video's report could not be saved, so it is not rewarded");
        if (Global::MainCtr) Global::Toast(Word::Common["VideoNotKept"]);
        return endVideo(false);
    }
    ad_counts::add("todayVideoPlayedCount", 1);
    AdData::video_cnt = ad_counts::sum(AdData::video_cnt, 1);
    endVideo(true);
}

void AdCtr::VideoClose() {
    UtilsLog::log("视频广告播放关闭");
    returnToGame();
    endVideo(false);
}

void AdCtr::VideoClick() { UtilsLog::log("视频广告播放点击"); }

void AdCtr::VideoFail() {
    UtilsLog::log("视频广告播放失败");
    returnToGame();
    if (Global::MainCtr) Global::Toast(Word::Common["ADErr"]);
    endVideo(false);
    AdData::AD_Loadingfail();
}

void AdCtr::IntersShow() {
    GameData::Info[ad_counts::interWeight] = 0;
    UtilsLog::log(bReward ? "插屏广告播放出现1" : "插屏广告播放出现2");
    if (bReward) return VideoShow();
    returnToGame();
    SocketSend::C2S_ad202103_event("interstitial", "pp,ama", 1);
    IntersSuc();
}

void AdCtr::IntersSuc() {
    UtilsLog::log(bReward ? "插屏广告播放成功1" : "插屏广告播放成功2");
    if (bReward) return VideoSuc();
    endInterstitial();
}

void AdCtr::IntersClick() {
    if (bReward) VideoClick();
}

void AdCtr::IntersFail() {
    UtilsLog::log(bReward ? "插屏广告播放失败1" : "插屏广告播放失败2");
    if (bReward) return VideoFail();
    returnToGame();
    endInterstitial();
}

void AdCtr::resumeBGMWhenFinish() {
    const Json switches = Utils::getDictionaryFrom(values::member(GameData::Info, "musicSetting"));
    if (values::member(switches, "bgm") == 1) BGMContrl::resumeMusic();
}
