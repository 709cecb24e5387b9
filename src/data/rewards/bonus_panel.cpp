/*
 * Runs the box screen after a won level: it sets up the boxes, decides whether a press is free or
 * takes a video, and moves on to the next level. A press leads to the result panel through the
 * head bar, either at once or from the video's success callback. The count of opened boxes decides
 * which presses are free, and two flags together with the result panel's state block presses while
 * something is under way. Continue and the delayed exit both end in the same leave step, which
 * acts only once per showing.
 */
#include "data/rewards/bonus_panel.h"

#include "core/game_config.h"
#include "core/global.h"
#include "core/utils_log.h"
#include "data/other_data.h"
#include "data/rewards/open_result_panel.h"
#include "data/rewards/result_rules.h"
#include "engine/scene/resources.h"
#include "game/level/game_host.h"
#include "native/andrio.h"
#include "native/sdk/vantorra_talvex.h"
#include "shell/head_bar.h"
#include "shell/sound.h"

namespace {

void showAsOpened(const engine::Object& box, bool isOpened) {
    // Clears the video mark in both directions, so markAsNeedingVideo has to run after this and
    // not before.
    box.at("box_open").setActive(isOpened);
    box.at("adOpenBg").setActive(false);
    for (const char* part : {"tag", "OpenImage", "box", "box_close"}) box.at(part).setActive(!isOpened);
}

void markAsNeedingVideo(const engine::Object& box) {
    box.at("OpenImage").setActive(false);
    box.at("adOpenBg").setActive(true);
}

}  // namespace

void BounsPanel::onWake() {
    Button_Continue = object().get<engine::Button>("main/ContinueButton");
    Button_Continue->onClick.add(this, &BounsPanel::OnClick_Continue);
    List_BounsObj = object().at("main/Bouns").children();
    for (const engine::ObjectRef& box : List_BounsObj) {
        // Each handler keeps its own reference to its box, so one method can serve them all.
        box->get<engine::Button>("box_close").onClick.add(this, [this, box] { OnClick_ChildBoun(box); });
        box->at("box_open").setActive(false);
    }
    instance = this;
}

void BounsPanel::InitAndShowPanel() {
    object().resetRotation();
    OtherData::continueFailed = 0;
    openNumber = 0;
    isLeaving_ = false;
    SoundContrl::playEffect("boxReward", 1);
    Andrio::setVibrator(30, 1);

    for (const engine::ObjectRef& box : List_BounsObj) {
        box->setActive(true);
        showAsOpened(*box, false);
        // With no free box at all, none may be marked as free.
        if (GameConfig::box_free_number() <= 0) markAsNeedingVideo(*box);
        box->get<engine::Image>("box").sprite = engine::resources::load<engine::Sprite>("Image/box");
        box->get<engine::Text>("tag/Text").setText("x" + std::to_string(results::diamondMultiple()));
    }

    Button_Continue->object().setActive(false);
    // The timer holds the button and not the panel, and checks that it still exists, since the
    // wait may outlast it.
    delayedProcess.SetTimeout(2000, [button = Button_Continue](const auto& result) {
        if (result.succeededOrLog() && button) button->object().setActive(true);
    });
    for (int i = 0; i < 3; ++i) results::reportVideoButton(entry);
    VantorraTalvex::KRQ_PPRewardPage();
    Andrio::AddInterValue("boxenter");
}

bool BounsPanel::isBusy() const {
    // The result panel may not have been created yet, so its reference is tested before its state.
    const auto result = OpenResultPanel::Instance();
    return awaitsVideo_ || isLeaving_ || (result && result->object().isActive());
}

void BounsPanel::OnClick_ChildBoun(const engine::ObjectRef& box) {
    if (isBusy()) return;
    childButton = box;
    // With one free box, the first press finds a count of 0 and opens at once. The next finds 1
    // and asks for a video.
    if (openNumber < GameConfig::box_free_number()) {
        UtilsLog::log("不放广告+++");
        showResultPanel();
        return Andrio::AddInterValue("box");
    }

    // Set before the video is requested, so that a callback that runs at once is still the last to
    // write it. Both callbacks clear it, or the panel would ignore every later press.
    awaitsVideo_ = true;
    SoundContrl::playEffect("putup", 1);
    const auto openBox = [this] {
        awaitsVideo_ = false;
        VantorraTalvex::KRQ_PPRewardPageSucc();
        showResultPanel();
    };
    const auto leaveClosed = [this] { awaitsVideo_ = false; };
    Andrio::openRewardVedioAd(entry, openBox, leaveClosed, this);
    VantorraTalvex::KRQ_PPRewardPageBtn();
}

// The count rises before it is passed on, so the first box opens as number 1.
void BounsPanel::showResultPanel() { Global::HeadCtr->OpenResultPanel(++openNumber); }

void BounsPanel::hiddenBox() {
    // Equality picks the moment when the free boxes have just run out. The box just pressed does
    // not yet count as open and gets marked too, so showing it as opened has to come afterwards
    // and removes the mark.
    if (openNumber == GameConfig::box_free_number()) {
        for (const engine::ObjectRef& box : List_BounsObj) {
            if (!box->at("box_open").isActive()) markAsNeedingVideo(*box);
        }
    }
    if (childButton) showAsOpened(*childButton, true);
}

void BounsPanel::hideBounsPanel() {
    // The panel can be gone when the delay ends, hence the check of the reference.
    delayedProcess.SetTimeout(2400, [self = engine::Ref(this)](const auto& result) {
        if (result.succeededOrLog() && self) self->leave();
    });
}

void BounsPanel::leave() {
    // Continue and the delayed exit can both arrive here. Only the first may pass, or the next
    // level would be requested twice.
    if (std::exchange(isLeaving_, true)) return;
    CloseView();
    GameController::instance->nextLevelGame();
}

void BounsPanel::OnClick_Continue() {
    if (!isBusy() && !results::isHeldUpOffline()) loadContinueAdSuccess();
}

void BounsPanel::loadContinueAdSuccess() {
    leave();
    Andrio::tryOpenCommonInterAd("box");
    const std::string level = std::to_string(OtherData::gameCurrentLevel());
    Andrio::UmengOnEvemt("Game_LV_ALL", level);
    if (OtherData::is24HoursNew()) Andrio::UmengOnEvemt("Game_LV_New", level);
}
