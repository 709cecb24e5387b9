/*
 * Shows the selected game's cards under a header with the account name and the balances. `onWake`
 * binds the fields that the other methods use, so it must run before `ShowPanel`. `ShowPanel`
 * refreshes the header and then has `ResetPanel` rebuild the cells, which can also be called alone
 * when just the game has changed. The button handlers leave the work to the panel manager and the
 * head bar.
 */
#include "data/redeem/skin_panel.h"

#include "core/config.h"
#include "core/global.h"
#include "data/cards.h"
#include "data/game_data.h"
#include "data/redeem/redeem.h"
#include "data/redeem_award.h"
#include "engine/scene/resources.h"
#include "game/level/game_host.h"
#include "shell/head_bar.h"

void SkinPanel::onWake() {
    const engine::Object& header = object().at("main/UpBackgroundImage");
    // The name is a path below the header. Finding a button and attaching its action happen
    // together, so each button bound this way gets its handler once per wake.
    const auto button = [&](std::string_view name, void (SkinPanel::*action)()) -> engine::Button& {
        auto& found = header.get<engine::Button>(name);
        found.onClick.add(this, action);
        return found;
    };
    Button_Modify = button("ModifyButton", &SkinPanel::OnClick_Modify);
    Button_Reselect = button("ReselectButton", &SkinPanel::OnClick_Reselect);
    Button_Close = button("CloseButton", &SkinPanel::OnClick_Close);
    Button_Tips = button("TipsButton", &SkinPanel::OnClick_Tips);
    // Shares its action with `ModifyButton`; `ShowPanel` shows one of the two, by whether a name
    // is stored.
    Button_putID = button("btnEnterPlayerID", &SkinPanel::OnClick_Modify);
    Image_Head = header.get<engine::Image>("imgHeads/imgHead");
    Image_Bg = object().get<engine::Image>("main");
    Text_UserName = header.get<engine::Text>("NameText");
    Text_Coin = header.get<engine::Text>("gold/txtGold");
    Text_Diamond = header.get<engine::Text>("diamond/txtDiamond");
    Parent_ChildCardItemMountPiont = object().at("main/Scroll View/Viewport/Content");
    Prefab_Card = engine::resources::loadTemplate(Config::skins_item);
    instance = this;
}

void SkinPanel::ShowPanel() {
    object().resetRotation();
    Text_Diamond->setText(RedeemAward::getCurrentDiamondStr());
    Text_Coin->setText(std::to_string(RedeemAward::getCurrentCoin()));
    saveUserName();
    Button_putID->object().setActive(redeem::accountName().empty());
    Button_Modify->object().setActive(!redeem::accountName().empty());
    ResetPanel();
}

void SkinPanel::ResetPanel() {
    const int game = GameData::selectedGame();
    // The old cells must go first, or the new game's cards would be added after them.
    for (const auto& cell : Parent_ChildCardItemMountPiont->children()) cell->destroyNow();

    const CardManager& collection = *CardManager::Instance();
    // Without a list for the game the grid stays empty, but the background and head below are
    // still set.
    if (const CardList* cards = collection.GetSpritesOfNumber(game)) {
        for (const auto& card : *cards) {
            engine::instantiate(Prefab_Card, Parent_ChildCardItemMountPiont)->get<CardItem>().Init(*card);
        }
    }
    Image_Bg->sprite = collection.GetBg(game);
    Image_Head->sprite = collection.GetHead(game);
}

void SkinPanel::saveUserName() { Text_UserName->setText(redeem::accountName()); }

void SkinPanel::OnClick_Close() { Global::PanelManager->closeRight(object()); }
void SkinPanel::OnClick_Modify() { Global::HeadCtr->OpenUserInputView(0, "skins"); }
void SkinPanel::OnClick_Tips() { Global::HeadCtr->OpenCashRulePanel(); }

void SkinPanel::OnClick_Reselect() { Global::HeadCtr->OpenUserSelectGame(false, "skins", GameController::gameList); }

// Differs from `OnClick_Reselect` in the tag that it passes, "other" instead of "skins".
void SkinPanel::CallOpenGameSelect() { Global::HeadCtr->OpenUserSelectGame(false, "other", GameController::gameList); }
