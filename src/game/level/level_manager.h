#pragma once

#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/scene.h"

class Stage;
class StageTile;
struct PlayerSkin;

namespace MyGame {
enum class GameType : int;
}

/// Lays a level's stages out along a zigzag path.
class LevelCreator : public engine::Component {
public:
    std::vector<engine::Template> _stagePrefabs;
    engine::ObjectRef _startPoint;

    const std::vector<engine::Ref<Stage>>& Stages() const { return _stages; }

    /// All stages of a level share one template, one tile profile and one colour profile.
    void Create(int count);

private:
    std::vector<engine::Ref<Stage>> _stages;
};

namespace Game {

class Player;

/// Builds the level when it wakes, takes the cannon from stage to stage, and ends the level as won or lost.
class LevelManager : public engine::Component {
public:
    enum class State { None, Playing, GameOver };

    static inline engine::Ref<LevelManager> Instance;
    static inline engine::Event<> LevelStarted, LevelContinued;
    static inline engine::Event<bool> LevelResulted;  ///< True when won.

    engine::Ref<Game::Player> _player;
    engine::Ref<LevelCreator> _levelCreator;
    float _shootingDistance = 5;

    static inline int cumulativeScore = 0;  ///< How the score survives a load of "Main".
    int Score = 0;
    State CurrentState = State::None;
    int Level = 1;
    MyGame::GameType GameType{};
    int CurrentStage = 0;  ///< An index; one past the end once the level is won.
    int ContinueCount = 0;

    Game::Player& Player() const { return *_player; }
    bool BestScoreArchived() const;
    int TotalStage() const { return int(_stages.size()); }
    /// Kept in the preferences.
    static int CompletedLevel();
    static void setCompletedLevel(int level);

    void StartTheGame();
    void ToNextStage();
    /// Ignored while the level is already over.
    void OverTheGame(bool success);
    /// After a loss: the stage keeps the tiles that it has left.
    void ContinueTheGame();

    void addScore() { ++Score; }
    void clearScore() { Score = cumulativeScore = 0; }

    void OnStageCompleted();
    void PlayerOnDied() { OverTheGame(false); }
    void StageOnBreakTile(StageTile&) {}
    void ResourceManagerOnPlayerSkinSelectionChanged(const PlayerSkin& skin);

protected:
    void onWake() override;
    void onEnabled() override;
    void onStart() override;
    void onDisabled() override;

private:
    void buildLevel();
    Stage& stageInPlay() const;
    engine::Vec3 shootingSpot(const Stage& stage) const;
    void listenTo(Stage& stage);
    engine::Routine beginStage();
    engine::Routine changeStage();

    std::vector<engine::Ref<Stage>> _stages;
};

}  // namespace Game
