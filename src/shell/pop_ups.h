#pragma once

#include "engine/motion/clip.h"
#include "engine/ui/pointer.h"
#include "game/template/show_hidable.h"
#include "shell/panel_manager.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The template's pop-ups. The game shows none of them itself; each works in a scene that holds it.

/// Covers a scene load.
class LoadingPanel : public ShowHidable {
public:
    float Speed() const { return anim->speed; }
    void setSpeed(float speed) { anim->speed = speed; }
};

/// Either answer only hides it; none is stored.
class ConsentPanel : public ShowHidable {
public:
    engine::Ref<engine::Button> _privatePolicyBtn;

    void OnClickYes() { Hide(); }
    void OnClickNo() { Hide(); }
    void OnClickPrivacy();

protected:
    void onWake() override;
};

class DailyRewardPanel : public ShowHidable {
public:
    engine::Ref<engine::Button> _collectBtn, _doubleBtn;
    engine::Ref<engine::Text> _coinsTxt;
};

/// Announces a bonus, and hides itself when its intro is over.
class SpecialPanel : public AnimationViewBase {
public:
    static inline engine::Ref<SpecialPanel> instance;
    engine::Ref<engine::ClipPlayer> Animation_Self;

    static engine::Ref<SpecialPanel> Instance() { return instance; }

    void ShowPanel();
    engine::Routine DelvyedClosePanel(float time);

protected:
    void onWake() override;
};

/// Asks for a rating once enough games have been played.
class RatingPopUp : public ShowHidable {
public:
    static constexpr int MIN_GAME_COUNT_AT_START = 5, MIN_GAME_COUNT_AFTER_LATER = 50;

    /// It is offered only after more games than this.
    static int NEXT_MIN_COUNT();
    static void setNEXT_MIN_COUNT(int count);
    static bool Available();

    void OnClickRate();
    void OnClickLater();
};

/// A tap opens the game's page in the store.
class RatingButton : public engine::Component, public engine::PointerHandler {
public:
    static bool Rated();
    static void setRated(bool rated);
    static void OpenUrl();

    void onPointerClick(const engine::PointerEvent&) override { OpenUrl(); }
};
