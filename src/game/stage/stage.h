#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/event.h"
#include "engine/scene/scene.h"

namespace engine {
class Text3D;
}

class EnemyGroup;
class RewardBox;
class RotateAnim;
class StageTile;

/// One tower of tiles on its platform, with the enemies that circle it. Its object carries the collider that balls hit.
class Stage : public engine::Component {
public:
    enum class State { None, Intro, Breaking, Finish };
    enum class AwardType { Diamond, TreasureBox, None };

    struct StageTileProfile {
        int id = 0;
        engine::Template prefab;
        float deltaAngle = 0;  ///< From one tile to the next.
        float thickness = 0;
    };
    struct ColorProfile {
        int id = 0;
        engine::Color colorOne, colorTwo;
    };
    struct EnemyPrefabArray {
        std::vector<engine::Template> EnemyPrefabs;
    };

    static constexpr const char* tag = "Stage";

    engine::Event<> Completed;
    engine::Event<StageTile&> BreakTile;

    engine::ObjectRef _content;         ///< The tower. At rest, its lowest tile stands at height 0 in the world.
    engine::Ref<RewardBox> _rewardBox;  ///< While there is one, the stage cannot be completed.
    float _totalSize = 0;               ///< The distance to the next stage.
    float _platformRadius = 0;
    engine::Ref<RotateAnim> _anim;  ///< Disabled until the stage is in play.
    engine::Ref<engine::Text3D> _stageNoTxt, _tileTxt;
    engine::AudioClipRef _completeAudioClip;
    std::vector<StageTileProfile> _stageTileProfiles;
    std::vector<ColorProfile> _colorProfiles;
    float TileSpeedY = 3.5f;  ///< Follows the online configuration during play.
    engine::Template DiamondPrefab, TreasureBoxPrefab;
    std::vector<EnemyPrefabArray> enemyPrefabArray;  ///< By enemy count, from 1.

    int allStageNum = 0;  ///< The tiles built.
    State CurrentState = State::None;

    const std::vector<StageTileProfile>& StageTileProfiles() const { return _stageTileProfiles; }
    const std::vector<ColorProfile>& ColorProfiles() const { return _colorProfiles; }
    float PlatformRadius() const { return _platformRadius; }
    float TotalSize() const { return _totalSize; }
    EnemyGroup& enemyGroup() const;
    /// Those that are left, lowest first.
    const std::vector<engine::Ref<StageTile>>& Tiles() const { return _tiles; }
    int currentTileCount() const { return int(_tiles.size()); }
    int StageNo() const { return _stageNo; }
    void setStageNo(int number);
    /// The tiles that are left, and the reward box's health.
    int TotalShootCount() const;
    int ShootLeft() const { return TotalShootCount(); }

    /// Builds the tower, hidden below the ground, and its enemies.
    void Init(int profileId, int colorProfileId, int currentStageIndex, int stageTotalCount);
    /// Raises the tower, brings the enemies out and starts the spin. It works once.
    engine::Routine Activate();
    /// One ball's hit.
    void Break();
    void Complete();

    void UpdateTileTxt();
    void AutoAssignTiles();
    static void PlayClipIfCan(const engine::AudioClipRef& clip, float volume);

private:
    void onFrame() override;

    void buildTower(const StageTileProfile& profile, const ColorProfile& colors, int count,
                    const engine::Template& top);
    void placeEnemies();
    void setTowerHeight(float height);
    bool isCleared() const { return _tiles.empty() && !_rewardBox; }

    int _stageNo = 0;
    std::vector<engine::Ref<StageTile>> _tiles;
    engine::Ref<EnemyGroup> _enemyGroup;
};
