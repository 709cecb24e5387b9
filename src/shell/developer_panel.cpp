/*
 * Fills the panel's texts from the game's shared state, and lets its buttons change that state.
 * Opening the panel sets the toggles and writes the texts once; after that, the handlers rewrite
 * just the texts that they affect, or post an event for other parts of the game to act on. Regions
 * and languages share one pop-up list: its rows are cleared, added anew and then shown, and
 * isLanguage remembers which kind a click on a row is about.
 */
#include "shell/developer_panel.h"

#include <fmt/format.h>

#include "core/basic.h"
#include "core/event_id.h"
#include "core/global.h"
#include "core/local_save.h"
#include "core/notification_center.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/card_data.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/other_data.h"
#include "data/redeem_award.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "locale/word.h"
#include "native/andrio.h"
#include "native/native_interface.h"
#include "net/socket_send.h"
#include "shell/root_controller.h"

namespace {

/// The row of both lists that stands for the device's own choice.
constexpr const char* systemKey = "sys";

void post(const std::string& event) { Notificationcenter::getInstance().onNotification(event); }
std::string textOf(const Json& record, std::string_view key) { return values::toText(values::member(record, key)); }

std::string languageFacts() {
    std::string facts = "本次语言选择：" + Word::languageCode + "\n";
    const Json device = Andrio::getSysInfo();
    UtilsLog::log("Andrio.getSysInfo()>>>>>");
    UtilsLog::log(device);
    // Without device facts, the text is just the language line.
    if (device.is_null()) return facts;
    for (const char* key : {"langCode", "country", "local", "currencySymbol", "currency"}) {
        facts += fmt::format("({}) {}:{}\n", Basic::getOsType(), key, textOf(device, key));
    }
    return facts;
}

}  // namespace

void GMNode::write(std::string_view path, std::string text) const {
    mainNode->get<engine::Text>(path).setText(std::move(text));
}

void GMNode::initGMNode() {
    object().resetRotation();
    // The toggles' handlers flip the global state and do not look at the toggle itself. If they
    // ran while the toggles are being set here, merely opening the panel would turn both settings
    // round.
    isInitFlag = isInitAD = true;
    btn_flag->get<engine::Toggle>().setOn(Global::showAward());
    btn_AD->get<engine::Toggle>().setOn(Basic::tmpDebug);
    isInitFlag = isInitAD = false;

    write("TextBase/language", languageFacts());
    mainNode->at("BtnBase").setActive(OtherData::gm_user);
    write("TextBase/invite", "invite_code:" + OtherData::invite_code);
    write("TextBase/uuid", "uid:" + OtherData::userid);
    write("TextBase/aid", "aid:" + LocalSave::get().getItem("aid"));
    write("TextBase/krq", "krq:" + MainCtr::KRQ_inviteCode);
    showRegion();
    write("BtnBase/Language/Text", "语言选择:" + Word::languageCode);
    freshADStat();
}

void GMNode::showRegion() const {
    write("BtnBase/Country/Text", "地区选择:" + OtherData::country + "-" + OtherData::giftCurrency);
}

void GMNode::freshADStat() {
    const Json statistics = NativeInterface::fbst();
    // Without statistics, the texts stay as they were.
    if (statistics.is_null()) return;
    std::string top = "Top:";
    for (int share = 10; share <= 50; share += 10) {
        top += fmt::format(" {}:{}", share, textOf(statistics, fmt::format("top{}", share)));
    }
    write("TextBase/top", top);
    write("TextBase/day", "day:" + textOf(statistics, "lastDays"));
    write("TextBase/now", "now:" + textOf(statistics, "lastAdRevenue"));
    write("TextBase/now001", "now001:" + textOf(statistics, "last001AdRevenue"));
}

void GMNode::closePage() { Global::PanelManager->close_eff(object()); }

void GMNode::onBtnAddCoin() { RedeemAward::updateCoidNumber(1000000); }
void GMNode::onBtnAddDiamons() { RedeemAward::updateDiamondNum(5000); }

// The order matters. The data is reset in memory before it is saved or uploaded, so that the old
// records are not written back, and the two events go out last, when the reset numbers are ready
// to be shown.
void GMNode::onBtnRenew() {
    RedeemAward::reset();
    GameData::reset();
    OtherData::reset();
    LocalData::Instance().saveDataToLocal();
    LocalSave::get().clear();
    LocalData::Instance().saveDataToServer();
    post(EventID::FRESH_COIN);
    post(EventID::FRESH_DIAMOND);
}

