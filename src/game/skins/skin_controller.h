#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/skins/unlock_data.h"

namespace Nimbrel {

/// Owns the skin table and its stored unlock records, and dresses the cannon. The first one to wake lives for the run;
/// each later one dresses its own scene's cannon from the first one's table and is then discarded.
class HGameSkinController : public engine::Component {
public:
    /// The unit of storage.
    struct UnlockDataArray {
        std::vector<UnlockData> datas;

        UnlockData& operator[](int index) { return datas.at(index); }
        int Length() const { return int(datas.size()); }
        std::vector<UnlockData> ToArray() const { return datas; }
    };

    static constexpr const char* USE_SKIN_ID = "USE_SKIN_ID";
    static constexpr const char* UNLOCK_DATA = "UNLOCK_DATA";
    static constexpr int DEFAULT_UNLOCK_DATA_COUNT = 8;

    /// Raises MissingObject when there is none.
    static HGameSkinController& instance();

    std::vector<std::shared_ptr<SkinInfo>> SkinInfos;
    static inline std::shared_ptr<SkinInfo> currentSkinInfo;
    static inline bool isInit = false;

    const std::vector<std::shared_ptr<SkinInfo>>& infos() const { return SkinInfos; }
    /// Null when no row has that id.
    std::shared_ptr<SkinInfo> GetSkinInfo(int skinID) const;

    /// Loads the records, or makes them, applies them to the registered table and returns them.
    static std::vector<UnlockData> initSkinsData();
    /// An id without a row falls back to skin 0, and a record without a row is passed over.
    void InitSkinInfo(int useSkinID, const std::vector<UnlockData>& allUnlockDatas);
    /// Takes the given records' progress, then the best score and the completed level, and announces each skin whose
    /// unlocked state has changed.
    void CheckSkinUnlock(const std::vector<UnlockData>& targetUnlockDatas);
    void OnChangePlayerSkin(const std::shared_ptr<SkinInfo>& info);

    // The stored values

    static int GetUseSkinID();
    static void SetUseSkinID(int skinID);
    /// None when nothing is stored, or nothing that can be read. A row that cannot be read is logged and left out.
    static std::optional<UnlockDataArray> LoadAllUnlockDatas();
    static void SaveUnlockDatas(const UnlockDataArray& records);
    /// Replaces the stored record of the same id, when there is one.
    static void SaveUnlockData(const UnlockData& record);
    /// In the reverse order of the ids.
    static std::optional<std::vector<UnlockData>> LoadUnlockDatas(const std::vector<int>& skinIDs);
    static std::optional<UnlockData> LoadUnlockData(int skinID);

    /// The thresholds are those of the online configuration at this moment.
    static UnlockDataArray GetAllDefaultUnlockDatas();
    static std::optional<UnlockData> GetDefaultUnlockData(int skinID);

protected:
    void onWake() override;

private:
    struct Readable {
        UnlockDataArray records;
        bool isWhole = true;  ///< False when a row was left out.
    };
    static std::optional<Readable> loadReadableRecords();

    static inline engine::Ref<HGameSkinController> m_instance;
};

}  // namespace Nimbrel
