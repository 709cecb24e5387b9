#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/codec/json.h"
#include "core/handlers.h"
#include "core/record.h"

/// The registry of the player's records. It keeps them as one document, on the device and on the server. Whoever
/// changes a record asks for a save; there is no timer and no batching.
class LocalData : public BFormat {
public:
    LocalData();

    static LocalData& Instance();
    static Handlers<LocalData> handlers();

    /// Makes the records and loads them from the device. Once per process.
    void init();

    /// A stored document that cannot be read is logged and changes nothing.
    void loadDataFromLocal();
    void saveDataToLocal();
    /// Saves on the device, then uploads. Nothing waits for the server's answer. The player is told once of uploads too
    /// long for a frame, until one fits again.
    void saveDataToServer();
    /// Takes the server's copy from a login's "preferences", unless both balances are already above 0, or the device
    /// has saved what the server has not taken yet: that copy would give back what was paid since. With a note of the
    /// balances, it decides as it would have when the note was taken, adds what play has moved them since, and forgets
    /// the note in the same write.
    void loadDataFromServer(const Json& dataObject);
    /// Whether the device has saved records, since it first took the server's, that the server has not taken yet.
    bool isServerBehind() const;
    /// Notes that the server holds the records as the device does, once no later upload awaits its answer.
    void S2C_preference(const Json& body);
    /// Notes the balances as the player goes in before the server's records have come, unless a note waits already.
    /// The note is kept on the device beside the records, in the same write, and so outlives the run, with what play
    /// earns meanwhile.
    void noteBalancesBeforeServerRecords();

    /// Takes a login's settings block and hands the settings to every record. A damaged block changes nothing.
    void saveGameSetting(const Json& info);
    /// Reads the stored block and applies none of it: settings count only when a login of this run brings them.
    void loadGameSetting();
    std::string getGameSettingHash() const;

    Json game_settings_info = {{"hash", ""}, {"zip", ""}};
    /// In the order of the document's members.
    std::vector<std::unique_ptr<BFormat>> allTagInfo;

private:
    static constexpr const char* documentKey = "LocalData";                ///< On the device and on the server.
    static constexpr const char* noteKey = "balancesBeforeServerRecords";  ///< On the device only.
    /// On the device only: set in the write of every save once the server's records have been taken, and removed when
    /// the server has answered the upload of the last one.
    static constexpr const char* behindKey = "serverRecordsBehind";

    std::string documentText() const;
    void applyDocument(const Json& source);
    void readNote(const Json& storedDocument);

    /// The balances when the player went in before the server's records came; null when no first login waits.
    Json balancesBeforeServerRecords_;
    bool hasTakenServerRecords_ = false;  ///< In this run.
    bool isToldOfALongUpload_ = false;
};
