#pragma once

#include <string>
#include <string_view>

#include "engine/render/material.h"

/// Stored as its number.
enum class SkinUnlockType { SignIn, Score, Level, WatchAds, Diamond, Gold, None };

std::string_view nameOf(SkinUnlockType type);

namespace Nimbrel {

/// One row of the skin table.
class SkinInfo {
public:
    std::string _title;
    int skinID = 0;
    engine::SpriteRef skinSprite;
    engine::MaterialRef ballMaterial;
    bool isDefaultSkin = false;
    /// These two come from the skin's unlock record.
    SkinUnlockType unlockType = SkinUnlockType::Gold;
    int unlockProgressMax = 1000;
    std::string lockTipText;

    int unlockProgressCurrent = 0;
    bool isCurrentSkin = false;
    bool needGuidView = false;  ///< The shop scrolls to this skin when it next opens.
    bool isNewUnlock = false;

    bool isUnlock() const { return isDefaultSkin || unlockProgressCurrent >= unlockProgressMax; }
    bool isUnlockable() const { return isUnlock(); }
    void _UpdateTitle();
};

}  // namespace Nimbrel

/// One skin's stored unlock state.
struct UnlockData {
    int skinID = 0;
    bool isUnlock = false, isNewUnlock = false;
    int unlockProgress = 0;  ///< Below 0 counts as complete.
    SkinUnlockType unlockType = SkinUnlockType::SignIn;
    int unlockProgressMax = 0;  ///< 0 leaves the row's own maximum in force.

    UnlockData() = default;
    /// An unlocked record's progress is its maximum, whatever was passed.
    UnlockData(int id, bool unlocked, bool isNew, SkinUnlockType type, int progress, int progressMax);
    explicit UnlockData(const Nimbrel::SkinInfo& info);

    /// Counts as unlocked afterwards when the progress equals the maximum.
    void CopyFrom(const UnlockData& other);

    int watchAdCount() const { return unlockProgress; }
    void setWatchAdCount(int count) { unlockProgress = count; }
    int signInCount() const { return unlockProgress; }
    void setSignInCount(int count) { unlockProgress = count; }

    bool operator==(const UnlockData&) const = default;
};
