#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/event.h"
#include "game/skins/unlock_data.h"

/// The one door between the stage game and the code that hosts it. Its slots start empty at every load of "Main".
class HGameManager : public engine::Component {
public:
    /// The scene's facade. Raises MissingObject when the scene has none.
    static HGameManager& instance();

    engine::Event<> OnTileDestroyCallback;  ///< Only for a tile that pays.
    engine::Event<> OnRewardDiamondCallback, OnRewardTreasureBoxCallback;
    engine::Event<> OnStageCompleteCallback;  ///< For every stage but the last.
    /// The check is bound to the record, so the two share it.
    engine::Event<std::shared_ptr<UnlockData>, std::function<bool()>> OnSkinUnlockButtonClick;
    engine::Event<const UnlockData&> OnNewSkinUnlockable;
    engine::Event<Nimbrel::SkinInfo&> OnUseSkinCallback;
    engine::Event<> OnPlayerGodActiveCallback, OnPlayerGodInactiveCallback;

    void StartGame();
    void RestartGame();
    void ContinueGame();
    void ToNextStage();
    /// Forbidding stops the fire at once, even while a finger is held.
    void SetPlayerFireable(bool value);

    void SetPlayerPowerAcquiredStep(int value);
    void SetPlayerPowerLoseStep(int value);
    void SetPlayerGodPowerLoseStep(int value);
    void SetPlayerFireRate(float value);
    void SetPlayerPowerLoseRate(float value);

    void InitSkinController(int useSkinID, const std::vector<UnlockData>& allUnlockDatas);
    void CheckSkinUnlockable(const std::vector<UnlockData>& targetUnlockDatas);

    void playFireBgm();
    void playNormalBgm();

private:
    static inline engine::Ref<HGameManager> m_instance;
};
