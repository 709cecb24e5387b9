#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/scene/singleton.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/event.h"
#include "game/template/settings_assets.h"

class ConsentPanel;
class LoadingPanel;
class RatingPopUp;

// The services of the ball-game template that the tower game grew from. What they store is plain, and apart from the
// player's records: these coins are not the head bar's, and this sound switch is not the music settings'.

class AudioManager : public Singleton<AudioManager> {
public:
    static inline engine::Event<bool> SoundStateChanged;

    static bool IsSoundEnable();
    static void setIsSoundEnable(bool enabled);

    /// Plays the clip on an object of its own, which goes when the clip is over.
    static engine::AudioSource& PlayClipAtPoint(const engine::AudioClipRef& clip, engine::Vec3 position);
};

class ResourceManager : public Singleton<ResourceManager> {
public:
    static constexpr std::string_view SELECTED_SKIN_KEY = "SelectedSkin";

    static inline engine::Event<int> CoinsChanged;
    static inline engine::Event<const std::string&> ProductPurchased;
    static inline engine::Event<bool> ProductRestored;
    static inline engine::Event<const PlayerSkin&> PlayerSkinSelectionChanged;

    std::shared_ptr<const ::PlayerSkins> _playerSkins;

    static int Coins();
    static void setCoins(int coins);

    /// The instance's list, or else the resource's.
    static const ::PlayerSkins& PlayerSkins();
    /// An empty record when no skin has the id.
    static PlayerSkin GetSkinById(const std::string& id);
    /// The first skin's id until one has been selected.
    static std::string GetSelectedSkin();
    static void SetSelectedSkin(const std::string& id);
    static bool IsSkinLocked(const std::string& id);
    static void SetSkinLock(const std::string& id, bool locked);

    static bool EnableAds();
    static void setEnableAds(bool enabled);
    static bool AbleToRestore() { return EnableAds(); }
    static std::string NO_ADS_PRODUCT_ID() { return GameSettings::Default().InAppSetting().removeAdsId; }
    /// There is no store to buy from, so these two do nothing and `completed` is never called.
    static void PurchaseNoAds(const std::function<void(bool)>& /*completed*/ = {}) {}
    static void RestorePurchase() {}
    static void PurchaserOnRestorePurchased(bool success) { ProductRestored(success); }
};

/// A developer's tool: the key C saves a picture of the screen beside the data folder.
class ScreenShotManager : public Singleton<ScreenShotManager> {
protected:
    void onStart() override;

private:
    void onLateFrame() override;
    engine::Routine capture();
};

/// Holds the panels that outlive a scene.
class SharedUIManager : public Singleton<SharedUIManager> {
public:
    engine::Ref<::LoadingPanel> _loadingPanel;
    engine::Ref<::RatingPopUp> _ratingPopUp;
    engine::Ref<::ConsentPanel> _consentPanel;

    /// These two are absent when there is no instance.
    static engine::Ref<::LoadingPanel> LoadingPanel() { return Instance ? Instance->_loadingPanel : nullptr; }
    static engine::Ref<::RatingPopUp> RatingPopUp() { return Instance ? Instance->_ratingPopUp : nullptr; }
    static engine::Ref<::ConsentPanel> ConsentPanel() { return Instance->_consentPanel; }
};
