#pragma once

#include <map>
#include <string>

#include "core/codec/json.h"
#include "core/record.h"

/// The player's switches and counters, the chosen redemption game and the account name. It is also the way by which
/// the server's settings reach the online configuration.
class GameData : public BFormat {
public:
    GameData();

    static GameData& Instance();

    /// Read and changed directly; a change stays in memory until LocalData is asked to save. Every built-in key is
    /// always there, with a value of its kind.
    static Json Info;

    static constexpr int ToolCost = 10000;
    static constexpr int MaxExchangeToolUsedCount = 8;
    static const std::map<std::string, std::string> TOOL_NAME;

    /// Games are numbered from here; a game's place in a list is its id less this.
    static constexpr int firstGameId = 101;
    /// The most characters of an account name, under "userName": as long as an e-mail address can be, and short enough
    /// that the records always fit into one message. The entry takes no more, and a longer one read is cut to it.
    static constexpr int accountNameLimit = 254;

    /// The id under "gameType". While no game is chosen, 102 is stored and uploaded first.
    static int selectedGame();
    /// Puts `Info` back to its built-in values, in memory only.
    static void reset();

    Json getInfo() override;
    void toInfo(const Json& data) override;
    void clearYesterdayData() override;
    void setGameSetting(const Json& game_settings) override;

    static Json bulidLevelDic(const std::string& emoji, const std::string& name);
    static void AddPlayGameNum(int num);
    static void AddResurrectionNum(int num);
    static void shopSeeAdNum(int num);
};
