/*
 * Runs the three-page rating dialog. Enabling it shows the first page; the buttons then move it
 * on, and starNum carries the choice from the second page to the report, the branch and the
 * feedback mail. The refusal, the store and the mail all end in closePage. A refusal and a given
 * rating are noted in OtherData and saved through LocalData.
 */
#include "shell/rating.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/basic.h"
#include "core/global.h"
#include "core/utils.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/local_data.h"
#include "data/other_data.h"
#include "locale/word.h"
#include "native/andrio.h"
#include "shell/settings_panel.h"
#include "shell/sound.h"

void Rating::onEnabled() {
    Andrio::UmengOnEvemt("Game_Rate_show", "1");
    object().resetRotation();
    showPage(page1);
    RatingSelectStar::ratingObj = this;
    contracDes->get<engine::Text>().setText(contact::description());
}

void Rating::showPage(const engine::ObjectRef& page) {
    // Exactly one page is left active, as long as the argument is one of the three.
    for (const auto& each : {page1, page2, page3}) each->setActive(each == page);
}

void Rating::lightStars(const engine::Object& row) const {
    // Children count from 0 like starNum, so 2 lights the first three stars and -1 lights none.
    for (int i = 0; i < row.childCount(); ++i) row.child(i).at("star").setActive(starNum >= i);
}

void Rating::onBtnPage1No() {
    // A reference into OtherData, so the assignment below changes what is then saved.
    Json& interval = OtherData::Info["rating_interval"];
    interval = values::toLong(interval) + 1;
    LocalData::Instance().saveDataToServer();
    closePage();
}

void Rating::gotoPage2() {
    SoundContrl::playEffect("putdown", 1);
    showPage(page2);
    // The choice may be left from an earlier showing, so the stars and both buttons are redrawn to
    // match it.
    freshSelectNode(starNum);
}

void Rating::freshSelectNode(int num) {
    starNum = std::clamp(num, -1, 4);
    lightStars(*selectNode2);
    btn_ok->setActive(starNum >= 0);
    btn_ok_d->setActive(starNum < 0);
}

void Rating::onBtnPage2OK() {
    SoundContrl::playEffect("putup", 1);
    if (starNum < 0) return Global::Toast(Word::Other["TapRating"]);

    // Reported from 1: index 3 is sent as 4, and being above 2 it leads to the store below.
    Andrio::UmengOnEvemt("Game_Rate_result", std::to_string(starNum + 1));
    // Saved at once: a player who rates and then quits must not be asked again.
    OtherData::Info["isRating"] = 1;
    LocalData::Instance().saveDataToLocal();
    starNum > 2 ? openRating() : gotoPage3();
}

void Rating::openRating() {
    SoundContrl::playEffect("putup", 1);
    Andrio::ratingApp();
    closePage();
}

void Rating::gotoPage3() {
    SoundContrl::playEffect("putdown", 1);
    showPage(page3);
    lightStars(*starNode3);
}

void Rating::copyUrl() { contact::copyLink("RatingPanel.CopyURL"); }

void Rating::onBtnConnectUs() {
    SoundContrl::playEffect("putup", 1);
    // The subject counts stars from 1 too: index 1 gives "_Feedback_2_" between the game's name
    // and the date number.
    Andrio::sendEmail(Basic::star_email,
                      fmt::format("{}_Feedback_{}_{}", Basic::GAME_NAME, starNum + 1, Utils::Date2Int()),
                      "Please leave your feedbacks below.");
    closePage();
}

void Rating::closePage() {
    SoundContrl::playEffect("putdown", 1);
    Global::PanelManager->close_eff(object());
}

void RatingSelectStar::onEnabled() { UtilsLog::log("RatingSelectStar OnEnable"); }

void RatingSelectStar::onPointerDown(const engine::PointerEvent& event) {
    const engine::Vec3 point = object().toLocal({event.position, 0});
    UtilsLog::log(fmt::format("RatingSelectStar OnPointerDown {:.0f}, {:.0f}", point.x, point.y));
}

// The point is found and left unused; the stars' own buttons choose.
void RatingSelectStar::onDrag(const engine::PointerEvent& event) { object().toLocal({event.position, 0}); }

void RatingSelectStar::onPointerUp(const engine::PointerEvent& event) { object().toLocal({event.position, 0}); }
