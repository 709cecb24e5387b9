/*
 * Keeps the table of skins in step with the unlock records in local storage. On waking, a
 * controller reads the records, fills gaps from defaults and passes them with the chosen id to the
 * game manager; InitSkinInfo copies such records into the table rows and puts the chosen skin on.
 * From then on CheckSkinUnlock moves the rows' progress and announces changes, and it refuses to
 * work until InitSkinInfo has run. Whether a row is unlocked follows from its default flag and its
 * progress, while the records are saved only as one complete list under a single key.
 */
#include "game/skins/skin_controller.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "core/game_config.h"
#include "core/local_save.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "game/level/game_facade.h"
#include "game/level/game_manager.h"
#include "game/level/level_manager.h"
#include "game/stage/power.h"

namespace Nimbrel {
namespace {

using Records = std::vector<UnlockData>;

Json toJson(const UnlockData& record) {
    return {{"skinID", record.skinID},
            {"isUnlock", record.isUnlock},
            {"isNewUnlock", record.isNewUnlock},
            {"unlockProgress", record.unlockProgress},
            {"unlockType", int(record.unlockType)},
            {"unlockProgressMax", record.unlockProgressMax}};
}

// Throws on a number outside the enum or a missing skinID, and loadReadableRecords catches this
// row by row. None is the last kind, so 0 to 6 pass and 7 is refused.
UnlockData fromJson(const Json& stored) {
    const int type = values::toInt(values::member(stored, "unlockType"));
    if (type < 0 || type > int(SkinUnlockType::None)) throw std::out_of_range(fmt::format("no unlock type {}", type));

    // Filled field by field, because the six-value constructor would overwrite an unlocked
    // record's stored progress with its maximum.
    UnlockData record;
    record.skinID = values::toInt(stored.at("skinID"));
    record.isUnlock = values::toFlag(values::member(stored, "isUnlock"));
    record.isNewUnlock = values::toFlag(values::member(stored, "isNewUnlock"));
    record.unlockProgress = values::toInt(values::member(stored, "unlockProgress"));
    record.unlockType = SkinUnlockType(type);
    record.unlockProgressMax = values::toInt(values::member(stored, "unlockProgressMax"));
    return record;
}

std::optional<UnlockData> recordWithId(const Records& records, int skinID) {
    const auto match = std::ranges::find(records, skinID, &UnlockData::skinID);
    return match == records.end() ? std::nullopt : std::optional(*match);
}

// Prefers what is stored, then the built-in default, then the row's own type and maximum. As the
// defaults cover ids 0 to 7, a new skin 8 comes out locked at 0 of its row's maximum.
UnlockData recordFor(const SkinInfo& row, const Records& stored) {
    if (const auto record = recordWithId(stored, row.skinID)) return *record;
    if (const auto record = HGameSkinController::GetDefaultUnlockData(row.skinID)) return *record;
    UtilsLog::log(fmt::format("皮肤 SkinID = {} 使用了面板默认属性", row.skinID));
    return {row.skinID, false, false, row.unlockType, 0, row.unlockProgressMax};
}

/// Score and level skins follow the game's own statistics; every other kind keeps its own count.
int progressOf(SkinUnlockType type, int ownCount) {
    if (type == SkinUnlockType::Score) return MyGame::GameManager::BEST_SCORE();
    if (type == SkinUnlockType::Level) return Game::LevelManager::CompletedLevel();
    return ownCount;
}

// Announces a skin only when this step changes its unlocked state: for a non-default skin with a
// maximum of 10, going from 9 to 10 is announced and from 10 to 11 is not. The test uses the row's
// own maximum; progressMax goes only into the announcement.
void advance(SkinInfo& row, int progress, SkinUnlockType type, int progressMax) {
    const bool wasUnlockable = row.isUnlockable();
    row.unlockProgressCurrent = progress;
    if (row.isUnlockable() == wasUnlockable) return;
    row.needGuidView = row.isNewUnlock = true;
    HGameManager::instance().OnNewSkinUnlockable({row.skinID, true, true, type, progress, progressMax});
}

}  // namespace

HGameSkinController& HGameSkinController::instance() {
    if (!m_instance) m_instance = engine::findComponent<HGameSkinController>();
    return *m_instance;
}

void HGameSkinController::onWake() {
    if (&instance() == this) {
        object().keepAcrossLoads();
    } else {
        object().destroy();
    }
    initSkinsData();
}

std::shared_ptr<SkinInfo> HGameSkinController::GetSkinInfo(int skinID) const {
    const auto match = std::ranges::find(SkinInfos, skinID, &SkinInfo::skinID);
    return match == SkinInfos.end() ? nullptr : *match;
}

Records HGameSkinController::initSkinsData() {
    const int useSkinID = GetUseSkinID();
    auto stored = loadReadableRecords();
    if (!stored) {
        // The defaults are stored at once, which fixes the thresholds now in force: while these
        // records stay readable, later starts use them instead of asking the configuration again.
        stored = Readable{GetAllDefaultUnlockDatas()};
        SaveUnlockDatas(stored->records);
    }
    const auto& table = instance().SkinInfos;
    // A count that differs means that the table and the store do not cover the same skins. The
    // isWhole test is needed as well: nine stored rows with one damaged leave eight, which would
    // match a table of eight.
    if (!stored->isWhole || stored->records.datas.size() != table.size()) {
        UnlockDataArray rebuilt;
        for (const auto& row : table) rebuilt.datas.push_back(recordFor(*row, stored->records.datas));
        SaveUnlockDatas(rebuilt);
        stored->records = rebuilt;
    }
    HGameManager::instance().InitSkinController(useSkinID, stored->records.datas);
    return stored->records.datas;
}

void HGameSkinController::InitSkinInfo(int useSkinID, const Records& allUnlockDatas) {
    isInit = true;
    const auto inUse = GetSkinInfo(useSkinID);
    OnChangePlayerSkin(inUse ? inUse : GetSkinInfo(0));

    for (const UnlockData& record : allUnlockDatas) {
        const auto row = GetSkinInfo(record.skinID);
        if (!row) continue;
        if (record.unlockProgressMax != 0) row->unlockProgressMax = record.unlockProgressMax;
        row->unlockType = record.unlockType;
        // The maximum must be in place by now, since a negative progress is replaced by it: -1
        // with a maximum of 1000 becomes 1000, and isUnlock() is then true. The record's own
        // isUnlock is not copied.
        row->unlockProgressCurrent =
            record.unlockProgress < 0 ? row->unlockProgressMax : progressOf(record.unlockType, record.unlockProgress);
        row->isNewUnlock = record.isNewUnlock;
    }
}

void HGameSkinController::OnChangePlayerSkin(const std::shared_ptr<SkinInfo>& info) {
    if (!info) throw std::invalid_argument("The skin table has no such skin");
    if (currentSkinInfo) currentSkinInfo->isCurrentSkin = false;
    info->isCurrentSkin = true;
    currentSkinInfo = info;

    // A scene may have no HPlayer; the choice is then still recorded and reported. Balls take
    // ballMaterial when they wake, so a change here shows on the balls fired after it.
    if (const auto player = engine::findComponent<HPlayer>()) {
        player->ChangePlayerSkin(info->skinSprite);
        player->ballMaterial = info->ballMaterial;
    }
    HGameManager::instance().OnUseSkinCallback(*info);
}

void HGameSkinController::CheckSkinUnlock(const Records& targetUnlockDatas) {
    if (!isInit) return UtilsLog::logError("未初始化 HGameSkinController");

    for (const UnlockData& record : targetUnlockDatas) {
        const auto row = GetSkinInfo(record.skinID);
        if (row) advance(*row, record.unlockProgress, record.unlockType, record.unlockProgressMax);
    }
    // Only Score and Level rows can move here, as progressOf reads them from the statistics. The
    // other kinds get back the progress they already have, so nothing is announced twice for them.
    for (const auto& row : SkinInfos) {
        advance(*row, progressOf(row->unlockType, row->unlockProgressCurrent), row->unlockType, row->unlockProgressMax);
    }
}

int HGameSkinController::GetUseSkinID() { return PrefManager::GetInt(USE_SKIN_ID); }
void HGameSkinController::SetUseSkinID(int skinID) { PrefManager::SetInt(USE_SKIN_ID, skinID); }

std::optional<HGameSkinController::Readable> HGameSkinController::loadReadableRecords() {
    const std::string text = PrefManager::GetString(UNLOCK_DATA);
    if (text.empty() || text == "{}") return std::nullopt;
    Json rows;
    try {
        rows = codec::parseJson(text).at("datas").get_ref<const Json::array_t&>();
    } catch (const std::exception& error) {
        engine::log::warning(fmt::format("The stored {} cannot be read: {}", UNLOCK_DATA, error.what()));
        return std::nullopt;
    }
    // One damaged row costs its own skin alone: the rest are bought or earned, and stay so.
    Readable readable;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        try {
            readable.records.datas.push_back(fromJson(rows[index]));
        } catch (const std::exception& error) {
            readable.isWhole = false;
            const Json& id = values::member(rows[index], "skinID");
            // The id is dumped as it stands, because it may be the damaged part; converting it
            // could throw again, out of this handler.
            const std::string skin = id.is_null() ? "unknown" : id.dump();
            engine::log::warning(fmt::format("Row {} of the stored {} (skin {}) cannot be read and is rebuilt: {}",
                                             index, UNLOCK_DATA, skin, error.what()));
        }
    }
    return readable;
}

