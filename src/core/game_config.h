/*
 * Gives each tuning value a typed reader over the one shared table `onlineConfig`. A reader passes
 * its key to `whole`, `flag`, `decimal` or `list`, which look it up and convert it, so nothing is
 * cached and a merge takes effect at the next call. A value that must stay the same through a
 * longer step should therefore be read once and kept. The skin conditions go one step further and
 * pick their number from a list by position.
 */
#pragma once

#include <string_view>
#include <vector>

#include "core/codec/json.h"

/// The tuning that the server may change without a new build. Every read converts afresh, and raises when the server
/// sent a value of the wrong kind.
class GameConfig {
public:
    /// The built-in values, until the server's are merged in.
    static Json onlineConfig;

    /// Lays the "onlineConfig" of the server's settings block over the values. Anything but a record changes nothing.
    static void merge(const Json& fromServer);

    // The text is the key in the table and on the server, so a reader may be renamed freely but
    // its key may not.
    static int coinIndex() { return whole("coinIndex"); }
    static int themeIndex() { return whole("themeIndex"); }
    static int freeAwardWeight() { return whole("freeAwardWeight"); }
    static int freeCardCount() { return whole("freeCardCount"); }
    static int interMaxFree() { return whole("inter_max_free"); }
    static int interMaxReward() { return whole("inter_max_reward"); }
    static int basicInterValue() { return whole("basicInterValue"); }
    static int boxInterValue() { return whole("boxInterValue"); }
    static int boxEnterInterValue() { return whole("boxEnterInterValue"); }
    static int giveUp1InterValue() { return whole("giveup1InterValue"); }
    static int giveUp2InterValue() { return whole("giveup2InterValue"); }
    static int Loading_interval() { return whole("Loading_interval"); }
    // Reads the same key as `Loading_interval`, so the two give the same number.
    static int loadingInterval() { return whole("Loading_interval"); }
    static int interOldUserInterval() { return whole("inter_old_user_interval"); }
    static int loadingPercentTime() { return whole("Loading_percent_time"); }
    static bool interPlayBasic() { return flag("interPlayBasic"); }
    static bool interPlayBox() { return flag("interPlayBox"); }
    static bool interPlayContinue() { return flag("interPlayContinue"); }
    static bool interPlayRestart() { return flag("interPlayRestart"); }
    static bool noThanks() { return flag("noThanks"); }
    static bool progressShow() { return flag("progress_show"); }
    static bool minreward() { return flag("minreward"); }
    static bool interloading() { return flag("interloading"); }
    static bool no_thanks_reward() { return flag("no_thanks_reward"); }
    static bool mini_no_thanks() { return flag("mini_no_thanks"); }
    static bool coin_effect() { return flag("coin_effect"); }
    static int interNewUser() { return whole("inter_new_user"); }
    static int noAd_Reward() { return whole("NoAd_Reward"); }
    static int level_number() { return whole("level_number"); }
    static int hint_coin_number() { return whole("hint_coin_number"); }
    static int hint_diamond_number() { return whole("hint_diamond_number"); }
    static int box_free_number() { return whole("box_free_number"); }
    // The key is "output1", unlike the reader's name; the list under "output2" is read by
    // `diamond_multiple_mid`.
    static int diamond_multiple_number() { return whole("output1"); }
    static int acquired_number() { return whole("acquired_number"); }
    static int power_lose_number() { return whole("power_lose_number"); }
    // Read as a decimal although the built-in value is the whole number 4, so the server may send
    // a fraction such as 4.5.
    static float god_lose_number() { return decimal("god_lose_number"); }
    static int ball_speedValue() { return whole("ball_speedValue"); }
    // Two decimals are all that survive: the built-in 0.1 is kept, while 0.123 from the server
    // would read as 0.12.
    static float ball_ShootspeedValue() { return decimal("ball_ShootspeedValue"); }
    static float cube_dropspeedValue() { return decimal("cube_dropspeedValue"); }
    static float success_slider_speed() { return decimal("success_slider_speed"); }
    static int fly_number() { return whole("fly_number"); }

    /// The stage-success panel's multipliers, largest first.
    static std::vector<int> diamond_multiple_mid() { return list("output2"); }

    /// What unlocks each skin.
    static std::vector<int> shopList() { return list("shop"); }
    // The position in "shop" is the meaning here, so the order of that list must not change. The
    // built-in list gives 3 for this one, 500 for the next and 100000 for the last. Each of these
    // readers converts the whole list again, and `at` raises std::out_of_range when the server's
    // list is too short.
    static int low_level_number() { return shopList().at(0); }
    static int high_point_number() { return shopList().at(1); }
    static int low_ad_number() { return shopList().at(2); }
    static int high_level_number() { return shopList().at(3); }
    static int high_ad_number() { return shopList().at(4); }
    static int high_coin_number() { return shopList().at(5); }
    static int high_diamod_number() { return shopList().at(6); }

private:
    // Every reader above goes through one of these four, and which one it uses fixes the type that
    // the server's value must convert to.
    static int whole(std::string_view key);
    static bool flag(std::string_view key);
    /// Rounded to two decimals.
    static float decimal(std::string_view key);
    // Returns a fresh copy, so changing the result does not touch the table.
    static std::vector<int> list(std::string_view key);
};
