/*
 * Opens the panels of the head bar from a table of constants. A method picks its row and passes it
 * to open(), which plays the row's sound and has PanelManager::load() put the panel on the row's
 * layer with the row's effect. Where a panel needs data, the method also names a member function
 * of the panel's component, and that is called before open() returns. A new panel therefore takes
 * a row here and a method that uses it.
 */
#include "core/global.h"
#include "data/redeem/account_dialogs.h"
#include "data/redeem/redeem_dialogs.h"
#include "data/redeem/skin_panel.h"
#include "data/redeem/task_list.h"
#include "data/rewards/bonus_panel.h"
#include "data/rewards/game_fail_panel.h"
#include "data/rewards/open_result_panel.h"
#include "data/rewards/successful_panel.h"
#include "game/skins/shop.h"
#include "shell/developer_panel.h"
#include "shell/head_bar.h"
#include "shell/notices.h"
#include "shell/panel_manager.h"
#include "shell/settings_panel.h"
#include "shell/sound.h"

namespace {

using enum PanelManager::Effect;

// Pointers to members, not layers: the rows are compile-time constants, and open() applies them to
// the bar it is given.
constexpr auto resultLayer = &HeadContrl::panelNode, storeLayer = &HeadContrl::panelNodeStoreLayer;
// A null sound means that open() plays none.
constexpr const char *silent = nullptr, *up = "putup", *down = "putdown";

// The panel's name serves both to find its template and as its key in the manager's cache and list
// of open panels, so it must match the template exactly and two rows must not share it.
struct Opener {
    const char* panel;
    engine::ObjectRef HeadContrl::*layer;
    PanelManager::Effect effect;
    const char* sound;
};

// clang-format off
constexpr Opener titleTips     {"TitleTipsNode",      resultLayer, Pop,       silent};
constexpr Opener guide         {"GuidePanel",         resultLayer, Pop,       silent};
constexpr Opener stageSuccess  {"SuccessfulPanel",    resultLayer, Pop,       down};
constexpr Opener bonusBoxes    {"BounsPanel",         resultLayer, Pop,       down};
constexpr Opener boxResult     {"OpenResultPanel",    resultLayer, Pop,       down};
// Unlike the other results this one lies on the store layer, so panelCount(), which counts the
// children of the result layer, leaves it out.
constexpr Opener gameOver      {"GameFailPanel",      storeLayer,  Pop,       down};
constexpr Opener taskList      {"CashListPanel",      storeLayer,  FromRight, up};
constexpr Opener skinCards     {"SkinsPanel",         storeLayer,  FromRight, up};
constexpr Opener skinShop      {"HShopPanel",         storeLayer,  FromRight, down};
constexpr Opener rules         {"CashRulePanel",      storeLayer,  Pop,       down};
constexpr Opener gameChoice    {"SelectGamePanel",    storeLayer,  Pop,       down};
constexpr Opener accountEntry  {"InputIDPanel",       storeLayer,  Pop,       down};
constexpr Opener redeem        {"RedeemPanel",        storeLayer,  Pop,       down};
constexpr Opener redeemSuccess {"RedeemSuccessPanel", storeLayer,  Pop,       down};
constexpr Opener settings      {"SettingPanel",       storeLayer,  Pop,       down};
constexpr Opener terms         {"TermsPanel",         storeLayer,  Pop,       down};
constexpr Opener privacy       {"PrivacyPanel",       storeLayer,  Pop,       down};
// This name and the next differ only in one capital. Names are compared exactly, so the manager
// keeps them as two panels that can be open together.
constexpr Opener contactUs     {"Contactus",          storeLayer,  Pop,       down};
constexpr Opener otherContact  {"ContactUs",          storeLayer,  Pop,       up};
constexpr Opener rating        {"Rating",             storeLayer,  Pop,       up};
constexpr Opener developer     {"GMNode",             storeLayer,  Pop,       up};
// clang-format on

/// The sound plays even when the panel is open already.
void open(const HeadContrl& bar, const Opener& opener, const PanelManager::Loaded& setUp = {}) {
    if (opener.sound) SoundContrl::playEffect(opener.sound, 1);
    // If the bar's layer is empty, load() falls back to the game host's object.
    PanelManager::load(opener.panel, opener.effect, bar.*opener.layer, setUp);
}

/// When the panel really opens, that method of its component is called with the arguments.
template <class View, class Result, class... Parameters>
void open(const HeadContrl& bar, const Opener& opener, Result (View::*setUp)(Parameters...), const auto&... arguments) {
    // Capturing by reference is enough, because load() calls this before it returns and does not
    // store it. When the name is already open it is not called at all.
    open(bar, opener, [&](engine::Object& panel) { (panel.get<View>().*setUp)(arguments...); });
}

}  // namespace