void GMNode::onAddLevel() { post(EventID::GM_LEVEL); }

void GMNode::onLowerLevel() {
    if (OtherData::gameCurrentLevel() > 1) post(EventID::GM_LEVEL);
}

void GMNode::onBtnJumpAD() {
    if (!isInitAD) Basic::tmpDebug = !Basic::tmpDebug;
}

void GMNode::onBtnFlag() {
    if (isInitFlag) return;
    // The present state is read before either flag changes, and both flags get the same new value.
    CardData::isFlag = CardData::isKRQ_OPEN = !Global::showAward();
    OtherData::isShield = false;
    post(EventID::FRESH_FLAG);
}

// The first number is of videos and the second of seconds, so the next button cuts one day.
void GMNode::onBtnAddVideo() { SocketSend::C2S_ad202202_event_cuttime(50, 0); }
void GMNode::onBtnCutTime() { SocketSend::C2S_ad202202_event_cuttime(0, 86400); }
void GMNode::onRating() { Andrio::ratingApp(); }

void GMNode::addRevenue(double amount) {
    // The revenue is reported first, so that the statistics read next can take it in.
    NativeInterface::onAdRevenue(amount);
    freshADStat();
}

// Call this before adding rows. The old rows are destroyed at once, since the new ones go under
// the same node within the same call, and isLanguage must fit the rows that are about to come.
void GMNode::clearList(bool ofLanguages) {
    isLanguage = ofLanguages;
    for (const auto& row : countryNode->children()) row->destroyNow();
}

engine::Object& GMNode::addRow(const std::string& key, const std::string& label) {
    const engine::ObjectRef row = engine::instantiate(countryItem, countryNode);
    row->name = key;
    row->get<engine::Text>("btn_label").setText(key == systemKey ? "系统默认" : label);
    // The key is captured by value, since the caller's string may be gone by the time the row is
    // clicked.
    row->get<engine::Button>().onClick.add(this, [this, key] { onBtnCountryItem(key); });
    return row->at("info");
}

void GMNode::openList() {
    countryNodeMain->setParent(object());
    Global::PanelManager->open_eff(countryNodeMain);
}

void GMNode::onBtnOpenCountryNode() {
    clearList(false);
    // This puts the system row into the shared table itself. It is an empty object so that it
    // passes the test for objects below, and as it is set under a fixed key, opening the list
    // again adds no second one.
    OtherData::GMSwitch[systemKey] = Json::object();
    for (const auto& [code, row] : OtherData::GMSwitch.items()) {
        if (!row.is_object()) continue;
        auto& info = addRow(code, code + "-" + textOf(row, "currency")).get<engine::Text>();
        // A region without "local" still gets its row, but its "info" keeps the template's text.
        if (!row.contains("local")) continue;
        info.setText(codec::dumpJson(row["local"]) + (row.contains("types") ? codec::dumpJson(row["types"]) : ""));
    }
    openList();
}

void GMNode::onBtnOpenLangeuageNode() {
    clearList(true);
    Json languages = Word::LoadLanguageJson();
    // Only the keys are used below, so the value does not matter. The entry goes into a local
    // copy.
    languages[systemKey] = "";
    for (const auto& language : languages.items()) {
        engine::Object& info = addRow(language.key(), language.key());
        info.get<engine::Text>().setText("");
        info.setActive(false);
    }
    openList();
}

void GMNode::onBtnCountryItem(const std::string& target) {
    if (isLanguage) {
        // For languages, the system row passes no code at all; for regions, it sets "US".
        Word::gmLanguageCode(target == systemKey ? std::nullopt : std::optional(target));
        write("BtnBase/Language/Text", "语言选择:" + target);
    } else {
        target == systemKey ? OtherData::updateCountry("US") : OtherData::switchCountry(target);
        showRegion();
    }
    onBtnCloseCountryNode();
}

// The rows stay in the closed list until clearList runs at the next opening, so a row is not
// destroyed while its own click is being handled.
void GMNode::onBtnCloseCountryNode() { Global::PanelManager->close_eff(countryNodeMain); }
