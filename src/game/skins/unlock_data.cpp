/*
 * Names the unlock kinds, titles the table rows and settles how a record's progress and its
 * unlocked flag agree.
 */
#include "game/skins/unlock_data.h"

#include <array>

#include <fmt/format.h>

#include "core/codec/unicode.h"

// The names follow the order of the enumerators, so a new kind must go in at the same place in
// both; a number past None throws in at().
std::string_view nameOf(SkinUnlockType type) {
    static constexpr std::array names{"SignIn", "Score", "Level", "WatchAds", "Diamond", "Gold", "None"};
    return names.at(size_t(type));
}

void Nimbrel::SkinInfo::_UpdateTitle() {
    const std::string spriteName = skinSprite ? skinSprite->name() : "Null";
    // Names of up to four UTF-16 units get extra spaces; the "Null" of a missing sprite has four.
    _title = fmt::format("{} - {}{} \t {} \t {} [0/{}] \t     {}", skinID, spriteName,
                         codec::utf16Length(spriteName) <= 4 ? "     " : "", ballMaterial ? ballMaterial->name : "Null",
                         nameOf(unlockType), unlockProgressMax, lockTipText);
}

UnlockData::UnlockData(int id, bool unlocked, bool isNew, SkinUnlockType type, int progress, int progressMax)
    : skinID(id),
      isUnlock(unlocked),
      isNewUnlock(isNew),
      unlockProgress(unlocked ? progressMax : progress),
      unlockType(type),
      unlockProgressMax(progressMax) {}

UnlockData::UnlockData(const Nimbrel::SkinInfo& info)
    : skinID(info.skinID),
      isUnlock(info.isUnlock()),
      isNewUnlock(info.isNewUnlock),
      unlockProgress(info.unlockProgressCurrent),
      unlockType(info.unlockType),
      unlockProgressMax(info.unlockProgressMax) {}

void UnlockData::CopyFrom(const UnlockData& other) {
    *this = other;
    // Only raises the flag: 10 of 10 unlocks, while 9 of 10 leaves it as the other record had it.
    if (unlockProgress == unlockProgressMax) isUnlock = true;
}
