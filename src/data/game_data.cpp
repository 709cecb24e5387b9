/*
 * Keeps the player's switches and counters in one shared JSON object and passes the server's
 * online settings on to GameConfig. Loading merges stored data with the built-in entries and then
 * corrects two of them. The counter methods change the object first and ask LocalData for a save
 * afterwards, since a save writes whatever the object holds at that moment.
 */
#include "data/game_data.h"

#include "core/game_config.h"
#include "core/utils.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/local_data.h"
#include "data/record_kinds.h"
#include "engine/utf8.h"

namespace {

/// Most entries are no longer read. They stay, because older saves and the server's copies carry them.
Json builtIn() {
    return Json::parse(R"({
        "musicSetting": {"bgm": 1, "eff": 1, "shake": 1},
        "tool": {"AddNumber": 3, "hammer": 3, "ReduceNumber": 3, "exchange": 5, "danger": 0},
        "taskInfo": {"maxMergeLevel": 0.0, "worldRankCountLevel": 0.0, "worldRankLevel": 0.0, "treeCountLevel": 0.0,
                     "spinCountLevel": 0.0, "usedToolLevel": 0.0},
        "currentThemeIndex": -1, "isGuide": true, "isNewUser": false, "isFirstCoinShow": true,
        "todayNewCount": 0, "historyNewCount": 0, "showedToolAD": false, "todayEnteryTreeCount": 0,
        "currentLevel": 1, "bigLevel": 1, "smallLevel": 1, "spinCount": 0, "usedToolCount": 0,
        "totalAdClick": 0, "todayAdClick": 0, "interShowValue": 0, "todayVideoPlayedCount": 0,
        "showedDanger": 0, "gameTimes": -1, "nextScoreReward": 100, "converted": false, "convertedCoin": false,
        "score": 0, "maxScore": 0, "worldRankPrecent": 0, "worldRankCount": 0, "getTreeRewardCount": 0,
        "usedExchangeToolCount": 0, "currentCoinCount": 0, "currentDiamonCount": 0, "maxBiggestCoinTime": 0,
        "todayBiggestCount": 0, "historyBiggestCount": 0, "coinStepNumber": 0, "useFreeRewardWeight": 0,
        "freeCardCountIndex": 0, "isFirstPPShow": true, "lifeValue": 5,
        "gameType": 0, "userName": "",
        "playGameNum": 0, "resurrectionNum": 0, "percentValue": 0, "shopSeeAdNum": 0, "ballSkin": 0,
        "ballSkinPermission": {"turret": true, "octopus": false, "fish": false, "cactus": false, "airplane": false,
                               "tank01": false, "tank02": false, "pea": false}
    })");
}

// Changes memory only, so each caller has to save afterwards.
void addTo(const char* key, int amount) { GameData::Info[key] = values::toLong(GameData::Info[key]) + amount; }

}  // namespace

// Static, so that the record made in LocalData::init and the one behind Instance() work on the
// same values.
Json GameData::Info = builtIn();

const std::map<std::string, std::string> GameData::TOOL_NAME{
    {"Exchange", "exchange"}, {"Danger", "danger"}, {"NewGame", "newGame"}};

GameData::GameData() : BFormat("GameData") {}

GameData& GameData::Instance() {
    static GameData instance;
    return instance;
}

int GameData::selectedGame() {
    constexpr int defaultGame = 102;
    // The built-in value 0 lies below 101, so a new player's first call goes on to store 102. The
    // next call finds 102 and returns here, without another upload.
    if (const int stored = values::toInt(Info["gameType"]); stored >= firstGameId) return stored;
    Info["gameType"] = defaultGame;
    LocalData::Instance().saveDataToServer();
    return defaultGame;
}

void GameData::reset() { Info = builtIn(); }

Json GameData::getInfo() { return Info; }

void GameData::toInfo(const Json& data) {
    records::merge(Info, builtIn(), data);
    // Set after the merge, which would otherwise bring the stored value back: the entry starts at
    // 0 after every load.
    Info["showedDanger"] = 0;
    // A changed file or the server's copy may hold a name longer than the entry takes.
    if (const std::u32string name = engine::decodeUtf8(values::toText(Info["userName"]));
        name.size() > accountNameLimit) {
        // The cut is made on decoded characters, so it cannot split one in the middle of its
        // bytes. A name of 300 two-byte letters keeps 254 of them, which are 508 bytes.
        Info["userName"] = engine::encodeUtf8(name.substr(0, accountNameLimit));
    }
}

void GameData::clearYesterdayData() {
    // Works in memory; nothing is saved here.
    for (const char* key : {"todayNewCount", "todayBiggestCount", "todayAdClick"}) Info[key] = 0;
}

void GameData::setGameSetting(const Json& game_settings) {
    records::takeSetting(game_settings, "onlineConfig", [](const Json& config) {
        GameConfig::merge(records::fitting(GameConfig::onlineConfig, Utils::getDictionaryFromObj(config)));
    });
}

Json GameData::bulidLevelDic(const std::string& emoji, const std::string& name) {
    return {{"value", Json::array({emoji, name})}};
}

void GameData::AddPlayGameNum(int num) {
    addTo("playGameNum", num);
    LocalData::Instance().saveDataToServer();
}

void GameData::AddResurrectionNum(int num) {
    addTo("resurrectionNum", num);
    LocalData::Instance().saveDataToServer();
}

void GameData::shopSeeAdNum(int num) {
    // Logs the count as it was before this addition.
    UtilsLog::log("商店看广告次数：" + values::toText(Info["shopSeeAdNum"]));
    addTo("shopSeeAdNum", num);
    // Saved on the device only, unlike the two counters above. The next upload carries the new
    // count all the same, because it sends the whole document and not single entries.
    LocalData::Instance().saveDataToLocal();
}
