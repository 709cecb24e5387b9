#pragma once

#include <string>

#include "data/cards.h"
#include "engine/motion/animator.h"
#include "shell/panel_manager.h"

/// Opens one bonus box: coins, diamonds and, in the reward mode, progress on a card. The progress is stored as soon as
/// it is drawn; the rest is credited by Claim.
class OpenResultPanel : public AnimationViewBase {
public:
    static inline engine::Ref<OpenResultPanel> instance;

    engine::Ref<engine::Button> Button_Claim;
    engine::ObjectRef Panel_Two, Panel_Three;
    /// In the layout of three, the names are crossed: Text_Coin_Three shows the diamonds.
    engine::Ref<engine::Text> Text_Coin_Two, Text_Coin_Three, Text_Diamon_Two, Text_Diamon_Three;
    engine::Ref<engine::Image> Image_Three_Card;
    engine::Ref<engine::ClipPlayer> Animation_CardRotate;
    engine::Ref<engine::Text> Text_Three_CardNumber;
    engine::Ref<engine::Image> BonusBox;
    engine::Ref<engine::Animator> animator;
    int coin = 0;
    double diamond = 0;
    int awardsNumber = 0;  ///< Drawn and not yet claimed: 2 or 3.
    int opneNumber = 0;    ///< 1 for the first box of a bonus.
    std::string entry = "OpenResultPanel";

    static engine::Ref<OpenResultPanel> Instance() { return instance; }

    void showResultPanel(int num);
    engine::Routine DelayedOpen(float time);
    void ShowPanel();
    /// A card of the selected game, the likelier the less progress it has; null when none can be drawn.
    static std::shared_ptr<CardInfo> SpawnSkin();
    void OnClick_Claim();

protected:
    void onWake() override;

private:
    bool advanceACard();
};
