/*
 * Static services over the saved preferences: sound, coins, skins and advertisements. Values are
 * read from the store on each call and not cached here, so callers see the same state without an
 * instance. Setters that announce a change save first and raise the event afterwards, so a
 * listener that reads back gets the new value. Skin queries combine the fixed skin list with what
 * is saved under each skin's id.
 */
#include "game/template/services.h"

#include <algorithm>

#include <fmt/chrono.h>

#include "core/local_save.h"
#include "engine/platform/clock.h"
#include "engine/platform/desktop.h"
#include "engine/render/renderer.h"
#include "engine/scene/resources.h"
#include "engine/ui/input_field.h"

namespace {

// Names in the player's saved data. With a changed name the old value is no longer found, and the
// default applies.
constexpr std::string_view soundKey = "IsSoundEnable", coinsKey = "Coins", adsKey = "EnableAds";

std::string lockKey(const std::string& skinId) { return "SkinLock_" + skinId; }

template <class Asset>
const Asset& loadAsset() {
    const auto asset = engine::resources::load<Asset>(Asset::DEFAULT_NAME);
    // Callers get a reference and cannot be handed a null, so a missing resource has to raise.
    if (!asset) throw std::runtime_error(fmt::format("The resource {} is missing", Asset::DEFAULT_NAME));
    return *asset;
}

}  // namespace

const GameSettings& GameSettings::Default() { return loadAsset<GameSettings>(); }

bool AudioManager::IsSoundEnable() { return PrefManager::GetBool(soundKey, true); }

void AudioManager::setIsSoundEnable(bool enabled) {
    // An unchanged value raises no event, so listeners hear of real switches only.
    if (enabled == IsSoundEnable()) return;
    PrefManager::SetBool(soundKey, enabled);
    SoundStateChanged(enabled);
}

engine::AudioSource& AudioManager::PlayClipAtPoint(const engine::AudioClipRef& clip, engine::Vec3 position) {
    const engine::ObjectRef speaker = engine::Object::create("Clip");
    speaker->setPosition(position);
    auto& source = speaker->add<engine::AudioSource>();
    source.clip = clip;
    source.play();
    // The caller may use the returned source only until this timer destroys its object. Without a
    // clip the delay is 0.
    source.invokeAfter(clip ? clip->length() : 0, [speaker] { speaker->destroy(); });
    return source;
}

int ResourceManager::Coins() { return PrefManager::GetInt(coinsKey); }

void ResourceManager::setCoins(int coins) {
    if (coins == Coins()) return;
    PrefManager::SetInt(coinsKey, coins);
    // Sends the new balance, not the difference: going from 100 to 150 sends 150.
    CoinsChanged(coins);
}

const PlayerSkins& ResourceManager::PlayerSkins() {
    // Falls back to the resource both when there is no instance and when the instance has no list.
    return Instance && Instance->_playerSkins ? *Instance->_playerSkins : loadAsset<::PlayerSkins>();
}

PlayerSkin ResourceManager::GetSkinById(const std::string& id) {
    const auto& skins = PlayerSkins();
    // The search goes in list order, so of two skins with the same id the first is found.
    const auto found = std::ranges::find(skins, id, &PlayerSkin::id);
    return found == skins.end() ? PlayerSkin{} : *found;
}

std::string ResourceManager::GetSelectedSkin() {
    const auto& skins = PlayerSkins()._playerSkins;
    // Before any choice is saved, an empty list gives an empty id. A saved id is returned without
    // a check that its skin still exists.
    return PrefManager::GetString(SELECTED_SKIN_KEY, skins.empty() ? "" : skins.front().id);
}

void ResourceManager::SetSelectedSkin(const std::string& id) {
    PrefManager::SetString(SELECTED_SKIN_KEY, id);
    // Raised even when the same skin is chosen again, and with an empty record for an unknown id.
    // The record is a temporary, so a listener that keeps it must copy it.
    PlayerSkinSelectionChanged(GetSkinById(id));
}

bool ResourceManager::IsSkinLocked(const std::string& id) {
    // A skin that is not locked from the start is never locked, whatever is saved. One that is
    // stays locked until false is saved for it. An unknown id counts as unlocked.
    return GetSkinById(id).preLocked && PrefManager::GetBool(lockKey(id), true);
}

void ResourceManager::SetSkinLock(const std::string& id, bool locked) { PrefManager::SetBool(lockKey(id), locked); }

bool ResourceManager::EnableAds() { return PrefManager::GetBool(adsKey, true); }
// Saves without raising an event, unlike the coin and sound setters.
void ResourceManager::setEnableAds(bool enabled) { PrefManager::SetBool(adsKey, enabled); }

void ScreenShotManager::onStart() { engine::log::info(engine::desktop::dataFolder().string()); }

void ScreenShotManager::onLateFrame() {
    if (engine::shortcutWentDown("c")) startRoutine(capture());
}

engine::Routine ScreenShotManager::capture() {
    // Waits until the frame is finished, so the picture shows it whole.
    co_await engine::endOfFrame();
    const std::tm now = fmt::localtime(std::time_t(engine::clock::unixMillis() / 1000));
    // The hour is written without a leading zero, the minutes and seconds with one: 9:05:07 ends
    // in _90507.
    const std::string name = fmt::format("Screenshot_{0:%Y%m%d}_{1}{0:%M%S}.png", now, now.tm_hour);
    engine::savePng(engine::captureScreen(), (engine::desktop::dataFolder() / "..").lexically_normal() / name);
    engine::log::info("Screen Shot Captured");
}
