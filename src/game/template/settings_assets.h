/*
 * Plain data records for the template's settings and its skin list. Two of them, GameSettings and
 * PlayerSkins, are resources found by their DEFAULT_NAME, which the loader in services.cpp reads
 * from the type. Their data members are public so that they can be filled in, while the code that
 * uses them gets constant references.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

struct InAppSetting {
    bool enable = false;
    std::string removeAdsId;
};

struct DailyRewardSetting {
    bool enable = false;
    std::vector<int> rewards;
};

struct AdmobSetting {
    bool enable = false;
    std::string interstitialId, admobRewardedId;
};

struct AdsSettings {
    AdmobSetting iosAdmobSetting, androidAdmobSetting;
    glm::ivec2 minAndMaxGameOversBetweenInterstitialAds{0};
};

struct PrivatePolicySetting {
    bool enable = false;  ///< Whether the consent panel offers its privacy button.
    std::string url;
};

/// The template's settings, a resource.
struct GameSettings {
    static constexpr std::string_view DEFAULT_NAME = "GameSettings";
    // These texts match the names of the data members below, letter for letter.
    static constexpr std::string_view IOS_APP_ID = "_iosAppId", IN_APP_SETTING = "_inAppSetting",
                                      DAILY_REWARD_SETTING = "_dailyRewardSetting",
                                      PRIVATE_POLICY_SETTING = "_privatePolicySetting", ADS_SETTINGS = "_adsSettings";

    /// Raises when the resource is missing.
    static const GameSettings& Default();

    const std::string& IosAppId() const { return _iosAppId; }
    // The leading colons are needed because the method has the same name as the type and hides it
    // inside this struct.
    const ::InAppSetting& InAppSetting() const { return _inAppSetting; }
    const ::DailyRewardSetting& DailyRewardSetting() const { return _dailyRewardSetting; }
    const ::AdsSettings& AdsSettings() const { return _adsSettings; }
    // A shortcut into the advertisement settings; there is no second copy to keep in step.
    const AdmobSetting& IosAdmobSetting() const { return _adsSettings.iosAdmobSetting; }
    const AdmobSetting& AndroidAdmobSetting() const { return _adsSettings.androidAdmobSetting; }
    const ::PrivatePolicySetting& PrivatePolicySetting() const { return _privatePolicySetting; }

    std::string _iosAppId;
    ::InAppSetting _inAppSetting;
    ::DailyRewardSetting _dailyRewardSetting;
    ::AdsSettings _adsSettings;
    ::PrivatePolicySetting _privatePolicySetting;
};

struct LockDetails {
    enum class Type { Coins };

    // Coins are the one kind of price, so a record left at its defaults costs 0 coins.
    Type type = Type::Coins;
    int value = 0;  ///< The price.
};

/// One skin of the template's own list, which has nothing to do with the skin shop's table.
struct PlayerSkin {
    // Also the key to the player's saved lock and selection, and part of the icon's file name.
    // Changing it cuts a skin off from all three.
    std::string id;
    engine::SpriteRef icon;
    // The state before the player has unlocked anything. The saved lock counts only when this is
    // true.
    bool preLocked = false;
    LockDetails lockDetails;
    engine::Template prefab;
};

/// The template's list of skins, a resource.
struct PlayerSkins {
    static constexpr std::string_view DEFAULT_NAME = "PlayerSkins";

    std::vector<PlayerSkin> _playerSkins;

    // These two let a range loop and the standard algorithms run over the list directly, as
    // GetSkinById does.
    auto begin() const { return _playerSkins.begin(); }
    auto end() const { return _playerSkins.end(); }
};
