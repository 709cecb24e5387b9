/*
 * Gathers all player records into one JSON document, stores it on the device, uploads it, and
 * decides at login whether the server's copy replaces it. Two extra keys on the device steer that
 * decision: a note of the balances from before the server's records came, and a mark that the
 * server is behind. Each save writes the document and brings both keys up to date; a good answer
 * to the last upload removes the mark. `init` has to run first, since loading and saving go
 * through the list that it fills.
 */
#include "data/local_data.h"

#include <utility>

#include "core/global.h"
#include "core/local_save.h"
#include "core/notification_center.h"
#include "core/utils.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/card_data.h"
#include "data/game_data.h"
#include "data/other_data.h"
#include "data/redeem_award.h"
#include "engine/platform/preferences.h"
#include "locale/word.h"
#include "net/network_ctrl.h"
#include "net/socket_send.h"

namespace {

constexpr const char* settingsKey = "game_settings";

/// Damaged data from the device or the server costs only the step that reads it.
void readOrLog(const engine::Action& step) {
    // Catches per step, so the caller goes on with the next one.
    try {
        step();
    } catch (const std::exception& error) {
        UtilsLog::log(error.what());
    }
}

}  // namespace

LocalData::LocalData() : BFormat("LocalData") {}

LocalData& LocalData::Instance() {
    static LocalData instance;
    return instance;
}

Handlers<LocalData> LocalData::handlers() { return {{"S2C_preference", &LocalData::S2C_preference}}; }

void LocalData::init() {
    allTagInfo.push_back(std::make_unique<CardData>());
    allTagInfo.push_back(std::make_unique<OtherData>());
    // An object apart from Instance(), there for the registry's own member of the document. Its
    // own list stays empty.
    allTagInfo.push_back(std::make_unique<LocalData>());
    allTagInfo.push_back(std::make_unique<GameData>());
    allTagInfo.push_back(std::make_unique<RedeemAward>());
    allTagInfo.push_back(std::make_unique<Word>());
    LocalSave::get().getItem("renew");
    loadDataFromLocal();
    Notificationcenter::getInstance().addObjToList(this, "S2C_preference", "S2C_preference");
}

void LocalData::loadDataFromLocal() {
    UtilsLog::log("账户维护：重新加载所有本地缓存数据");
    readOrLog([&] {
        const Json document = Utils::getDictionaryFromObj(LocalSave::get().getItem(documentKey));
        // The records come first: readNote may save the whole document, which would write built-in
        // values over stored ones that had not been loaded yet.
        applyDocument(document);
        readNote(document);
    });
}

void LocalData::saveDataToLocal() {
    // Lives until the method returns, so that the document, the note and the mark go out as one
    // write.
    const engine::preferences::OneWrite documentAndNote;
    LocalSave::get().setItem(documentKey, documentText());
    if (!balancesBeforeServerRecords_.is_null()) {
        LocalSave::get().setItem(noteKey, codec::dumpJson(balancesBeforeServerRecords_));
    } else if (PrefManager::HasKey(noteKey)) {
        LocalSave::get().removeItem(noteKey);
    }
    // Set once and left alone by later saves, until S2C_preference removes it.
    if (hasTakenServerRecords_ && !isServerBehind()) LocalSave::get().setItem(behindKey, "true");
}

void LocalData::saveDataToServer() {
    saveDataToLocal();
    const bool isTooLong = SocketSend::C2S_preference(documentKey, documentText(), true) == NetWorkCtrl::Sent::TooLong;
    // Until one fits again, the server's copy falls behind, and a reinstall would bring back an old one.
    if (isTooLong && !std::exchange(isToldOfALongUpload_, true) && Global::MainCtr) {
        Global::Toast(Word::Common["RecordsTooLong"]);
    }
    if (!isTooLong) isToldOfALongUpload_ = false;
}

