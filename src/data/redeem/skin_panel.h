#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "shell/panel_manager.h"

/// The card screen: the selected game's collectible cards, each with its progress.
class SkinPanel : public AnimationViewBase {
public:
    static inline engine::Ref<SkinPanel> instance;

    engine::Ref<engine::Button> Button_Modify, Button_Reselect, Button_Close, Button_Tips, Button_putID;
    engine::Ref<engine::Image> Image_Head, Image_Bg;
    engine::Ref<engine::Text> Text_UserName, Text_Coin, Text_Diamond;
    engine::ObjectRef Parent_ChildCardItemMountPiont;
    engine::Template Prefab_Card;

    void ShowPanel();
    /// Rebuilds the cells, the background and the head for the selected game.
    void ResetPanel();
    /// Shows the stored account name.
    void saveUserName();

    void OnClick_Close();
    void OnClick_Modify();
    void OnClick_Reselect();
    void OnClick_Tips();
    void CallOpenGameSelect();

protected:
    void onWake() override;
};
