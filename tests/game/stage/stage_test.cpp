/*
 * Checks the life of a tower stage from its rise to its clearing, along with its colours, its
 * treasure box, the ground texture and the row of stage marks. Most tests take the current stage
 * from the tower fixture, break tiles or launch balls at it, and read tile positions, states and
 * log lines. The order of events matters throughout: tiles sink only after the intro, and balls
 * may arrive after their stage has been cleared. The stage marks are tested on bare objects
 * without a game.
 */
#include "game/stage/stage.h"

#include <algorithm>

#include "engine/frame.h"
#include "engine/render/text_3d.h"
#include "engine/ui/image.h"
#include "game/fx/rotate_anim.h"
#include "game/stage/ball.h"
#include "game/stage/ground.h"
#include "game/stage/progress_displays.h"
#include "game/stage/tiles.h"
#include "locale/word.h"
#include "support/tower.h"

namespace {

using support::runFrames;
using support::runSeconds;
using support::timesLogged;

class Stages : public support::Tower {
protected:
    static float heightOfLowestTile() { return stage().Tiles().front()->object().position().y; }

    // Puts a ball on the cannon's side of the tower at a chosen distance, so that a test decides
    // when it arrives. The ball just fired is taken to be the last one found.
    static Game::Ball& launchBall(float distanceFromTower) {
        cannon().Fire();
        Game::Ball& ball = *engine::findComponents<Game::Ball>().back();
        ball.object().setPosition(stage().object().position() - stage().object().forward() * distanceFromTower);
        // Waking afresh, so that the jump is not taken for a flight.
        ball.object().setActive(false);
        ball.object().setActive(true);
        return ball;
    }
};

TEST_F(Stages, RiseBeforeTheyShowEnemiesAndSinkOnlyOnceTheySpin) {
    // Loaded afresh to catch the stage in its intro, before its tiles have risen.
    loadLevel(1);
    const int tiles = stage().currentTileCount();
    EXPECT_EQ(tiles, rules().StageTileCounts[0]);
    EXPECT_EQ(stage().CurrentState, Stage::State::Intro);
    EXPECT_LT(heightOfLowestTile(), -5);

    runSeconds(0.35);
    EXPECT_NEAR(heightOfLowestTile(), 0, 1e-3);
    EXPECT_EQ(stage()._tileTxt->text, std::to_string(tiles));
    EXPECT_FALSE(drive::isVisible("Piece"));

    // Breaking tiles during the intro leaves a gap under the tower, which must stay until the
    // stage spins.
    breakDownTo(tiles - 5);
    runSeconds(0.2);
    EXPECT_EQ(stage()._tileTxt->text, std::to_string(tiles - 5));
    EXPECT_TRUE(drive::isVisible("Piece"));
    EXPECT_FALSE(stage()._anim->isRunning());
    const float gap = heightOfLowestTile();
    EXPECT_GT(gap, 1);

    awaitStage();
    EXPECT_TRUE(stage()._anim->isRunning());
    runFrames(3);
    // Three frames are a twentieth of a second, which at that speed makes half a unit.
    EXPECT_NEAR(heightOfLowestTile(), gap - 0.5, 1e-3) << "ten units a second";
    runSeconds(0.6);
    // The tiles come to rest on the ground and do not sink past it, though the time would allow
    // six units.
    EXPECT_NEAR(heightOfLowestTile(), 0, 1e-3);
    EXPECT_FALSE(drive::isVisible("BreakEffect"));
}

TEST_F(Stages, SignTheirNumberInThePlayersLanguage) {
    const std::pair<const char*, const char*> signs[] = {
        {"es", "Fase 1"}, {"pt_BR", "Fase 1"}, {"id", "Tahap 1"}, {"en", "Stage 1"}};
    for (const auto& [language, sign] : signs) {
        Word::gmLanguageCode(language);
        // The sign is read from a newly built stage after each change of language.
        loadLevel(1);
        EXPECT_EQ(stage()._stageNoTxt->text, sign) << language;
    }
}

TEST_F(Stages, AlternateTwoColoursUnderADiamondOrOnTheLastStageATreasureBox) {
    loadLevel(15);
    for (const Stage* each : engine::findComponents<Stage>()) {
        const auto& tiles = each->Tiles();
        const bool isLast = each->StageNo() == level().TotalStage();
        EXPECT_EQ(bool(tiles.back()->object().component<Nimbrel::TileTreasureBox>()), isLast);
        EXPECT_EQ(bool(tiles.back()->object().component<Nimbrel::TileDiamond>()), !isLast);

        // The pair is looked up by the first two tiles of the current stage, not of the stage at
        // hand, so all stages of the level have to share one pair.
        const auto colours = std::ranges::find_if(each->ColorProfiles(), [&](const auto& pair) {
            return pair.colorOne == stage().Tiles()[0]->Color() && pair.colorTwo == stage().Tiles()[1]->Color();
        });
        ASSERT_NE(colours, each->ColorProfiles().end());
        for (size_t i = 0; i < tiles.size(); ++i) {
            // All tiles but the top one must have the colour of their place. Of ten tiles, 0 to 8
            // alternate and 9, which carries the diamond or the box, must differ.
            EXPECT_EQ(tiles[i]->Color() == (i % 2 == 0 ? colours->colorOne : colours->colorTwo), i + 1 < tiles.size());
        }
    }
}

TEST_F(Stages, TheTreasureBoxPulsesAtEachOfItsHits) {
    reachTreasureBox();
    int opened = 0;
    facade().OnRewardTreasureBoxCallback.add([&] { ++opened; });
    StageTile& box = *stage().Tiles().front();
    // More than two hits are needed for the loop below to see the box pulse repeatedly.
    ASSERT_GT(box.Health, 2);
    // Hits the box until one hit is left. A health of 3 gives two rounds, and the hit after the
    // loop opens it.
    for (int left = box.Health; left > 1; --left) {
        stage().Break();
        runFrames(3);
        EXPECT_GT(box.object().localScale().x, 1.1f);
        // The box must be back at its normal size before the next hit, or one pulse could pass for
        // two.
        runSeconds(0.3);
        EXPECT_FLOAT_EQ(box.object().localScale().x, 1);
    }
    EXPECT_EQ(opened, 0);
    stage().Break();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(stage().CurrentState, Stage::State::Finish);
}

TEST_F(Stages, ABallThatReachesAClearedStageOnlyUploadsTheRecords) {
    // Both balls are still on their way when the stage is cleared, and reach it during the second
    // below.
    launchBall(4);
    launchBall(5);
    breakDownTo(0);
    // Read after the clearing, so that any change from here on would come from the late balls.
    const int score = level().Score;
    runSeconds(1);
    EXPECT_EQ(timesLogged("更新金币钻石服务器上的数据"), 2);
    EXPECT_EQ(timesLogged("OnStageCompleted"), 1);
    EXPECT_EQ(level().Score, score);
}

TEST_F(Stages, ALateBallCannotLoseAClearedStageEvenInOneLongFrame) {
    // Tiles must bring no power here, or breaking so many would start invincible mode and the
    // enemy could not end the level.
    rules().player().PowerAcquiredValue = 0;
    const engine::Object& enemy = drive::visible("Piece");
    // Waits until the enemy stands in front of the tower and within 0.1 of the line of fire.
    ASSERT_TRUE(support::runUntil([&] { return enemy.position().z < 0 && std::abs(enemy.position().x) < 0.1f; }));

    // Two balls are past the enemy and clear the stage, and the third is about to meet it.
    breakDownTo(2);
    // The first two balls have one tile each to break. For an enemy at z = -3 the third starts at
    // 3.9, just 0.9 short of it.
    for (const float distance : {1.f, 1.1f, 0.9f - enemy.position().z}) launchBall(distance);
    // One step of 0.1 seconds covers what usually takes six frames, so the hits on the tiles and
    // the meeting with the enemy fall together.
    engine::runFrame(0.1);
    runSeconds(1);
    EXPECT_EQ(stage().CurrentState, Stage::State::Finish);
    EXPECT_EQ(level().CurrentState, Game::LevelManager::State::Playing);
    EXPECT_FALSE(drive::isVisible("GameFailPanel"));
}

using Ground = support::Tower;

TEST_F(Ground, TakesEachTextureInTurnAndThenNeverTheSameTwice) {
    const auto shown = [] {
        const auto ground = engine::findComponent<Nimbrel::HGameBG>();
        // Gives the place of the shown texture in the list, or the size of the list if it is not
        // there.
        return std::ranges::find(ground->Textures, ground->GroundRenderer->material.texture) - ground->Textures.begin();
    };
    for (int number = 1; number <= 4; ++number) {
        loadLevel(number);
        EXPECT_EQ(shown(), number - 1);
    }
    // The same seed would draw the same ground each time.
    for (long last = -1, round = 0; round < 3; ++round) {
        // The start value of -1 matches no place, so the first round only records and the next two
        // compare.
        loadLevel(5);
        EXPECT_NE(shown(), last);
        last = shown();
    }
}

TEST_F(Ground, WithASingleTextureTakesItAgain) {
    loadLevel(9);
    const auto ground = engine::findComponent<Nimbrel::HGameBG>();
    // Cleared so that the final check can only pass if the new component has set the texture.
    ground->GroundRenderer->material.texture = nullptr;
    // The only texture there is counts as the last one shown, so the rule against repeating has to
    // give way.
    Nimbrel::HGameBG::lastIndex = 0;

    auto& plain = engine::Object::create("Plain")->add<Nimbrel::HGameBG>();
    plain.GroundRenderer = ground->GroundRenderer;
    plain.MainTextureField = ground->MainTextureField;
    plain.Textures = {ground->Textures[2]};
    runFrames(1);
    EXPECT_EQ(ground->GroundRenderer->material.texture, ground->Textures[2]);
}

TEST(StageProgress, ShowsAsManyStagesAsItHasImagesAndRefusesMore) {
    auto& row = engine::Object::create("Row")->add<StageProgressUI>();
    for (int i = 0; i < 5; ++i)
        row._images.push_back(engine::Object::create("Mark", row.object())->add<engine::Image>());

    row.setTotalStage(5);
    EXPECT_TRUE(row._images[4]->object().isActive());
    row.setTotalStage(3);
    // The refusal must come before any change: the total stays at 3 and the fourth mark stays
    // hidden.
    EXPECT_THROW(row.setTotalStage(6), std::out_of_range);
    EXPECT_EQ(row.TotalStage(), 3);
    EXPECT_FALSE(row._images[3]->object().isActive());

    row.setCurrentStage(2);
    // Stages count from 1 and images from 0. At stage 2 the image at 1 is the current one and
    // fully opaque, while the next is at half.
    EXPECT_EQ(row._images[1]->color.a, 1);
    EXPECT_EQ(row._images[2]->color.a, 0.5f);
}

}  // namespace
