#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/codec/json.h"
#include "core/record.h"

/// The account: what the login tells about the player, the rating and contact settings, and the country table that
/// sets locale, currency and payout methods. Only `Info` is part of the saved document.
class OtherData : public BFormat {
public:
    OtherData();

    /// The rating and sign-in state. Every built-in key is always there, with a value of its kind.
    static Json Info;

    // Rewritten by every login.
    static inline std::string userid, invite_code, ip_country;
    static inline bool isShield = false;  ///< Keeps the player out of the reward mode where no SDK decides that.
    static inline bool isShowInvite = false, is_invited = false;
    static inline bool gm_user = false;  ///< Developer rights, which only a server can grant.
    static inline int login_days = 0, cons_active_days = 0;
    static inline int reg_time = 0;  ///< Unix seconds.
    static inline int user_ver = 1;
    static inline std::int64_t login_time = 0;

    // Replaced by the server's settings.
    static std::map<std::string, std::string> contract;  ///< "txt", "url" and "privacyurl"; a server may omit any.
    static std::vector<int> Rating_Config;               ///< Video counts at which a rating is offered; never empty.
    static Json BottleGift, SIGN_CONFIG;
    static inline std::string small_link;
    static inline std::string gameCreditBig;  ///< Coins for a reward tile, as JSON text; empty until a server says.

    // Set by the country table.
    static inline Json GMSwitch;  ///< From country code to row; null until a login brings it.
    static inline std::string country = "US", systemCountry = "US", giftCurrency = "USD";
    static inline std::vector<int> giftType{7, 0};  ///< Payout methods: of the reward cards, and of all other cards.
    static inline int giftDig = 2;
    static inline float giftRate = 1;

    static inline bool isShowBound = false;
    static inline int invite_count = 0;
    static inline float invite_credit = 0;
    static inline double lastShowReward = -1;  ///< Below 0 until it is loaded.
    static inline int continueFailed = 0;      ///< 1 once a level was given up since the last bonus boxes.
    static const std::map<std::string, std::string> giftPhonePre;

    /// Puts `Info` back to its built-in values, in memory only.
    static void reset();

    Json getInfo() override;
    void toInfo(const Json& data) override;
    void clearYesterdayData() override;
    /// A member of the wrong kind is logged and left out.
    void setGameSetting(const Json& game_settings) override;

    /// Keeps the id in memory and on the device. An empty one leaves the stored id as it is.
    static void updateUid(const std::string& uid);
    static std::string getUid();
    static bool is24HoursNew();
    /// The number of completed levels.
    static int gameCurrentLevel();

    /// Seconds since 1970 on the local wall clock.
    static double localSeconds();
    /// When a rewarded video was last asked for, on that clock; 0 for never.
    static double GetLastShowReward();
    static void UpdateLastShowReward();

    /// Keeps the country table, unless `data` is none, and applies the country that the login reported.
    static void updateGMSwitch(const Json& data, const std::string& countryValue);
    static void updateCountry(const std::string& countryPar);
    /// Applies the country's row and posts GM_SWITCH. Without a complete row nothing changes.
    static void switchCountry(const std::string& countryPar);
    static void updateCurrency(const std::string& currency);
    /// Takes the row's "types" unless one of them lies outside the payout table.
    static void updateGiftType(const Json& row);
    static void updateGiftDig(int dig);
    static void updateGiftRate(float rate);

    /// The name of the payout method at `cardIndex` of `types` (by default `giftType`). Where that holds none,
    /// `cardIndex` is the method itself.
    static std::string getGIftName(int cardIndex, const std::optional<std::vector<int>>& types = {});
    static std::string getGIftNameByCard(std::string_view cardType);
    static int getGiftTypeByCard(std::string_view cardType);
    static std::string giftString(int index);
    static std::string getRealGIftName(int index);

    static Json& getSingIn();
    static Json GetTodayAward();
    static void SignInToday();

    static void updateIpCounry(const std::string& countryValue) { ip_country = countryValue; }
    static void updateShield(bool value) { isShield = value; }
    static void updateShowInvite(bool value) { isShowInvite = value; }
    static void updateInviteCount(int count, float credit);
    static void updateLoginDay(int days) { login_days = days; }
    static void updateConsActiveDay(int days) { cons_active_days = days; }
    static void updateInviteCode(const std::string& code) { invite_code = code; }
    static void updateInvite(bool value) { is_invited = value; }
    static void updateRegTime(int seconds) { reg_time = seconds; }
    static void updateGMUser(bool value) { gm_user = value; }
    static void updateUserVer(int version) { user_ver = version; }
    static void updateLoginTime(std::int64_t time) { login_time = time; }

private:
    /// Code and display name of each payout method.
    static const std::array<std::string_view, 28> gifts, gift_names;
};
