#pragma once

#include <string>
#include <vector>

#include "core/codec/json.h"
#include "core/record.h"

/// The coin and diamond balances, and the tables from which rewards are drawn.
class RedeemAward : public BFormat {
public:
    RedeemAward();

    static Json Info;

    static inline const std::string type = "pay";
    static inline const std::string award = "RedeemAward";  ///< The card type of the reward cards.
    static const std::vector<int> hardLevelArray;

    /// Values for the `type` of an update.
    static constexpr int add = 0, subtract = 1;

    static int getCurrentCoin();
    static double getCurrentDiamond();
    /// With at most two decimals and no trailing zeros.
    static std::string getCurrentDiamondStr();

    /// Adds (`type` 0) or subtracts, saves, uploads and posts FRESH_COIN. A balance may fall below 0, and the debt
    /// stands until later credits pay it; it stops at the limits of its type. `isUpdate` has no effect.
    static void updateCoidNumber(int num, int type = add, bool isUpdate = true);
    /// The same with FRESH_DIAMOND. An amount that would leave no finite balance is logged and refused.
    static void updateDiamondNum(double num, int type = add, bool isUpdate = true);
    /// Credits a reward tile on the device only. The server hears of it with the next upload.
    static void localUpdateCoidNumber(int diamondNum, int num);

    // Each draw has at most two decimals, and is 0.01 beyond the last row of its table.
    static double randomCoinNum();
    static double randomBaseDiamondNum();
    static double randomDiamondNum();
    /// What a box adds to a card whose progress is `number`.
    static double randomSkinsNum(float number);
    static Json getLeverScoreNum(int score);

    /// Puts `Info` back to its built-in values, in memory only and without a post.
    static void reset();

    /// "allCoin", "allDiamon" and "allCardDiamon": the values that play moves.
    static Json balances();
    /// Puts them back to what `balances` gave earlier, and returns what they moved since. In memory only.
    static Json rollBackTo(const Json& earlier);
    /// Adds what `rollBackTo` returned, in memory only, and posts FRESH_COIN and FRESH_DIAMOND.
    static void addGains(const Json& gains);

    Json getInfo() override;
    /// Only while both balances are 0, so that no copy can replace what the player holds.
    void toInfo(const Json& data) override;
    void clearYesterdayData() override;
    /// A table that cannot be drawn from is logged and left out.
    void setGameSetting(const Json& game_settings) override;

    static Json bulidPayDic(int balance, float min, float max);
    static Json bulidScoreDic(int balance, float min, float max);

    // The built-in tables.
    static Json gemBase();
    static Json gemPayNew();
    static Json gemPay2();
    static Json coinPay();
    static Json jigsawPay();
    static Json gemRankScore();
    static std::vector<int> hardLevelNum();

private:
    static Json GemBase, GemPayNew, GemPay2, CoinPay, JigsawPay, GemRankScore;
};
