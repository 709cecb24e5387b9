/*
 * Holds the table of tuning values and converts entries of it on request. `merge` replaces the
 * table as a whole, and because the readers look their key up on every call, the next read sees
 * the new values. Keys are plain strings that must match the table letter for letter, odd
 * spellings included.
 */
#include "core/game_config.h"

#include "core/numbers.h"
#include "core/utils.h"
#include "core/values.h"

// The outer braces become a record only because every entry is a pair that starts with a string;
// one entry of another shape would turn the whole table into an array. Lists of bare numbers
// become arrays.
Json GameConfig::onlineConfig = {
    {"friutRadius", {42.0, 50.0, 78.0, 89.0, 112.0, 143.0, 153.0, 188.0, 218.0, 218.0, 318.0}},
    {"friutRandom", {10, 20, 30, 20, 20, 10, 0, 0, 0, 0, 0}},
    {"startFriutNumbers", {4, 4, 4, 5, 6, 1, 2}},
    {"comboReward", {70, 30}},
    {"showComboTime", 0.5},
    {"coinIndex", 15},
    {"themeIndex", 1},
    {"freeAwardWeight", 100},
    {"freeCardCount", 2},
    {"ppCoinIndex", 6},
    {"inter_max_free", 40},
    {"inter_max_reward", 100},
    {"basicInterValue", 100},
    {"boxInterValue", 100},
    {"boxEnterInterValue", 100},
    {"giveup1InterValue", 100},
    {"giveup2InterValue", 40},
    {"Loading_interval", 10},
    {"inter_old_user_interval", 86400},
    {"Loading_percent_time", 3},
    {"interPlayBasic", true},
    {"interPlayBox", true},
    {"interPlayContinue", true},
    {"interPlayRestart", false},
    {"noThanks", true},
    {"progress_show", true},
    {"minreward", false},
    {"interloading", true},
    {"no_thanks_reward", true},
    {"mini_no_thanks", true},
    {"coin_effect", true},
    {"inter_new_user", 5},
    {"NoAd_Reward", 3},
    {"level_number", 3},
    {"hint_coin_number", 2000},
    {"hint_diamond_number", 2000},
    {"box_free_number", 1},
    {"output1", 5},
    {"acquired_number", 10},
    {"power_lose_number", 5},
    {"god_lose_number", 4},
    {"ball_speedValue", 90},
    {"ball_ShootspeedValue", 0.1},
    {"cube_dropspeedValue", 10},
    {"success_slider_speed", 520},
    {"fly_number", 50},
    {"output2", {20, 15, 10}},
    {"shop", {3, 500, 3, 10, 20, 1000000, 100000}},
};

void GameConfig::merge(const Json& fromServer) {
    Json record;
    try {
        record = Utils::getDictionaryFromObj(fromServer);
    } catch (const std::exception&) {
        // Left as none, which the merge logs.
    }
    // The merged table is built aside and moved in only when it is not null, so a failed merge
    // leaves the current values in force.
    if (Json merged = Utils::mergeFrom(onlineConfig, record); !merged.is_null()) onlineConfig = std::move(merged);
}

int GameConfig::whole(std::string_view key) { return values::toInt(values::member(onlineConfig, key)); }

bool GameConfig::flag(std::string_view key) { return values::toFlag(values::member(onlineConfig, key)); }

float GameConfig::decimal(std::string_view key) {
    // Rounds by way of text: 0.456 is written as "0.46" and read back as 0.46. A value such as
    // 0.004 becomes 0.
    return float(numbers::parseDouble(numbers::fixed(values::toDouble(values::member(onlineConfig, key)), 2)));
}

std::vector<int> GameConfig::list(std::string_view key) { return values::toInts(values::member(onlineConfig, key)); }
