#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/skins/unlock_data.h"
#include "shell/panel_manager.h"

namespace Nimbrel {

/// One skin in the shop's rows.
class SkinButton : public engine::Component {
public:
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Image> FrontImage, LockImage, NewUnlockImage;
    engine::SpriteRef NormalBG, SelectBG;
    std::shared_ptr<SkinInfo> skinInfo;
    std::function<void(SkinButton&)> OnSelectCallback;

    void Init(std::shared_ptr<SkinInfo> row, engine::SpriteRef sprite);
    /// Also hides the badge of a new unlock, until the shop is next opened.
    void Select();
    void FreeSelect() { Button->image().sprite = NormalBG; }
    void Unlock() { LockImage->object().setActive(false); }
    /// For a template whose button is on this very object.
    void Reset() { Button = object().component<engine::Button>(); }
};

/// The controls for some ways of unlocking. They are shown and hidden by the button's parent.
struct SkinUnlockButtonInfo {
    std::vector<SkinUnlockType> UnlockTypes;
    engine::Ref<engine::Button> UnlockButton;
    engine::Ref<engine::Image> UnlockCostIcon;
    engine::Ref<engine::Text> UnlockTipText;
    engine::Ref<engine::Slider> UnlockSlider;  ///< Optional.
};

/// Keeps some rows as wide as the fullest of them, so that they scroll as one block.
class UIContentSize : public engine::Component {
public:
    std::vector<engine::ObjectRef> RectTransforms;

    void resize();

protected:
    void onEnabled() override { startRoutine(keepResizing()); }

private:
    engine::Routine keepResizing();
};

/// The skin shop. It fills three of the facade's slots when it wakes, which is once in a load.
class ShopPlaneView : public AnimationViewBase {
public:
    using Record = std::shared_ptr<UnlockData>;
    /// Applies its record to the skin's row, and tells whether that is unlocked now.
    using Check = std::function<bool()>;

    static inline engine::Ref<ShopPlaneView> instance;

    engine::Ref<engine::Image> SkinShowImage;
    engine::Ref<engine::ScrollView> ScrollView;
    engine::Template SkinBtnPrefab;
    std::vector<engine::ObjectRef> SkinLines;  ///< The buttons are dealt out over these in turn.
    engine::SpriteRef DiamondSprite, GoldSprite;
    engine::Ref<engine::Button> UseButton;
    std::vector<SkinUnlockButtonInfo> UnlockBtnInfos;
    engine::Ref<engine::Text> DiamondText, GoldText;
    std::vector<int> signInSkinIDs;
    bool isPlayerSignIn = false;
    engine::Ref<SkinButton> currentSelectSkinBtn;
    const SkinUnlockButtonInfo* currentUnlockComp = nullptr;  ///< Into UnlockBtnInfos.
    std::vector<engine::Ref<SkinButton>> skinBtnList;

    static engine::Ref<ShopPlaneView> Instance() { return instance; }

    void Open(const std::vector<std::shared_ptr<SkinInfo>>& skinInfos);
    void Close();
    void ChangeSelectSkinBtn(SkinButton& button);
    /// Runs the check, and stores the record when it passed or counts videos.
    bool TryUnlockSkin(const UnlockData& record, const Check& check);

protected:
    void onWake() override;

private:
    void showBalances();
    void scrollTo(const SkinButton& button);
    void refreshButtons();
    void describePrice(const SkinInfo& row) const;

    void requestUnlock();
    void unlock(const Record& record, const Check& check);
    void watchVideo(const Record& record, const Check& check);
    void pay(UnlockData& record, const Check& check);

    bool awaitsVideo_ = false;
};

}  // namespace Nimbrel