std::optional<HGameSkinController::UnlockDataArray> HGameSkinController::LoadAllUnlockDatas() {
    auto readable = loadReadableRecords();
    return readable ? std::optional(std::move(readable->records)) : std::nullopt;
}

void HGameSkinController::SaveUnlockDatas(const UnlockDataArray& records) {
    Json datas = Json::array();
    for (const UnlockData& record : records.datas) datas.push_back(toJson(record));
    PrefManager::SetString(UNLOCK_DATA, codec::dumpJsonIndented({{"datas", datas}}));
}

// Reads the whole list, changes one entry and writes it all back. CopyFrom settles the unlocked
// flag: a record with 1000 of 1000 is stored as unlocked even if it came in locked.
void HGameSkinController::SaveUnlockData(const UnlockData& record) {
    UnlockDataArray stored = LoadAllUnlockDatas().value_or(GetAllDefaultUnlockDatas());
    const auto match = std::ranges::find(stored.datas, record.skinID, &UnlockData::skinID);
    if (match != stored.datas.end()) match->CopyFrom(record);
    SaveUnlockDatas(stored);
}

std::optional<Records> HGameSkinController::LoadUnlockDatas(const std::vector<int>& skinIDs) {
    const auto stored = LoadAllUnlockDatas();
    if (!stored) return std::nullopt;
    Records records;
    // Ids without a record are skipped, so the result can be shorter: with records 0 to 7, the ids
    // 1, 9, 2 give 2 and then 1.
    for (const int skinID : std::views::reverse(skinIDs)) {
        if (const auto record = recordWithId(stored->datas, skinID)) records.push_back(*record);
    }
    return records;
}

