#pragma once

#include <optional>
#include <vector>

#include "engine/scene/object.h"

class Stage;

namespace Nimbrel {

class HGameUI;
class HPlayer;

/// One row of the stage table.
struct StageData {
    struct PropInfo {
        int Count = 0;
        int Prop = 0;  ///< The weight, in hundredths.
    };

    glm::ivec2 LevelRange{1, 5};  ///< Both ends included.
    int TileNum = 50;             ///< A stage has up to 20 more.
    std::vector<PropInfo> StageProp{{2, 100}, {3, 0}, {4, 0}};
    std::vector<PropInfo> EnemyProp{{1, 100}, {2, 0}};
};

/// The stage game's rule keeper, between the level core and the facade: it draws a level's shape from the stage table
/// and decides what each destroyed tile is worth.
class HGameController : public engine::Component {
public:
    /// The scene's controller, even before it has woken. Raises MissingObject when the scene has none.
    static HGameController& instance();

    std::vector<StageData> StageDatas;
    std::vector<int> StageTileCounts;  ///< Top tiles included.
    engine::Ref<Stage> currentStage;
    int levelTileCountMax = 0;
    int levelTileCount = 0;  ///< Not yet destroyed.
    bool isStagePlaying = false;
    engine::Ref<HPlayer> Player;
    engine::Ref<Nimbrel::HGameUI> HGameUI;

    int currentLevel() const;
    HPlayer& player() const { return *Player; }
    const StageData& currentStageData();
    int bestScore() const;
    int completedLevel() const;

    void Init();
    void StartGame();
    void ContinueGame();
    void RestartGame();

    /// Picks the first row that covers the current level, or else the last row.
    void UpdateStateData();
    /// Draws the number of stages, and with it the tiles of each.
    int GetStageCount();
    int GetCurrentStageTileCount(int stageIndex) const { return StageTileCounts.at(stageIndex); }
    int GetEnemyCount();

    void OnStageStartPlay(Stage& stage);
    void OnTileDestroy(bool isDiamondOrBox);
    void RewardDiamond();
    void RewardTreasure();
    void OnStageComplete();

    void OpenShop();
    void CloseShop();

protected:
    void onWake() override;
    void onFrame() override;

private:
    static inline engine::Ref<HGameController> m_instance;
    std::optional<StageData> _currentStageData;
};

}  // namespace Nimbrel
