#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {
class ClipPlayer;
class Image;
class Text;
}  // namespace engine

/// The "+" pop-up of one reward tile. It is busy for as long as its object is active.
class JumpCoinItem : public engine::Component {
public:
    static constexpr const char* clipName = "JumpCoinAnimation";

    engine::Ref<engine::ClipPlayer> Animation;
    engine::Ref<engine::Text> Text_CoinNumber, Text_DiamondNumber;
    engine::Ref<engine::Image> Image_Diamond;  ///< The diamond row.

    void Show(int DiamondNum, int CoinNum);
    engine::Routine IDelayClose(float time);

protected:
    void onWake() override;
};

/// The pool of "+" pop-ups. It belongs to one load of "Main": clear it before the next.
class JumpCoinManager {
public:
    static JumpCoinManager& Instance();

    std::vector<engine::Ref<JumpCoinItem>> List_JumpCoinItems;
    engine::Template Prefab_JupmCoinItem;
    engine::ObjectRef Parent_JumpCoinItemMountPoint;

    void ShowCoin(int DiamondNum, int CoinNum);
    /// The first idle pop-up, or else a new one.
    JumpCoinItem& SelectItem();
    /// Drops the pool; a reference to it is no good afterwards.
    void JupmCoinItemClear();

private:
    JumpCoinManager();

    static inline std::unique_ptr<JumpCoinManager> instance;
};
