/*
 * Drives the settings panel, its switches, and the contact and long-text panels. A click on a
 * switch flips its look, lets the subclass write the state into GameData's music settings, and
 * then saves. The sound switch also passes its state to the audio players, at the start as well as
 * on a click.
 */
#include "shell/settings_panel.h"

#include "core/global.h"
#include "core/utils.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/other_data.h"
#include "engine/ui/layout.h"
#include "game/template/services.h"
#include "locale/word.h"
#include "native/ads/ad_data.h"
#include "native/andrio.h"
#include "shell/head_bar.h"
#include "shell/sound.h"

namespace {

constexpr int developerTaps = 5, developerMillis = 2000;

// Returned by reference, so that assigning to the result changes GameData itself.
Json& musicSetting(const char* name) { return GameData::Info["musicSetting"][name]; }
std::string contactLink() { return OtherData::contract["url"]; }

}  // namespace

void SettingPanelView::onWake() { UtilsLog::log("SettingPanelView Awake"); }
void SettingPanelView::onStart() { UtilsLog::log("SettingPanelView Start"); }

void SettingPanelView::CallOpenContactUs() { Global::HeadCtr->OpenContactUs(); }
void SettingPanelView::CallOpenTermsPanel() { Global::HeadCtr->OpentermsPanel(); }
void SettingPanelView::CallOpenPrivacyPanel() { Global::HeadCtr->OpenPrivacyPanel(); }

// The first tap stamps the time and the fifth compares with it. A fifth tap 1900 ms later opens
// the developer panel; at 2100 ms it does nothing, and the count stays at 5. Either way the sixth
// opens the rating dialog and sets the count back to 0.
void SettingPanelView::onHead() {
    if (headCount == 0) clickTime = Utils::currentTime();
    // The tap is counted inside this call, so the line is more than logging.
    UtilsLog::log("headCount = " + std::to_string(++headCount));
    if (headCount == developerTaps && Utils::currentTime() - clickTime <= developerMillis) {
        Global::HeadCtr->openGMNodePanel();
    } else if (headCount > developerTaps) {
        headCount = 0;
        Global::HeadCtr->openRatingPanel();
    }
}

void SettingsButtonBase::Init(int place, SettingPanelView& panel) {
    index = place;
    settingsPanel = panel;
    rect_ = object();
}

void SettingsToggleButton::OnClick() {
    SoundContrl::playEffect("putup", 1);
    // Flipped first, because apply() writes whatever isActive holds.
    show(!isActive);
    apply();
    LocalData::Instance().saveDataToServer();
}

// Changes only the state and the look, so that onStart can use it without writing the settings.
void SettingsToggleButton::show(bool isOn) {
    isActive = isOn;
    imageRef->sprite = isOn ? activeSprite : disableSprite;
    textColor(isOn);
}

void SettingsToggleButton::textColor(bool isOn) {
    label().get<engine::Text>().color = Utils::GetColorFromHex(isOn ? "#A36A42" : "#B99E91");
}

void SettingsSoundToggleButton::onStart() {
    // Read from "eff" alone; apply() gives "eff" and "bgm" the same value.
    show(values::toInt(musicSetting("eff")) >= 1);
    switchSound();
}

void SettingsSoundToggleButton::apply() {
    musicSetting("eff") = int(isActive);
    musicSetting("bgm") = int(isActive);
    switchSound();
}

void SettingsSoundToggleButton::switchSound() const {
    isActive ? BGMContrl::resumeMusic() : BGMContrl::pauseMusic();
    AudioManager::setIsSoundEnable(isActive);
}

void SettingsVibrationToggleButton::onStart() { show(values::toInt(musicSetting("shake")) > 0); }
void SettingsVibrationToggleButton::apply() { musicSetting("shake") = int(isActive); }

std::string contact::description() { return Word::fomatWord(Word::AllViewKey["ContanctusDesc"], contactLink()); }

void contact::copyLink(const std::string& button) {
    Andrio::UmengOnEvemt(AdData::Umeng.at("Game_Btn_Click"), button);
    Andrio::copy(contactLink());
    Global::Toast(Word::Other["YoutubeCopied"]);
}

void ContactUs::onEnabled() {
    UtilsLog::log("url:" + contactLink());
    Usdesc->setText(contact::description());
}

void PrivacyPanelView::onStart() {
    object().resetRotation();
    // Laid out before its height is used below.
    engine::layOut(*taskContent);
    engine::Vec3 position = taskContent->localPosition();
    // Lines up the top edges: with a view 800 high and a text of 2000, the text's bottom lies at
    // -1200 and its top at 800.
    position.y = scrollView->size().y - taskContent->size().y;
    taskContent->setLocalPosition(position);
}
