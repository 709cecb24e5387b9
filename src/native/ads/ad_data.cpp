/*
 * Names the analytics events, builds the JSON that goes with some of them and hands both to
 * Andrio::UmengOnEvemt. The senders for bonus cards and credits read the redeem counts from
 * RedeemAward at the moment of the event. The advertisement settings and Info are static, so the
 * record methods change state that belongs to the whole program rather than to one object.
 */
#include "native/ads/ad_data.h"

#include "core/basic.h"
#include "core/utils.h"
#include "core/values.h"
#include "data/other_data.h"
#include "data/redeem_award.h"
#include "native/andrio.h"

namespace {

// The key is looked up in Umeng, and the name sent may differ from it: "Loading" goes out as
// "ALL_loading". A key without an entry makes at() throw, so a new event needs its row there
// first.
void send(const std::string& key, const Json& value) {
    Andrio::UmengOnEvemt(AdData::Umeng.at(key), codec::dumpJson(value));
}

std::string redeemedToday() { return values::toText(values::member(RedeemAward::Info, "todayCount")); }
std::string redeemedInAll() { return values::toText(values::member(RedeemAward::Info, "totalCount")); }

// Shared by the show and click events of a card, so both carry the same fields. These say
// "Redeem.today" where the credit events say "Redeem.Today", which are different keys to whoever
// evaluates them.
Json cardEvent(const std::string& source, const std::string& cardType, const std::string& pageType) {
    return {
        {"From", source},       {"Type", cardType}, {"Redeem.today", redeemedToday()}, {"Redeem.all", redeemedInAll()},
        {"PageType", pageType},
    };
}

// Serves as both the starting value of Info and the daily reset, which keeps the two alike.
Json emptyInfo() { return {{"vedio", Json::object()}, {"inters", Json::object()}}; }

}  // namespace

// Andrio looks up "Video" here with at() for each video request, so removing that entry would make
// the request throw.
const AdData::Names AdData::Video_Type = {{"Banner", "Banner"}, {"Video", "Video"}, {"Inters", "Inters"}};

// The values are what analytics sees, and some differ from their keys, as "Box" does from
// "GiftPack". Lookups are case-sensitive: "sign" is found, "Sign" is not.
const AdData::Names AdData::Credit_From = {
    {"Box", "GiftPack"},
    {"Day", "Daily"},
    {"Game", "Game"},
    {"Lucky", "LuckyPrize"},
    {"Tools", "Tools"},
    {"sign", "SignIn"},
    {"spin", "LuckySpin"},
    {"HomeBox", "HomeBox"},
    {"NewTips", "NewTips"},
    {"BaoRedeem", "BaoRedeem"},
    {"Triple", "Triple"},
    {"Bottle", "Bottle"},
    {"Megaflare", "Megaflare"},
    {"StageClear", "StageClear"},
    {"Game_Credit", "Game_Credit"},
};

// These defaults hold until setGameSetting receives an "ad" object.
Json AdData::ADConfig = Json::parse(R"({
    "priority": [["tp"], ["tp"]], "priority_i": [["tp"], ["tp"]],
    "vedio_limit": 80, "inters_limit": 60, "inters_prob": 50, "inters_interval": 30
})");

Json AdData::IDConfig = Json::parse(R"({
    "v": {"tp": ""}, "i": {"tp": ""}, "b": {"tp": ""}, "src": {"tp": {"i": "", "k": ""}}
})");

Json AdData::Info = emptyInfo();

const AdData::Names AdData::Umeng = {
    {"Game_Btn_Click", "Game_Btn_Click"},
    {"Bonus_Card_show", "Bonus_Card_show"},
    {"Bonus_Card_click", "Bonus_Card_click"},
    {"Bonus_Page_show", "Bonus_Page_show"},
    {"Loading", "ALL_loading"},
    {"Bonus_FirstRedeem", "Bonus_FirstRedeem"},
    {"Bonus_Credit_show", "Bonus_Credit_show"},
    {"Bonus_Credit_click", "Bonus_Credit_click"},
    {"AD_Loading", "AD_Loading"},
    {"AD_Loadingfail", "AD_Loadingfail"},
};

// Callers take the event name from here and pass it to JUEvent, which sends it unchanged instead
// of looking it up in Umeng.
const AdData::Names AdData::JU = {{"AD_Btn_Show", "AD_Btn_Show"}, {"AD_Btn_Click", "AD_Btn_Click"}};

Json AdData::getInfo() { return Info; }

void AdData::toInfo(const Json& info) {
    // The merge builds a separate value, and a null result leaves Info as it was.
    if (Json merged = Utils::mergeFrom(Info, info); !merged.is_null()) Info = std::move(merged);
}

// Only the members "vedio" and "inters" are replaced by empty objects; others in Info stay.
void AdData::clearYesterdayData() { Info.update(emptyInfo()); }

// Each object replaces its predecessor whole, without merging: an "ad" of {"vedio_limit": 10}
// leaves ADConfig with no "priority". A part that is absent or not an object changes nothing, and
// the two parts are independent.
void AdData::setGameSetting(const Json& settings) {
    if (const Json& ad = values::member(settings, "ad"); ad.is_object()) ADConfig = ad;
    if (const Json& id = values::member(settings, "id"); id.is_object()) IDConfig = id;
}

void AdData::JUEvent(const std::string& eventName, const std::string& adKind, const std::string& source) {
    Andrio::UmengOnEvemt(eventName, codec::dumpJson({{"ad", adKind}, {"from", source}}));
}

// AdCtr::VideoFail calls this last, after the requester's failure callback, so the fields show the
// state which that callback left.
void AdData::AD_Loadingfail() {
    const Json device = {
        {"os", Basic::getOsType()},    {"local", Basic::local},
        {"Langcode", Basic::langCode}, {"country", Basic::country},
        {"currency", Basic::currency}, {"ppGift", OtherData::getGIftNameByCard(RedeemAward::award)},
    };
    send("AD_Loadingfail", device);
}

void AdData::Bonus_Credit_show(const std::string& source) {
    send("Bonus_Credit_show",
         {{"From", source}, {"Type", "Credit"}, {"Redeem.Today", redeemedToday()}, {"Redeem.All", redeemedInAll()}});
}

void AdData::Bonus_Credit_click(const std::string& source, const std::string& entry, const std::string& buttonType) {
    const Json event = {
        {"From", source},
        {"Entry", entry},
        {"Type", "Credit"},
        {"Redeem.Today", redeemedToday()},
        {"Redeem.All", redeemedInAll()},
        {"BtnType", buttonType},
    };
    send("Bonus_Credit_click", event);
}

void AdData::Bonus_Card_show(const std::string& source, const std::string& cardType, const std::string& pageType) {
    send("Bonus_Card_show", cardEvent(source, cardType, pageType));
}

void AdData::Bonus_Card_click(const std::string& source, const std::string& cardType, const std::string& pageType,
                              const std::string& buttonType) {
    Json event = cardEvent(source, cardType, pageType);
    event["BtnType"] = buttonType;
    send("Bonus_Card_click", event);
}
