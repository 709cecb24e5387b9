/*
 * Checks how skin records are created, repaired, saved and announced, and how the skin in use
 * dresses the cannon and its balls. The records are JSON text under the UNLOCK_DATA preference,
 * while the controller's SkinInfos table holds the live state. Most tests write records, run
 * initSkinsData to bring text and table into line, and then compare both with the built-in
 * defaults. Both stores outlive a level load within a test, so a changed tuning value or skin id
 * has to be followed by loadLevel before its effect is checked.
 */
#include "game/skins/skin_controller.h"

#include "core/game_config.h"
#include "core/local_save.h"
#include "engine/render/visual.h"
#include "game/level/game_manager.h"
#include "game/stage/ball.h"
#include "support/tower.h"

namespace {

using Controller = Nimbrel::HGameSkinController;
using enum SkinUnlockType;

class SkinController : public support::Tower {
protected:
    // The pointer is dereferenced unchecked, so the id has to be one the table holds.
    static Nimbrel::SkinInfo& skin(int id) { return *Controller::instance().GetSkinInfo(id); }
    static std::string stored() { return PrefManager::GetString("UNLOCK_DATA"); }
};

TEST_F(SkinController, TheFirstRunStoresTheBuiltInRecordsAndLaterTuningLeavesThemAlone) {
    const Json records = Json::parse(stored()).at("datas");
    // Comparing the dumped text pins the order and the form of the fields as well as their values.
    EXPECT_EQ(records[0].dump(), R"({"skinID":0,"isUnlock":true,"isNewUnlock":false,"unlockProgress":0,)"
                                 R"("unlockType":6,"unlockProgressMax":0})");
    EXPECT_FALSE(PrefManager::HasKey("USE_SKIN_ID"));

    // Each value differs from every maximum expected below, so a load that took them over would
    // show.
    GameConfig::onlineConfig["shop"] = {1, 1, 1, 1, 1, 1, 1};
    loadLevel(1);
    const std::pair<SkinUnlockType, int> rules[] = {{Level, 3},     {Score, 500},    {WatchAds, 3},    {Level, 10},
                                                    {WatchAds, 20}, {Gold, 1000000}, {Diamond, 100000}};
    // The rules start at skin 1, as skin 0 is covered by the record above. The id advances inside
    // the last expectation, so a check added after it would look at the next skin.
    for (int id = 1; const auto& rule : rules) {
        EXPECT_EQ(std::pair(skin(id).unlockType, skin(id).unlockProgressMax), rule) << id;
        EXPECT_FALSE(skin(id++).isUnlock());
    }
}

TEST_F(SkinController, EveryLoadDressesTheCannonAndItsBallsFromTheOneTable) {
    const Controller* first = &Controller::instance();
    // Each pair is the stored id and the skin that must be worn. 42 and -1 are not in the table
    // and fall back to skin 0.
    for (const auto& [used, worn] : {std::pair{5, 5}, {42, 0}, {7, 7}, {-1, 0}}) {
        Controller::SetUseSkinID(used);
        loadLevel(1);
        EXPECT_EQ(power().PlayerSprite().sprite, skin(worn).skinSprite);
        cannon().Fire();
        EXPECT_EQ(engine::findComponent<Game::Ball>()->object().get<engine::MeshRenderer>().material.name,
                  skin(worn).ballMaterial->name);
        // The table is shared by all the loads, so the mark of the skin worn before has to be
        // cleared too.
        for (const auto& row : first->SkinInfos) EXPECT_EQ(row->isCurrentSkin, row->skinID == worn);
    }
    // The address was taken before the first load, so finding it again shows that no load replaced
    // or doubled the controller.
    const auto controllers = engine::findComponents<Controller>(engine::Among::All);
    ASSERT_EQ(controllers.size(), 1u);
    EXPECT_EQ(controllers[0], first);
}

TEST_F(SkinController, UnreadableRecordsAreLoggedAndReplaced) {
    const std::string builtIn = stored();
    // The flag tells whether the text counts as damaged. An object without "datas" is replaced
    // silently, while the other three are logged.
    const std::pair<const char*, bool> cases[] = {
        {"{}", false},
        {"{\"datas\": [", true},
        {"[1]", true},
        {R"({"datas": 3})", true},
    };
    // The log count is a running total over the whole test, so the expected number grows with the
    // cases: 0, 1, 2, 3.
    for (int logged = 0; const auto& [text, isDamaged] : cases) {
        PrefManager::SetString("UNLOCK_DATA", text);
        Controller::initSkinsData();
        EXPECT_EQ(stored(), builtIn) << text;
        EXPECT_EQ(support::timesLogged("UNLOCK_DATA cannot be read"), logged += isDamaged) << text;
    }
}

TEST_F(SkinController, ADamagedRowIsRebuiltAloneAndTheBoughtSkinsStay) {
    Json rows = Json::parse(stored()).at("datas");
    rows[6]["isUnlock"] = true;
    rows[6]["unlockProgress"] = rows[6]["unlockProgressMax"];
    rows[3]["unlockProgress"] = 2;
    // Type 9 makes the whole row unreadable, so its progress of 15 is lost with it and the default
    // record for skin 5 is expected.
    rows[5]["unlockType"] = 9;
    rows[5]["unlockProgress"] = 15;
    rows[7]["skinID"] = "seven";
    PrefManager::SetString("UNLOCK_DATA", Json({{"datas", rows}}).dump());
    Controller::initSkinsData();

    auto expected = Controller::GetAllDefaultUnlockDatas().datas;
    // The bought skin stays unlocked, but its progress comes back as 0 and not as the maximum that
    // was stored.
    expected[6] = UnlockData(6, true, false, Gold, 0, expected[6].unlockProgressMax);
    expected[3].unlockProgress = 2;
    EXPECT_EQ(Controller::LoadAllUnlockDatas()->datas, expected);
    EXPECT_TRUE(skin(6).isUnlock());
    EXPECT_EQ(skin(3).unlockProgressCurrent, 2);
    EXPECT_EQ(support::timesLogged("Row 5 of the stored UNLOCK_DATA (skin 5) cannot be read"), 1);
    EXPECT_EQ(support::timesLogged("Row 7 of the stored UNLOCK_DATA (skin \"seven\") cannot be read"), 1);
}

TEST_F(SkinController, RecordsOfAnotherCountAreRebuiltInTheTablesOrder) {
    // With a ninth skin in the table and three records in the store, the counts differ and the
    // list has to be rebuilt.
    Controller::instance().SkinInfos.push_back(std::make_shared<Nimbrel::SkinInfo>());
    Controller::instance().SkinInfos.back()->skinID = 8;
    const UnlockData halfWay(5, false, false, WatchAds, 11, 20), complete(2, false, false, Score, -1, 500);
    Controller::SaveUnlockDatas({{halfWay, UnlockData(77, true, false, Gold, 0, 5), complete}});
    Controller::initSkinsData();

    auto expected = Controller::GetAllDefaultUnlockDatas().datas;
    // Record i belongs to skin i, so the ids serve as indexes. The record for 77 has no skin in
    // the table and is dropped.
    expected[2] = complete;
    expected[5] = halfWay;
    // The built-in records do not cover skin 8, which therefore gets Gold with a maximum of 1000
    // and a line in the log.
    expected.emplace_back(8, false, false, Gold, 0, 1000);
    EXPECT_EQ(Controller::LoadAllUnlockDatas()->datas, expected);
    EXPECT_EQ(support::timesLogged("皮肤 SkinID = 8 使用了面板默认属性"), 1);
    EXPECT_EQ(skin(5).unlockProgressCurrent, 11);
    EXPECT_TRUE(skin(2).isUnlock()) << "progress below 0 counts as complete";
}

TEST_F(SkinController, ACheckAnnouncesEachNewlyUnlockableSkinOnce) {
    std::vector<int> announced;
    facade().OnNewSkinUnlockable.add([&](const UnlockData& record) { announced.push_back(record.skinID); });
    // Each condition is one short of its goal: level 2 of 3, score 499 of 500 and ad 2 of 3.
    Game::LevelManager::setCompletedLevel(2);
    MyGame::GameManager::setBEST_SCORE(499);
    facade().CheckSkinUnlockable({UnlockData(3, false, false, WatchAds, 2, 3)});
    EXPECT_TRUE(announced.empty());

    Game::LevelManager::setCompletedLevel(3);
    MyGame::GameManager::setBEST_SCORE(500);
    // The second round passes the same complete record again and must add nothing to the list.
    for (int check = 0; check < 2; ++check) facade().CheckSkinUnlockable({UnlockData(3, false, false, WatchAds, 3, 3)});
    // The record passed in is announced before the skins that are unlocked by level and score.
    EXPECT_EQ(announced, (std::vector{3, 1, 2}));
    EXPECT_TRUE(skin(1).needGuidView && skin(1).isNewUnlock);
}

TEST_F(SkinController, SavingOneRecordUnlocksItAtItsMaximumAndKeepsTheRest) {
    Controller::SaveUnlockData(UnlockData(3, false, true, WatchAds, 3, 3));
    Controller::SaveUnlockData(UnlockData(77, true, true, Gold, 0, 5));
    // The unknown 77 was not stored and is left out of the answer. The order is not that of the
    // request: skin 4, still locked, comes before skin 3.
    EXPECT_EQ(Controller::LoadUnlockDatas({3, 77, 4}),
              (std::vector{*Controller::GetDefaultUnlockData(4), UnlockData(3, true, true, WatchAds, 3, 3)}));
}

}  // namespace
