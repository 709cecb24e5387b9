#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Nimbrel {

class HPlayer;

/// What the player reads during play: the level's progress, the score and the power bar.
class HGameUI : public engine::Component {
public:
    engine::ObjectRef ShopMenu;  ///< The skin shop's panel.
    engine::ObjectRef PowerTrans;
    engine::Ref<engine::Image> PowerImage, PowerGodGlow;
    engine::SpriteRef InactivePowerBG, ActivePowerBG;
    engine::Ref<engine::Text> PowerText;
    engine::Ref<engine::Image> ExclamationImage;
    engine::Ref<engine::Text> LevelLeftText, LevelRightText;
    engine::Ref<engine::Image> LevelFillImage;
    engine::Ref<engine::Text> ScoreText;
    /// Marks on the progress bar for a level of two, three, or any other number of stages. The children "Diamond1" and
    /// on are moved to where their stages end, since stages differ in their tiles; the bar's ends are those of
    /// `LevelFillImage`.
    engine::ObjectRef level_two, level_three, level_four;
    bool isPowerUIView = false;
    bool isBeginPowerUIHide = false;
    double hideClockTime = 0;

    HPlayer& player() const;

    void OpenShop();
    void CloseShop();

protected:
    void onStart() override;

private:
    void onFrame() override;

    void placeStageMarks(engine::Object& marks);
    void showLevelProgress();
    void showPowerMode();
    void showOrHidePowerBar();
    void showScore();
};

}  // namespace Nimbrel