void HeadContrl::openTipsPanel(const std::string& title, const std::string& msg) {
    // While a tip is open, a second call changes nothing: the first title and message stay.
    open(*this, titleTips, &Tips::setTip, title, msg);
}

// Opened without set-up, so a cached guide comes back in the state in which it was closed.
void HeadContrl::openGuidepanel() { open(*this, guide); }

// Results

void HeadContrl::OpenGameSuccessView(bool isProgress) {
    open(*this, stageSuccess, &SuccessfulPanel::SetPanelState, true, isProgress);
}

void HeadContrl::OpenGameBounsPanel() { open(*this, bonusBoxes, &BounsPanel::InitAndShowPanel); }

// The leading :: is needed, because inside this class the bare name means this method and not the
// panel's class.
void HeadContrl::OpenResultPanel(int num) { open(*this, boxResult, &::OpenResultPanel::showResultPanel, num); }

void HeadContrl::OpenGameFailPanel() { open(*this, gameOver, &GameFailPanel::showFailPanel); }

// Redemption

void HeadContrl::openCashListPanel() {
    // The mode is tested before open(), so outside the reward mode not even the sound is heard.
    if (Global::showAward()) open(*this, taskList, &CashListPanelView::setData);
}

void HeadContrl::openSkinsListPanel() {
    if (Global::showAward()) open(*this, skinCards, &SkinPanel::ShowPanel);
}

void HeadContrl::OpenCashRulePanel() { open(*this, rules); }

void HeadContrl::OpenUserSelectGame(bool first, const std::string& type, const Json& gameArray) {
    open(*this, gameChoice, &SelectGamePanelView::StartView, first, type, gameArray);
}

void HeadContrl::OpenUserInputView(int style, const std::string& type) {
    open(*this, accountEntry, &InputIDPanelView::setData, style, type);
}

void HeadContrl::OpenRedeemView(const Json& data) { open(*this, redeem, &RedeemPanelView::setData, data); }

void HeadContrl::OpenRedeemSuccessView(const Json& data) {
    open(*this, redeemSuccess, &RedeemSuccessPanel::setData, data);
}

// The shop, the settings and what they lead to

void HeadContrl::OpenShopPanel(const std::vector<std::shared_ptr<Nimbrel::SkinInfo>>& skinInfos) {
    // The list reaches the shop only when it really opens; a shop that is already open keeps the
    // one it was given.
    open(*this, skinShop, &Nimbrel::ShopPlaneView::Open, skinInfos);
}

// Set-up runs at each real opening, for a cached panel as well as for a new one.
void HeadContrl::OpenSettingPanel() { open(*this, settings, &SettingPanelView::ShowPanel); }

void HeadContrl::OpentermsPanel() { open(*this, terms); }

void HeadContrl::OpenPrivacyPanel() { open(*this, privacy); }

void HeadContrl::OpenContactUs() { open(*this, contactUs); }

void HeadContrl::openContractUsPanel() { open(*this, otherContact); }

void HeadContrl::openRatingPanel() {
    // Turns the head bar's own object upright, not the panel. load() resets a panel's rotation
    // only when it has a callback, and this opening passes none.
    object().resetRotation();
    open(*this, rating);
}

void HeadContrl::openGMNodePanel() { open(*this, developer, &GMNode::initGMNode); }
