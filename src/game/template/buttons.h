#pragma once

#include <array>
#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"

// The template's small controls. Each answers a tap on its own object.

/// Flips the template's sound switch, and shows its state.
class SoundButton : public engine::Component, public engine::PointerHandler {
public:
    std::array<engine::SpriteRef, 2> _soundEnableAndDisableSprites;
    engine::Ref<engine::Button> _button;

    void onPointerClick(const engine::PointerEvent&) override;

protected:
    void onWake() override { _button = object().get<engine::Button>(); }
    void onEnabled() override;
    void onDisabled() override;

private:
    void show(bool isOn);
};

class FavoriteButton : public engine::Component, public engine::PointerHandler {
public:
    void onPointerClick(const engine::PointerEvent&) override;
};

/// There only while there are advertisements to be rid of.
class NoAdsButton : public engine::Component, public engine::PointerHandler {
public:
    void onPointerClick(const engine::PointerEvent&) override;

protected:
    void onWake() override { refresh(); }
    void onEnabled() override;
    void onDisabled() override;

private:
    void refresh();
};

/// There only on an iPhone, and while there is something to restore. A tap does nothing.
class RestoreButton : public engine::Component, public engine::PointerHandler {
protected:
    void onWake() override { refresh(); }
    void onEnabled() override;
    void onDisabled() override;

private:
    void refresh();
};

/// There is no leaderboard: it takes the tap and does nothing.
class LeadersboardButton : public engine::Component, public engine::PointerHandler {};

/// Shows an amount, and pays nothing.
class RewardCoinsButton : public engine::Component {
public:
    int _rewardCoins = 0;
    engine::Ref<engine::Text> _coinsTxt;
    engine::Ref<engine::Button> _button;

    void OnClickButton() {}

protected:
    void onWake() override;
};

/// Counts the text on its object towards the template's coin balance.
class CoinsText : public engine::Component {
public:
    int _maxInstanceUpdateCoinsChange = 1;  ///< A change up to this shows at once.
    float _coinChangeTime = 0.3f;

    int Coins() const { return _coins; }
    void setCoins(int coins);

protected:
    void onWake() override { _text = object().get<engine::Text>(); }
    void onEnabled() override;

private:
    void onFrame() override;
    void beginCounting(int balance);

    engine::Ref<engine::Text> _text;
    int _coins = 0;
    float _coinsChangeSpeed = 0;
    double owed_ = 0;  ///< The part of a coin not yet counted, without which a slow count would never move.
};

/// Loads a scene as soon as it starts.
class SceneLoader : public engine::Component {
public:
    std::string _sceneName;

protected:
    void onStart() override;
};