std::optional<UnlockData> HGameSkinController::LoadUnlockData(int skinID) {
    const auto stored = LoadAllUnlockDatas();
    return stored ? recordWithId(stored->datas, skinID) : std::nullopt;
}

HGameSkinController::UnlockDataArray HGameSkinController::GetAllDefaultUnlockDatas() {
    UnlockDataArray records;
    // The dereference relies on the switch below having a case for each id under
    // DEFAULT_UNLOCK_DATA_COUNT; raise the count only together with a new case.
    for (int id = 0; id < DEFAULT_UNLOCK_DATA_COUNT; ++id) records.datas.push_back(*GetDefaultUnlockData(id));
    return records;
}

std::optional<UnlockData> HGameSkinController::GetDefaultUnlockData(int skinID) {
    using enum SkinUnlockType;
    const auto locked = [skinID](SkinUnlockType type, int needed) {
        return UnlockData(skinID, false, false, type, 0, needed);
    };
    switch (skinID) {
        case 0: return UnlockData(0, true, false, None, 0, 0);
        case 1: return locked(Level, GameConfig::low_level_number());
        case 2: return locked(Score, GameConfig::high_point_number());
        case 3: return locked(WatchAds, GameConfig::low_ad_number());
        case 4: return locked(Level, GameConfig::high_level_number());
        case 5: return locked(WatchAds, GameConfig::high_ad_number());
        case 6: return locked(Gold, GameConfig::high_coin_number());
        case 7: return locked(Diamond, GameConfig::high_diamod_number());
    }
    UtilsLog::log(fmt::format("不存在 SkinID = {} 的默认后台数据", skinID));
    return std::nullopt;
}

}  // namespace Nimbrel
