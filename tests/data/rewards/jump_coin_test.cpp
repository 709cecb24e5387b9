/*
 * Plays the real main scene to check how reward pop-ups are recycled: later ShowCoin calls must
 * reuse the pool's items instead of adding more, and pop-ups must still appear after the pool was
 * cleared, used once more and the scene loaded anew.
 */
#include "data/rewards/jump_coin.h"

#include <gtest/gtest.h>

#include "support/whole_game.h"

namespace {

using Texts = std::vector<std::string>;

TEST(RewardPopUps, AreReusedOnceTheirClipIsOver) {
    support::WholeGame game;
    game.enterMain();
    JumpCoinManager& pool = JumpCoinManager::Instance();

    pool.ShowCoin(2, 10);
    EXPECT_EQ(drive::textsOf("JumpCoinItem"), (Texts{"+ 10", "+ 2"}));
    support::runSeconds(0.3);
    pool.ShowCoin(1, 1);
    EXPECT_EQ(pool.List_JumpCoinItems.size(), 2u);

    drive::gone("JumpCoinItem", 2);
    // An amount of 0 gets no pop-up, so only "+ 5" shows.
    pool.ShowCoin(0, 5);
    EXPECT_EQ(pool.List_JumpCoinItems.size(), 2u);
    EXPECT_EQ(drive::textsOf("JumpCoinItem"), Texts{"+ 5"});
}

TEST(RewardPopUps, ShowInTheNextLoadEvenWhenATileBrokeAfterTheClearing) {
    support::WholeGame game;
    game.enterMain();
    JumpCoinManager::Instance().JupmCoinItemClear();
    JumpCoinManager::Instance().ShowCoin(1, 1);
    engine::loadScene("Main");
    support::runFrames(2);

    JumpCoinManager::Instance().ShowCoin(0, 3);
    EXPECT_EQ(drive::textsOf("Canvas/JumpCoinItem"), Texts{"+ 3"});
}

}  // namespace
