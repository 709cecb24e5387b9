#pragma once

#include <map>
#include <string>

#include "core/codec/json.h"
#include "core/record.h"

/// The names of the advertisement and analytics events, and the senders of a few of them. It has the shape of a
/// persistent record, but none is made, so nothing here is saved.
class AdData : public BFormat {
public:
    using Names = std::map<std::string, std::string>;

    static const Names Video_Type, Credit_From;
    static Json ADConfig, IDConfig, Info;
    static const Names Umeng;
    /// Rewarded videos that earned their reward.
    static inline int video_cnt = 0;
    static const Names JU;

    AdData() : BFormat("AdData") {}

    Json getInfo() override;
    void toInfo(const Json& info) override;
    void clearYesterdayData() override;
    void setGameSetting(const Json& settings) override;

    static void updateVideoCnt(int count) { video_cnt = count; }
    static int getAllVideoCount() { return video_cnt; }

    /// Tells that a video button was shown or pressed, and where.
    static void JUEvent(const std::string& eventName, const std::string& adKind, const std::string& source);
    static void AD_Loadingfail();

    static void Bonus_Page_show(const std::string& /*entry*/) {}
    static void Bonus_Credit_show(const std::string& source);
    static void Bonus_Credit_click(const std::string& source, const std::string& entry, const std::string& buttonType);
    static void Bonus_Card_show(const std::string& source, const std::string& cardType, const std::string& pageType);
    static void Bonus_Card_click(const std::string& source, const std::string& cardType, const std::string& pageType,
                                 const std::string& buttonType);
};
