#include <fmt/format.h>

#include "data/game_data.h"
#include "data/redeem/account_dialogs.h"
#include "data/redeem/redeem_dialogs.h"
#include "scenes/redeem/redeem.h"

namespace scenes {
namespace {

using engine::ObjectRef;
using kit::Tone;

struct Payout {
    engine::Image &gift, &coin;
    engine::Text& amount;
};

Payout payout(kit::Node main, float y) {
    kit::rays(main, "Rays", {.at = {0, y}, .size = 440});
    return {
        kit::picture(main, "Gift", {.at = {0, y + 20}, .size = {360, 252}}),
        kit::picture(main, "Coin", {.at = {-130, y - 170}, .size = 92}),
        kit::label(main, "Amount", {.at = {100, y - 170}, .size = 80, .box = {340, 104}, .align = kit::Align::Start})};
}

}  // namespace

ObjectRef redeemDialog() {
    auto [root, main] = kit::dialog("RedeemPanel", {.title = "Redeem", .height = 1460, .close = "CloseView"});
    auto& dialog = root->add<RedeemPanelView>();
    main->get<engine::Button>("CloseView").onClick.add(&dialog, &RedeemPanelView::CloseView);
    auto [gift, coin, amount] = payout(main, 430);
    dialog.m_ImgIcon = gift;
    dialog.m_ImgCoin = coin;
    dialog.m_TxtCoin = amount;

    auto& account = kit::well(main, "Account", {.at = {0, 100}, .size = {800, 170}});
    kit::text(account, "Caption",
              {.at = {-70, 40}, .size = 36, .box = {580, 50}, .key = "YourAccount", .align = kit::Align::Start});
    dialog.m_TxtID = accountText(account, "m_TxtID", {-70, -24}, 580);
    kit::iconButton(account, "setBtnClick", {.at = {312, 0}, .icon = "glyph_pencil"})
        .onClick.add(&dialog, &RedeemPanelView::setBtnClick);

    kit::text(main, "Task", {.at = {0, -82}, .size = 36, .box = {800, 144}, .key = "OrderTask"});
    demoNotice(main, {0, -234}, 800);
    kit::button(main, "redeemGame", {.at = {0, -404}, .label = "Redeem"})
        .onClick.add(&dialog, &RedeemPanelView::redeemGame);
    kit::text(main, "ByAgree", {.at = {0, -540}, .size = 34, .box = {800, 50}, .key = "ByAgree"});
    kit::linkButton(main, "showTremsView", {.at = {0, -604}, .size = {600, 120}, .label = "TermsOfUse"})
        .onClick.add(&dialog, &RedeemPanelView::showTremsView);
    return root;
}

ObjectRef redeemSuccessDialog() {
    auto [root, main] = kit::dialog("RedeemSuccessPanel", {.title = "OrderPlaced", .height = 1320});
    auto& dialog = root->add<RedeemSuccessPanel>();
    dialog.titleText = main->get<engine::Text>("Ribbon/Title");
    auto [gift, coin, amount] = payout(main, 360);
    dialog.headImage = gift;
    dialog.iconImage = coin;
    dialog.numberText = amount;
    dialog.dayText = kit::label(main, "dayText", {.at = {0, 70}, .size = 42, .box = {800, 100}});
    auto& clock = kit::plate(main, "Clock", {.at = {0, -40}, .size = {380, 92}});
    dialog.timeText = kit::number(clock, "timeText", {.size = 58, .box = {340, 84}});
    dialog.descText =
        kit::text(main, "descText", {.at = {0, -180}, .size = 38, .box = {800, 150}, .key = "RedeemSuccessDesc"});
    demoNotice(main, {0, -330}, 800);
    kit::button(main, "CloseView", {.at = {0, -510}, .label = "OK"})
        .onClick.add(&dialog, &RedeemSuccessPanel::CloseView);
    return root;
}

ObjectRef gameChoiceDialog() {
    auto [root, main] = kit::dialog("SelectGamePanel", {.title = "SelectGame", .height = 1400, .width = 940});
    auto& dialog = root->add<SelectGamePanelView>();
    kit::text(main, "Text", {.at = {0, 504}, .size = 42, .box = {820, 116}, .key = "SelectDesc"});

    dialog.scrollContent = kit::grid(
        main, "scrollContent", {.at = {0, 110}, .size = {860, 660}, .spacing = 14, .padding = 0, .cell = {272, 316}});
    auto& group = dialog.scrollContent->add<engine::ToggleGroup>();
    for (int game = GameData::firstGameId; game < GameData::firstGameId + 6; ++game) {
        const std::string id = std::to_string(game);
        auto& toggle = kit::choice(dialog.scrollContent, id,
                                   {.size = {272, 316}, .text = SelectGamePanelView::getGameName(id), .group = group});
        toggle.object().get<engine::Image>("Background").sprite = kit::sprite("icon_" + id);
        dialog.m_ToggList.push_back(toggle);
    }

    const ObjectRef notes = kit::column(main, "Notes", {.at = {0, -336}, .size = {840, 210}}, 6);
    dialog.txtHint = kit::text(notes, "txtHint",
                               {.size = 34, .box = {840, 90}, .key = "ReselectGames", .color = kit::palette::orange});
    demoNotice(notes, {0, 0}, 840);

    const ObjectRef buttons = kit::row(main, "Buttons", {.at = {0, -556}, .size = {860, 150}});
    dialog.m_BtnCancel = kit::quietButton(buttons, "m_BtnCancel", {.size = {340, 150}, .label = "Cancel"});
    dialog.m_BtnConfirm = kit::button(buttons, "m_BtnConfirm", {.size = {460, 150}, .label = "Confirm"});
    dialog.m_BtnCancel->onClick.add(&dialog, &SelectGamePanelView::CancelBtnClick);
    dialog.m_BtnConfirm->onClick.add(&dialog, &SelectGamePanelView::ConfimBtnClick);
    dialog.btnImg = kit::face(Tone::Green);
    dialog.btnOff = kit::face(Tone::Grey);
    dialog.btnRed = kit::face(Tone::Red);
    return root;
}

ObjectRef accountEntryDialog() {
    auto [root, main] = kit::dialog("InputIDPanel", {.title = "YourAccount", .height = 1300});
    auto& dialog = root->add<InputIDPanelView>();
    dialog.m_ImgCard = kit::picture(main, "m_ImgCard", {.at = {0, 360}, .size = {560, 300}});
    dialog.m_ImgAvatar = kit::picture(dialog.m_ImgCard, "m_ImgAvatar", {.at = {-150, 4}, .size = 180});
    kit::text(main, "Text", {.at = {0, 140}, .size = 42, .box = {800, 112}, .key = "PleaseIDDesc"});
    dialog.m_InputID = kit::inputField(
        main, "m_InputID",
        {.at = {0, 6}, .size = {800, 130}, .placeholder = "EnterPlayID", .limit = GameData::accountNameLimit});
    demoNotice(main, {0, -146}, 800);

    dialog.m_BtnSubmit = kit::button(main, "m_BtnSubmit", {.at = {0, -330}, .label = "Submit"});
    dialog.m_BtnSubmit->onClick.add(&dialog, &InputIDPanelView::btnSubmitClick);
    kit::quietButton(main, "btnSubmitLaterClick", {.at = {0, -506}, .size = {560, 124}, .label = "SubmitLater"})
        .onClick.add(&dialog, &InputIDPanelView::btnSubmitLaterClick);
    dialog.btn_gray_bg = kit::face(Tone::Grey);
    dialog.btn_green_bg = kit::face(Tone::Green);
    return root;
}

}  // namespace scenes
