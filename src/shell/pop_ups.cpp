/*
 * Shows and hides the pop-ups and keeps the conditions for asking for a rating. The bonus panel
 * runs on a timer: showing it starts the intro clip and a routine that hides the object after the
 * clip's length. The rating side rests on two stored values, a game count to pass and a rated
 * flag, which the offer reads and the answers write.
 */
#include "shell/pop_ups.h"

#include <fmt/format.h>

#include "core/basic.h"
#include "core/build_settings.h"
#include "core/local_save.h"
#include "core/utils.h"
#include "engine/platform/desktop.h"
#include "engine/ui/controls.h"
#include "game/level/game_manager.h"
#include "game/template/settings_assets.h"
#include "shell/sound.h"

using MyGame::GameManager;

namespace {

constexpr std::string_view introClip = "ShowBounsPanel";
constexpr std::string_view nextCountKey = "Rating_NEXT_MIN_COUNT", ratedKey = "Rated";

}  // namespace

void ConsentPanel::onWake() {
    _privatePolicyBtn->object().setActive(GameSettings::Default().PrivatePolicySetting().enable);
}

void ConsentPanel::OnClickPrivacy() { engine::desktop::openLink(GameSettings::Default().PrivatePolicySetting().url); }

void SpecialPanel::onWake() {
    Animation_Self = object().component<engine::ClipPlayer>();
    instance = this;
}

void SpecialPanel::ShowPanel() {
    object().setActive(true);
    SoundContrl::playEffect("startBouns", 1);
    Animation_Self->play(introClip);
    startRoutine(DelvyedClosePanel(Animation_Self->clip(introClip).length()));
}

engine::Routine SpecialPanel::DelvyedClosePanel(float time) {
    co_await engine::seconds(time);
    object().setActive(false);
}

int RatingPopUp::NEXT_MIN_COUNT() { return PrefManager::GetInt(nextCountKey, MIN_GAME_COUNT_AT_START); }
void RatingPopUp::setNEXT_MIN_COUNT(int count) { PrefManager::SetInt(nextCountKey, count); }
// The comparison is strict: with the starting threshold of 5, the offer first opens at 6 games.
bool RatingPopUp::Available() { return !RatingButton::Rated() && NEXT_MIN_COUNT() < GameManager::TOTAL_GAME_COUNT(); }

void RatingPopUp::OnClickRate() {
    RatingButton::OpenUrl();
    Hide();
}

void RatingPopUp::OnClickLater() {
    // Counted from the games played now, not from the old threshold: "later" at 6 games stores 56,
    // and the offer returns at 57.
    setNEXT_MIN_COUNT(GameManager::TOTAL_GAME_COUNT() + MIN_GAME_COUNT_AFTER_LATER);
    Hide();
}

bool RatingButton::Rated() { return PrefManager::GetBool(ratedKey); }
void RatingButton::setRated(bool rated) { PrefManager::SetBool(ratedKey, rated); }

void RatingButton::OpenUrl() {
    const std::string page = Utils::getPlatformName() == "Android" ? "details?id=" + Basic::pg
                                                                   : "app/id" + GameSettings::Default().IosAppId();
    engine::desktop::openLink(fmt::format("{}/{}", build_settings::storeUrl, page));
    // Set as soon as the link is opened, whether or not a rating follows; Available() is false
    // from then on.
    setRated(true);
}
