/*
 * Template controls that pass taps to the static services and redraw from what is saved there. A
 * tap does not redraw its own control: the service stores the value and raises an event, and the
 * subscribed control reads it back. The events are static and outlive a scene, so the sound and
 * purchase buttons unsubscribe when disabled. The coin label works over several frames: a change
 * sets its counting speed, and the frame handler then moves the number.
 */
#include "game/template/buttons.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/utils.h"
#include "engine/platform/clock.h"
#include "game/level/game_manager.h"
#include "game/template/services.h"
#include "shell/pop_ups.h"

void SoundButton::onEnabled() {
    show(AudioManager::IsSoundEnable());
    AudioManager::SoundStateChanged.add(this, &SoundButton::show);
}

void SoundButton::onDisabled() { AudioManager::SoundStateChanged.remove(this); }
// Sprite 0 is the picture for sound on, sprite 1 the one for sound off.
void SoundButton::show(bool isOn) { _button->image().sprite = _soundEnableAndDisableSprites[isOn ? 0 : 1]; }

void SoundButton::onPointerClick(const engine::PointerEvent&) {
    AudioManager::setIsSoundEnable(!AudioManager::IsSoundEnable());
}

void FavoriteButton::onPointerClick(const engine::PointerEvent&) { RatingButton::OpenUrl(); }

void NoAdsButton::onEnabled() {
    ResourceManager::ProductPurchased.add(this, [this](const std::string&) { refresh(); });
}

void NoAdsButton::onDisabled() { ResourceManager::ProductPurchased.remove(this); }
void NoAdsButton::refresh() { object().setActive(ResourceManager::EnableAds()); }
void NoAdsButton::onPointerClick(const engine::PointerEvent&) { ResourceManager::PurchaseNoAds(); }

void RestoreButton::onEnabled() {
    ResourceManager::ProductRestored.add(this, [this](bool) { refresh(); });
    ResourceManager::ProductPurchased.add(this, [this](const std::string&) { refresh(); });
}

void RestoreButton::onDisabled() {
    ResourceManager::ProductRestored.remove(this);
    ResourceManager::ProductPurchased.remove(this);
}

void RestoreButton::refresh() { object().setActive(Utils::getPlatformName() == "IOS" && ResourceManager::EnableAds()); }

void RewardCoinsButton::onWake() {
    _coinsTxt->setText(fmt::format("+{0}", _rewardCoins));
    _button = object().get<engine::Button>();
    _button->onClick.add(this, &RewardCoinsButton::OnClickButton);
}

void CoinsText::setCoins(int coins) {
    _coins = coins;
    _text->setText(std::to_string(coins));
}

void CoinsText::onEnabled() {
    setCoins(ResourceManager::Coins());
    // The label has no handler for being disabled, so removing first keeps it to one subscription
    // however often it is enabled.
    ResourceManager::CoinsChanged.remove(this);
    ResourceManager::CoinsChanged.add(this, &CoinsText::beginCounting);
}

void CoinsText::beginCounting(int balance) {
    // Taken in double, since the difference of two ints can overflow. With 20 shown and a balance
    // of 50, the change is 30, and over 0.3 seconds that gives about 100 coins a second.
    const double change = std::abs(double(balance) - _coins);
    _coinsChangeSpeed = change <= _maxInstanceUpdateCoinsChange ? 100000 : float(change / _coinChangeTime);
    owed_ = 0;
}

void CoinsText::onFrame() {
    // Reads the saved balance afresh, so the count heads for the latest value even if it changes
    // midway.
    const double missing = double(ResourceManager::Coins()) - _coins;
    if (missing == 0) return;
    double step = 0;
    // At 100 coins a second and 60 frames a second, a frame is worth 1.67 coins: the first shows 1
    // and keeps 0.67, the next has 2.33, shows 2 and keeps 0.33.
    owed_ = std::modf(owed_ + _coinsChangeSpeed * engine::clock::frameTime(), &step);
    // The clamp works in both directions and stops the last step exactly on the balance.
    setCoins(int(_coins + std::clamp(missing, -step, step)));
}

void SceneLoader::onStart() { MyGame::GameManager::LoadScene(_sceneName, false, 1); }
