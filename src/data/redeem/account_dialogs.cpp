/*
 * Runs the two dialogs that set up the player's outside account: the choice of a game, then the
 * name used in it. Both write their result to `GameData::Info`, save it, and then refresh the
 * screen named by `type`. In the game dialog `StartView` prepares the toggles, `onToggled` records
 * the pick in `m_gameID`, and only `ConfimBtnClick` stores it. A first choice leads on to the name
 * dialog, whereas a later one returns to the screen that asked.
 */
#include "data/redeem/account_dialogs.h"

#include <fmt/format.h>

#include "core/config.h"
#include "core/global.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/redeem/redeem.h"
#include "data/redeem/redeem_dialogs.h"
#include "data/redeem/skin_panel.h"
#include "data/redeem/task_list.h"
#include "game/level/game_host.h"
#include "locale/word.h"
#include "shell/head_bar.h"

void SelectGamePanelView::onWake() {
    for (int i = 0; i < scrollContent->childCount(); ++i) {
        auto& toggle = scrollContent->child(i).get<engine::Toggle>();
        // The game is looked up when the toggle changes, not now, because `showGames` may give the
        // toggle another game at each opening. The index is that of the child, so `m_ToggList`
        // must hold the toggles in the same order.
        toggle.onChanged.add(this, [this, &toggle, i](bool) { onToggled(toggle, shownGames_.at(i)); });
        shownGames_.push_back(GameData::firstGameId + i);
    }
    instance = this;
}

void SelectGamePanelView::onToggled(engine::Toggle& toggle, int game) {
    // The picked toggle cannot be tapped again, so the player can change the pick but not undo it.
    toggle.interactable = !toggle.isOn();
    if (!m_isOne) txtHint->object().setActive(true);
    if (!toggle.isOn()) return;
    m_toggleGame = true;
    m_gameID = game;
    if (m_isOne) m_BtnConfirm->image().sprite = btnImg;
    m_BtnConfirm->object().setActive(true);
}

void SelectGamePanelView::StartView(bool first, const std::string& askedBy, const Json& gameArray) {
    UtilsLog::log("游戏列表出现拉——————————");
    object().resetRotation();
    // Set before the toggles are cleared, because `onToggled` reads it.
    m_isOne = first;
    type = askedBy;
    for (const auto& toggle : m_ToggList) toggle->setOn(false);

    m_BtnConfirm->object().setActive(true);
    m_BtnConfirm->image().sprite = first ? btnOff : btnRed;
    m_BtnCancel->object().setActive(!first);
    // Comes after the clearing of the toggles, since a change of a toggle can show the hint.
    txtHint->object().setActive(false);
    showGames(gameArray);
    // Needs the games that `showGames` has just assigned, as it searches them for the one to mark.
    if (!first) preselect();
}

void SelectGamePanelView::preselect() {
    // Copied first, because switching the toggle on lets `onToggled` overwrite `m_gameID`. The
    // copy still tells at the end whether the player had picked a game here or the stored one was
    // used, in which case the hint is hidden again.
    const int earlierPick = m_gameID;
    const int game = earlierPick != 0 ? earlierPick : int(values::toLong(GameData::Info["gameType"]));
    const auto shown = std::ranges::find(shownGames_, game);
    const std::int64_t index = shown - shownGames_.begin();
    UtilsLog::log(fmt::format("游戏类型 : {}", earlierPick));
    UtilsLog::log(fmt::format("游戏类型 : {}", index));
    // A game that is not among the shown ones marks no toggle; `index` is then one past the end
    // and serves the log alone.
    if (shown != shownGames_.end()) m_ToggList[index]->setOn(true);
    if (earlierPick == 0) txtHint->object().setActive(false);
}

void SelectGamePanelView::showGames(const Json& gameArray) {
    // With no game to pick, the first choice could never be left.
    const bool isListed = gameArray.is_array() && !gameArray.empty();
    // With the list [103, 101] the first toggle stands for 103, the second for 101, and the others
    // are hidden. Games beyond the number of toggles are not offered.
    for (size_t i = 0; i < m_ToggList.size() && i < shownGames_.size(); ++i) {
        engine::Object& toggle = m_ToggList[i]->object();
        toggle.setActive(!isListed || i < gameArray.size());
        // A toggle stands for the game that it shows, whatever its place in the template; a hidden one for none.
        shownGames_[i] = !isListed           ? GameData::firstGameId + int(i)
                         : toggle.isActive() ? int(values::toLong(gameArray[i]))
                                             : 0;
        if (!isListed || !toggle.isActive()) continue;
        toggle.get<engine::Image>("Background").sprite = redeem::picture(Config::icon, gameArray[i]);
        toggle.get<engine::Text>("Label").setText(getGameName(values::toText(gameArray[i])));
    }
}

void SelectGamePanelView::ConfimBtnClick() {
    if (!m_toggleGame) return Global::Toast(Word::AllViewKey["SelectGameTip"]);
    // Stored before the name dialog opens, since `InputIDPanelView::setData` picks its card and
    // avatar by this value.
    GameData::Info["gameType"] = m_gameID;
    LocalData::Instance().saveDataToServer();
    if (m_isOne) {
        CloseView();
        return Global::HeadCtr->OpenUserInputView(0, "other");
    }
    if (type == "skins") {
        SkinPanel::instance->ResetPanel();
    } else if (const auto list = CashListPanelView::instance; list && list->isOpen()) {
        list->SelectGamePropsList();
    }
    CloseView();
}

std::string SelectGamePanelView::getGameName(std::string_view id) {
    constexpr std::pair<std::string_view, const char*> names[] = {{"101", "Free Fire"},   {"102", "Roblox"},
                                                                  {"103", "Brawl Stars"}, {"104", "Mobile Legends"},
                                                                  {"105", "Pubg Mobile"}, {"106", "League of Legends"}};
    for (const auto& [known, name] : names) {
        if (known == id) return name;
    }
    return "";
}

void InputIDPanelView::onWake() {
    m_InputID->onChanged.add(this, [this](const std::string&) { showWhetherReady(); });
}

void InputIDPanelView::setData(int entryStyle, const std::string& askedBy) {
    object().resetRotation();
    style = entryStyle;
    type = askedBy;
    // The field may still hold a name from the last opening, so the button's look is worked out
    // here as well as on each change.
    showWhetherReady();
    m_ImgCard->sprite = redeem::picture(Config::card, GameData::Info["gameType"]);
    m_ImgAvatar->sprite = redeem::picture(Config::avatar, GameData::Info["gameType"]);
}

void InputIDPanelView::showWhetherReady() {
    m_BtnSubmit->image().sprite = m_InputID->text().empty() ? btn_gray_bg : btn_green_bg;
}

void InputIDPanelView::btnSubmitClick() {
    const std::string name = m_InputID->text();
    if (name.empty()) return;
    // The name goes to the redeem dialog alone; neither `Info` nor the save is touched.
    if (style == 1) {
        CloseView();
        return RedeemPanelView::instance->refreshName(name);
    }

    GameData::Info["userName"] = name;
    LocalData::Instance().saveDataToServer();
    CloseView();
    // The card screen takes over from here, so neither the guide nor the task list follows.
    if (type == "skins") return SkinPanel::instance->saveUserName();
    GameController::instance->showGuide();
    if (CashListPanelView::instance) CashListPanelView::instance->StartData(1);
}

// Stores no name, yet moves the guide on just as a submitted name does.
void InputIDPanelView::btnSubmitLaterClick() {
    GameController::instance->showGuide();
    CloseView();
}
