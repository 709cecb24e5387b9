/*
 * Fills the shop with skin buttons, follows the selection, and unlocks skins by video, diamonds or
 * gold. requestUnlock copies the selected skin's state into a record and pairs it with a check;
 * both travel through a facade slot and come back to unlock(), which starts a video or a payment.
 * These change the record, and the check then copies its progress to the skin's row and refreshes
 * the controls. Open must run before the buttons are used, because it sets the selection that they
 * read. Close empties that selection, so a video that ends later has to cope without one.
 */
#include "game/skins/shop.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_config.h"
#include "core/global.h"
#include "core/numbers.h"
#include "core/scene/object_utility.h"
#include "core/utils_log.h"
#include "data/progress_bar.h"
#include "data/redeem/redeem.h"
#include "data/redeem_award.h"
#include "engine/action.h"
#include "engine/platform/preferences.h"
#include "engine/type_name.h"
#include "game/level/game_facade.h"
#include "game/skins/skin_controller.h"
#include "locale/word.h"
#include "native/andrio.h"
#include "native/sdk/vantorra_talvex.h"
#include "shell/sound.h"

namespace Nimbrel {
namespace {

using enum SkinUnlockType;

void show(const engine::Ref<engine::Button>& button, bool isShown) { button->object().parent()->setActive(isShown); }

std::string worded(std::string_view key, const std::string& value) {
    return Word::fomatWord(Word::AllViewKey[key], value);
}

/// A component as a log line names it: its object's name and its type, as "Icon (engine::Image)".
std::string descriptionOf(const engine::Component& component) {
    return fmt::format("{} ({})", component.object().name, engine::typeName(typeid(component)));
}

}  // namespace

void SkinButton::Init(std::shared_ptr<SkinInfo> row, engine::SpriteRef sprite) {
    Button->onClick.add(this, &SkinButton::Select);
    // Open assigns the callback only after Init, so this Select changes the button's looks alone.
    // The callback reads skinInfo, which is not set until the end of Init.
    row->isCurrentSkin ? Select() : FreeSelect();
    if (row->isUnlock()) Unlock();
    FrontImage->sprite = std::move(sprite);
    NewUnlockImage->object().setActive(row->isNewUnlock);
    skinInfo = std::move(row);
}

void SkinButton::Select() {
    NewUnlockImage->object().setActive(false);
    Button->image().sprite = SelectBG;
    if (OnSelectCallback) OnSelectCallback(*this);
}

void UIContentSize::resize() {
    float widest = 0;
    for (const auto& row : RectTransforms) {
        float width = 0;
        for (const auto& child : row->children()) width += child->size().x;
        widest = std::max(widest, width);
    }
    // A second pass, since the widest row is known only after the first: rows whose buttons add up
    // to 300 and 200 both become 300 wide and keep their heights.
    for (const auto& row : RectTransforms) row->setSize({widest, row->size().y});
}

engine::Routine UIContentSize::keepResizing() {
    // Nothing reports when buttons come or go, so the rows are measured again every tenth of a
    // second.
    while (true) {
        resize();
        co_await engine::seconds(0.1);
    }
}

void ShopPlaneView::onWake() {
    instance = this;
    DiamondText = TransfromUtility::GetChild<engine::Text>(object(), "txtDiamond");
    GoldText = TransfromUtility::GetChild<engine::Text>(object(), "txtGold");
    // Looks up the selection at the click, not when hooked up, so one handler serves whichever
    // skin is selected.
    UseButton->onClick.add(
        this, [this] { HGameSkinController::instance().OnChangePlayerSkin(currentSelectSkinBtn->skinInfo); });
    for (const auto& group : UnlockBtnInfos) group.UnlockButton->onClick.add(this, &ShopPlaneView::requestUnlock);

    for (const UnlockData& record : HGameSkinController::initSkinsData()) {
        if (record.unlockType == SignIn) signInSkinIDs.push_back(record.skinID);
    }

    HGameManager& game = HGameManager::instance();
    // requestUnlock calls this same slot, so a request goes out through the facade and lands in
    // unlock().
    game.OnSkinUnlockButtonClick.add(this, &ShopPlaneView::unlock);
    game.OnUseSkinCallback.add([](SkinInfo& row) { HGameSkinController::SetUseSkinID(row.skinID); });
    game.OnStageCompleteCallback.add([] { HGameManager::instance().CheckSkinUnlockable({}); });
}

void ShopPlaneView::Open(const std::vector<std::shared_ptr<SkinInfo>>& skinInfos) {
    object().resetRotation();
    showBalances();
    show(UseButton, false);
    for (const auto& group : UnlockBtnInfos) show(group.UnlockButton, false);

    skinBtnList.clear();
    engine::Ref<SkinButton> guided;
    for (const auto& row : skinInfos) {
        // The list's size is the next button's index: with two lines, rows 0, 2 and 4 go to the
        // first and 1, 3 and 5 to the second. There must be at least one line.
        const engine::ObjectRef& line = SkinLines.at(skinBtnList.size() % SkinLines.size());
        auto& button = engine::instantiate(SkinBtnPrefab, line)->get<SkinButton>();
        button.Init(row, row->skinSprite);
        button.OnSelectCallback = engine::callback(this, &ShopPlaneView::ChangeSelectSkinBtn);
        skinBtnList.push_back(button);
        if (row->isCurrentSkin) currentSelectSkinBtn = button;
        // Reads and clears the flag in one step, so a skin is scrolled to on one opening only. If
        // several rows have it set, the last one wins.
        if (std::exchange(row->needGuidView, false)) guided = button;
    }

    // Relies on one row being the current skin, as the selection is dereferenced here and below.
    scrollTo(guided ? *guided : *currentSelectSkinBtn);
    // The button is already the current one, so its callback updates the large picture and stops
    // there. That is why the controls are refreshed separately below.
    currentSelectSkinBtn->Select();
    refreshButtons();
}

void ShopPlaneView::Close() {
    for (const auto& button : std::exchange(skinBtnList, {})) button->object().destroy();
    currentSelectSkinBtn = {};
    currentUnlockComp = nullptr;
    Global::PanelManager->closeRight(object());
}

void ShopPlaneView::showBalances() {
    DiamondText->setText(RedeemAward::getCurrentDiamondStr());
    GoldText->setText(std::to_string(RedeemAward::getCurrentCoin()));
}

void ShopPlaneView::scrollTo(const SkinButton& button) {
    // The rows were empty until just now, and a position within nothing would be lost.
    if (const auto sizer = ScrollView->content->component<UIContentSize>()) sizer->resize();
    const engine::Object& cell = button.object();
    // The index counts within the button's own line, and the target is one cell before it: index 4
    // of 10 gives 3 / 10 = 0.3, while 0 and 1 both give 0. The line holds at least this cell, so
    // the divisor is not 0.
    const float share = float(std::max(cell.siblingIndex() - 1, 0)) / float(cell.parent()->childCount());
    ScrollView->setNormalizedPosition({share, ScrollView->normalizedPosition().y});
}

void ShopPlaneView::ChangeSelectSkinBtn(SkinButton& button) {
    SkinShowImage->sprite = button.skinInfo->skinSprite;
    // Select calls back into this method. The selection is changed before Select is called below,
    // so the nested call stops here; otherwise the two would call each other without end.
    if (currentSelectSkinBtn.get() == &button) return;
    if (currentSelectSkinBtn) currentSelectSkinBtn->FreeSelect();
    currentSelectSkinBtn = button;
    button.Select();
    refreshButtons();
}

void ShopPlaneView::refreshButtons() {
    // A video's reward may come after the shop was closed.
    if (!currentSelectSkinBtn) return;
    const SkinInfo& row = *currentSelectSkinBtn->skinInfo;
    // Emptying the pointer as the old group is hidden means that an unlocked skin, or one whose
    // type no group lists, leaves no group current.
    if (currentUnlockComp) show(std::exchange(currentUnlockComp, nullptr)->UnlockButton, false);
    show(UseButton, row.isUnlock());
    if (row.isUnlock()) return currentSelectSkinBtn->Unlock();

    const auto group = std::ranges::find_if(UnlockBtnInfos, [&](const auto& candidate) {
        return std::ranges::count(candidate.UnlockTypes, row.unlockType) > 0;
    });
    if (group == UnlockBtnInfos.end()) return;
    currentUnlockComp = &*group;
    show(group->UnlockButton, true);
    describePrice(row);
}

// Needs currentUnlockComp to be set, which refreshButtons does just before. A skin at 2 of 5 gets
// the progress text "2/5".
void ShopPlaneView::describePrice(const SkinInfo& row) const {
    const SkinUnlockButtonInfo& group = *currentUnlockComp;
    const std::string needed = std::to_string(row.unlockProgressMax);
    const std::string progress = fmt::format("{0}/{1}", row.unlockProgressCurrent, needed);
    const auto buttonText = group.UnlockButton->object().componentInChildren<engine::Text>();

    if (row.unlockType == WatchAds) {
        buttonText->setText(worded("WatchAd", progress));
    } else if (row.unlockType == Level || row.unlockType == Score) {
        group.UnlockTipText->setText(worded(row.unlockType == Level ? "ReacheLevels" : "HighestScoreReach", needed));
    } else {
        // Types priced here need a group with a cost icon, which this log line already
        // dereferences; level and score skins need the tip text instead.
        UtilsLog::log(fmt::format("SkinID:{} - {}\n{}", row.skinID, nameOf(row.unlockType),
                                  descriptionOf(*group.UnlockCostIcon)));
        group.UnlockCostIcon->sprite = row.unlockType == Diamond ? DiamondSprite : GoldSprite;
        buttonText->setText(numbers::grouped(row.unlockProgressMax, Word::groupSeparator()));
    }

    if (!group.UnlockSlider) return;
    group.UnlockSlider->setValue(progressOf(row.unlockProgressCurrent, row.unlockProgressMax));
    if (const auto text = group.UnlockSlider->object().componentInChildren<engine::Text>()) text->setText(progress);
}

void ShopPlaneView::requestUnlock() {
    const std::shared_ptr<SkinInfo> row = currentSelectSkinBtn->skinInfo;
    // While a video is pending, further requests are dropped, whichever skin they are for.
    if (row->isUnlock() || awaitsVideo_) return;

    // A copy of the row's state: the video or payment changes this record, and the row follows
    // only when the check runs.
    const auto record = std::make_shared<UnlockData>(row->skinID, false, false, row->unlockType,
                                                     row->unlockProgressCurrent, row->unlockProgressMax);
    // The shared pointers keep row and record alive until a late video callback, even if the shop
    // has dropped its buttons. The view itself may be gone by then, so it is tested before use.
    const auto check = [self = engine::Ref(this), row, record] {
        // Negative progress counts as complete: -1 with a maximum of 5 becomes 5.
        if (record->unlockProgress < 0) record->unlockProgress = row->unlockProgressMax;
        row->unlockProgressCurrent = record->unlockProgress;
        if (row->isUnlockable()) record->isUnlock = record->isNewUnlock = true;
        if (self) self->refreshButtons();
        return row->isUnlockable();
    };
    HGameManager::instance().OnSkinUnlockButtonClick(record, check);
}

// Other types, such as Level and Score, pass through with nothing done.
void ShopPlaneView::unlock(const Record& record, const Check& check) {
    if (record->unlockType == WatchAds) {
        UtilsLog::log("观看广告");
        watchVideo(record, check);
    } else if (record->unlockType == Diamond || record->unlockType == Gold) {
        UtilsLog::log(record->unlockType == Diamond ? "消耗钻石" : "消耗金币");
        pay(*record, check);
    }
}

bool ShopPlaneView::TryUnlockSkin(const UnlockData& record, const Check& check) {
    // The check must come before the save, since it sets the unlock flags on the record. A video
    // count is stored even when it falls short, so 2 of 5 is kept.
    const bool isUnlocked = check();
    if (isUnlocked || record.unlockType == WatchAds) HGameSkinController::SaveUnlockData(record);
    return isUnlocked;
}

void ShopPlaneView::watchVideo(const Record& record, const Check& check) {
    // Set before the ad is opened: a callback that came at once would clear it too early
    // otherwise, and later requests would stay blocked.
    awaitsVideo_ = true;
    SoundContrl::playEffect("putup", 1);
    const auto count = [this, record, check] {
        awaitsVideo_ = false;
        ++record->unlockProgress;
        TryUnlockSkin(*record, check);
        VantorraTalvex::KRQ_PPRewardPageSucc();
    };
    // Giving up leaves the progress as it was and only allows the next request.
    const auto giveUp = [this] {
        awaitsVideo_ = false;
        UtilsLog::log("广告播放回调++");
    };
    // Chosen by the number of videos the skin needs in total, not by how many have been watched.
    const bool isFirstVideoSkin = record->unlockProgressMax == GameConfig::low_ad_number();
    Andrio::openRewardVedioAd(isFirstVideoSkin ? "ShopPanel1" : "ShopPanel2", count, giveUp, this);
    VantorraTalvex::KRQ_PPRewardPageBtn();
}

void ShopPlaneView::pay(UnlockData& record, const Check& check) {
    const int price = record.unlockProgressMax;
    const bool inDiamonds = record.unlockType == Diamond;
    // A balance equal to the price is enough: at a price of 500, 500 buys and 499 gets the notice,
    // with nothing changed yet.
    if ((inDiamonds ? RedeemAward::getCurrentDiamond() : RedeemAward::getCurrentCoin()) < price) {
        return Global::Toast(Word::AllViewKey["NotEnough"], {0, 500});
    }
    const char* currency = inDiamonds ? "ac1" : "ac2";
    const UnlockData unpaid = record;
    // Marked as paid before the save, because the record is written as it stands.
    record.unlockProgress = record.unlockProgressMax;
    record.isUnlock = record.isNewUnlock = true;
    {
        // The price and the cannon that it buys reach the disk together, or neither does.
        const engine::preferences::OneWrite priceAndCannon;
        const Json balances = RedeemAward::Info;
        try {
            redeem::takePrice(currency, price);
            HGameSkinController::SaveUnlockData(record);
        } catch (...) {
            // Puts the balances and the record in memory back to their state before the purchase,
            // then passes the error on. The check below is not reached, so the row stays as it
            // was.
            RedeemAward::Info = balances;
            record = unpaid;
            throw;
        }
    }
    // The record is already saved, so the result is not needed; this brings the row and the
    // buttons up to date.
    check();
    // Bought on disk: what shows the balance, or sends it, can no longer undo that.
    engine::guarded([&] { redeem::tellOfPrice(currency); });
    showBalances();
}

}  // namespace Nimbrel