void LocalData::loadDataFromServer(const Json& dataObject) {
    // Emptied before the save below, which then removes the note's key from the device.
    const Json note = std::exchange(balancesBeforeServerRecords_, nullptr);
    // Puts the balances back to the note before the test below. With a note of 0 coins and 50
    // earned since, the test sees 0; a server copy of 200 is taken, and adding the gains makes
    // 250.
    const Json gains = note.is_null() ? Json() : RedeemAward::rollBackTo(note);
    // A single balance at 0 is enough to take the server's copy, unless the mark is set.
    const bool keepsOwnCopy =
        isServerBehind() || (RedeemAward::getCurrentDiamond() > 0 && RedeemAward::getCurrentCoin() > 0);
    if (!keepsOwnCopy) readOrLog([&] { applyDocument(values::member(dataObject, documentKey)); });
    if (!gains.is_null()) RedeemAward::addGains(gains);
    // What play moved meanwhile the server has not taken yet; the copy that it sent, it has.
    hasTakenServerRecords_ = !gains.is_null();
    try {
        if (!keepsOwnCopy || !note.is_null()) saveDataToLocal();
    } catch (...) {
        // Taken in memory all the same: every later save notes that the server is behind.
        hasTakenServerRecords_ = true;
        throw;
    }
    hasTakenServerRecords_ = true;
}

// The key's presence is the state; its value is not read.
bool LocalData::isServerBehind() const { return PrefManager::HasKey(behindKey); }

void LocalData::S2C_preference(const Json& body) {
    // After an error, or while an upload is still kept, the server may lack the latest save, so
    // the mark stays.
    if (!values::member(body, "err").is_null() || NetWorkCtrl::Instance().keepsAnUpload()) return;
    if (isServerBehind()) LocalSave::get().removeItem(behindKey);
}

void LocalData::noteBalancesBeforeServerRecords() {
    // A second note would already contain what play has earned since the first, and those gains
    // would be lost from the sum.
    if (!balancesBeforeServerRecords_.is_null()) return;
    balancesBeforeServerRecords_ = RedeemAward::balances();
    saveDataToLocal();
}

void LocalData::saveGameSetting(const Json& info) {
    readOrLog([&] {
        // A block without "zip" brings nothing new, and the one held in memory is applied again.
        const bool isNew = !values::toText(values::member(info, "zip")).empty();
        const Json& block = isNew ? info : game_settings_info;
        const std::string zip = values::toText(block["zip"]);
        if (zip.empty()) return;

        // Unpacked before anything is kept, so a block that throws here replaces neither the field
        // nor the stored copy.
        const Json settings = Utils::getDictionaryFromObj(Utils::uncompress(zip));
        if (isNew) {
            game_settings_info = {{"hash", values::toText(values::member(info, "hash"))}, {"zip", zip}};
            LocalSave::get().setItem(settingsKey, codec::dumpJson(info));
        }
        for (const auto& record : allTagInfo) record->setGameSetting(settings);
    });
}

void LocalData::loadGameSetting() { LocalSave::get().getItem(settingsKey); }

std::string LocalData::getGameSettingHash() const { return values::toText(game_settings_info["hash"]); }

std::string LocalData::documentText() const {
    Json document = Json::object();
    for (const auto& record : allTagInfo) document[record->tag] = record->getObj();
    return codec::dumpJson(document);
}

/// A note that cannot be read is left out: the balances that the run ended with then stand, as they would without
/// one. The last version kept the note in the registry's own member of the document; one found there is moved.
void LocalData::readNote(const Json& storedDocument) {
    const std::string stored = LocalSave::get().getItem(noteKey);
    Json note = values::member(values::member(storedDocument, documentKey), noteKey);
    if (stored.empty() && note.is_null()) return;
    if (!stored.empty()) {
        // Text under the note's own key wins over the older place. Cleared first, so that a failed
        // parse leaves null, which the check below turns down.
        note = nullptr;
        readOrLog([&] { note = codec::parseJson(stored); });
    }

    bool isSound = true;
    const Json balances = RedeemAward::balances();
    // Sound means a number for every balance that RedeemAward has now; one missing entry rejects
    // the whole note.
    for (const auto& [key, value] : balances.items()) isSound &= values::member(note, key).is_number();
    if (isSound) balancesBeforeServerRecords_ = note;
    if (!isSound) UtilsLog::log("The stored note of the balances is damaged");
    if (stored.empty()) saveDataToLocal();
}

void LocalData::applyDocument(const Json& source) {
    const Json document = Utils::getDictionaryFromObj(source);
    if (document.is_null()) return;
    // Each record is read under its own guard, so a damaged one does not keep those after it from
    // loading.
    for (const auto& record : allTagInfo) readOrLog([&] { record->toObj(document); });
}
