/*
 * Sorts a login answer into one of four verdicts and copies its fields out before any account
 * record changes. `read` looks at the error first, then at a request to update, and takes the
 * player's fields only when neither is there. A standard exception on the way is logged and
 * becomes a refusal without an error text. `storeAccount` then writes the player's fields into the
 * static records of `OtherData` and `AdData`.
 */
#include "net/login_answer.h"

#include <algorithm>
#include <limits>

#include "core/event_id.h"
#include "core/numbers.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/other_data.h"
#include "native/ads/ad_data.h"

namespace {

using Verdict = LoginAnswer::Verdict;
using values::member;

Json objectOrNone(const Json& value) { return value.is_object() ? value : Json(); }

LoginAnswer readAccepted(const Json& data) {
    if (!member(data, "basic").is_object() || !data.contains("country")) {
        throw std::invalid_argument("the login answer lacks \"basic\" or \"country\"");
    }
    // Clamped below while still a double, so that the rounded count fits an int: -3 gives 0, and
    // 3000000000 gives 2147483647.
    const double videos = values::toDouble(member(data, "video_cnt"));
    return {
        .isShielded = values::toFlag(member(data, "b")),
        .showsInvite = values::toFlag(member(data["basic"], "show_invite")),
        .isInvited = values::toFlag(member(data, "invited")),
        .isDeveloper = values::toFlag(member(data, "gm_user")),
        .loginDays = values::toInt(member(data, "login_days")),
        .activeDays = values::toInt(member(data, "cons_active_days")),
        .registeredAt = values::toInt(member(data, "reg_time")),
        .videoCount = numbers::roundToInt(std::clamp<double>(videos, 0, std::numeric_limits<int>::max())),
        .userVersion = values::toInt(member(data, "user_ver")),
        .now = values::toLong(member(data, "now")),
        .uid = values::toText(member(data, "uid")),
        .inviteCode = values::toText(member(data, "invite_code")),
        .ipCountry = values::toText(member(data, "ip_country")),
        .country = values::toText(data["country"]),
        .settings = objectOrNone(member(data, "game_settings_info")),
        .preferences = objectOrNone(member(data, "preferences")),
        .countryTable = objectOrNone(member(data, "local")),
    };
}

}  // namespace

bool LoginAnswer::isOne(const Json& body) { return member(body, "type") == EventID::S2C_reg_login; }

LoginAnswer LoginAnswer::read(const Json& body) try {
    const Json& data = member(body, "data");
    const Json& error = member(body, "err");
    if (error == "RELOGIN MUST DELAY") {
        return {.verdict = Verdict::Delay, .mustDelay = values::toLong(member(data, "must_delay"))};
    }
    if (!error.is_null()) return {.verdict = Verdict::Refused, .error = values::toText(error)};
    // Has to come before `readAccepted`, which raises for an answer without "basic" and would turn
    // the update into a refusal.
    if (data.contains("update")) return {.verdict = Verdict::Update};
    return readAccepted(data);
} catch (const std::exception& fault) {
    UtilsLog::log(fault.what());
    return {.verdict = Verdict::Refused};
}

// Only for an `Accepted` answer: under another verdict the fields still hold their defaults, and
// the player's id and counts would be overwritten with empty text and zeros. The country and the
// three objects are left to the caller.
void LoginAnswer::storeAccount() const {
    OtherData::isShield = isShielded;
    OtherData::isShowInvite = showsInvite;
    OtherData::login_days = loginDays;
    OtherData::cons_active_days = activeDays;
    OtherData::invite_code = inviteCode;
    OtherData::updateIpCounry(ipCountry);
    OtherData::is_invited = isInvited;
    OtherData::reg_time = registeredAt;
    AdData::video_cnt = videoCount;
    OtherData::gm_user = isDeveloper;
    OtherData::user_ver = userVersion;
    OtherData::updateUid(uid);
    OtherData::login_time = now;
}
