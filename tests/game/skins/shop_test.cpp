#include <gmock/gmock.h>

#include "core/local_save.h"
#include "data/redeem_award.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "game/skins/skin_controller.h"
#include "support/whole_game.h"

using namespace drive;

namespace {

using Controller = Nimbrel::HGameSkinController;

/// What the device holds on disk: the balances, and whether a cannon is bought.
Json storedBalances() { return Json::parse(LocalSave::get().getItem("LocalData"))["RedeemAward"]; }
bool isStoredAsBought(int skinID) {
    const auto record = Controller::LoadUnlockData(skinID);
    return record && record->isUnlock;
}

/// A player in the shop with more than the dearest cannon of each currency costs.
class Shop : public testing::Test {
protected:
    Shop() {
        game.enterMain();
        RedeemAward::updateDiamondNum(102000);
        RedeemAward::updateCoidNumber(1030000);
        wait(0.5);
        tap("Button_Shop");
        wait(0.5);
    }
    ~Shop() override { engine::preferences::beforeEachChangeInAWrite(nullptr); }

    support::WholeGame game{support::withoutRewards()};
};

TEST_F(Shop, ACannonIsPaidForAndBoughtInOneWriteOrNotAtAll) {
    struct Cannon {
        const char* button;
        int skinID, price;
        const char* balance;
    };
    for (const auto& [button, skinID, price, balance] :
         {Cannon{"Line2/SkinButton#4", 7, 100000, "allDiamon"}, Cannon{"Line1/SkinButton#4", 6, 1000000, "allCoin"}}) {
        SCOPED_TRACE(button);
        const double before = storedBalances()[balance].get<double>();
        tap(button);
        wait(0.5);
        {
            // Held around the press, so that whatever the purchase saves is a change within a write, and an error
            // raised as the cannon is saved falls after the price, as a kill between two writes would.
            const engine::preferences::OneWrite aroundThePress;
            engine::preferences::beforeEachChangeInAWrite([](std::string_view key) {
                if (key == Controller::UNLOCK_DATA) throw std::runtime_error("the disk is gone");
            });
            tap("UnlockButton");
            engine::preferences::beforeEachChangeInAWrite(nullptr);
        }
        EXPECT_EQ(storedBalances()[balance], before) << "the price would be taken, and the cannon not given";
        EXPECT_FALSE(isStoredAsBought(skinID));
        EXPECT_FALSE(Controller::instance().GetSkinInfo(skinID)->isUnlock());
        EXPECT_TRUE(isVisible("UnlockButton"));

        tap("UnlockButton");
        step();
        EXPECT_EQ(storedBalances()[balance], before - price);
        EXPECT_TRUE(isStoredAsBought(skinID));
        EXPECT_TRUE(Controller::instance().GetSkinInfo(skinID)->isUnlock());
        EXPECT_EQ(textOf("txtDiamond"), std::to_string(int(storedBalances()["allDiamon"].get<double>())));
    }
    EXPECT_EQ(engine::log::errorCount(), 2) << "each error is told";
}

}  // namespace
