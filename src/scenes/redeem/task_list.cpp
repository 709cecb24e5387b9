#include "data/redeem/task_list.h"

#include "data/redeem/list_rows.h"
#include "scenes/redeem/redeem.h"

namespace scenes {
namespace {

using engine::ObjectRef;
using engine::Vec2;
using kit::Align;

constexpr float rowWidth = 984;

/// A tile, "bg", with the payout on its left. What is left of it is 640 wide, around x 140.
engine::Image& payoutTile(RedeemRow& row) {
    auto& tile = kit::tile(row, "bg");
    auto& well = kit::well(tile, "Payout", {.at = {-338, 4}, .size = {264, tile.object().size().y - 52}});
    row.imgGift = kit::picture(well, "imgGift", {.at = {0, 32}, .size = {200, 140}});
    row.imgCoin = kit::picture(well, "imgCoin", {.at = {-84, 44}, .size = 60, .from = kit::bottom});
    row.txtGift = kit::label(well, "txtGift", {.at = {34, 44}, .size = 48, .box = {164, 64}, .from = kit::bottom});
    row.txtGift->style.wrap = false;
    return tile;
}

engine::Image& countedBar(RedeemRow& row, kit::Node parent, Vec2 at, float width, kit::Tone tone) {
    auto& bar = kit::progressBar(parent, "bar", {.at = at, .size = {width, 60}, .tone = tone});
    row.txtCell = kit::number(parent, "txtCell", {.at = at, .size = 36, .box = {width - 40, 54}});
    return bar;
}

void accountCard(CashListPanelView& panel, kit::Node main) {
    auto& card = kit::card(main, "Account", {.at = {0, 430}, .size = {1000, 230}});
    kit::picture(card, "imgHead", {.at = {-376, 8}, .size = 150});
    kit::text(card, "Caption",
              {.at = {-130, 50}, .size = 36, .box = {300, 50}, .key = "YourAccount", .align = Align::Start});
    accountText(card, "txtID", {-80, -14}, 400);

    // Wider than the button that takes its place once there is a name, so that its label keeps to one line.
    panel.btnEnterPlayerID =
        kit::button(card, "btnEnterPlayerID", {.at = {245, 6}, .size = {420, 124}, .label = "EnterPlayID"});
    panel.btnModify = kit::quietButton(card, "btnModify",
                                       {.at = {290, 6}, .size = {330, 124}, .label = "Modify", .icon = "glyph_pencil"});
    for (const auto& button : {panel.btnEnterPlayerID, panel.btnModify}) {
        button->onClick.add(&panel, &CashListPanelView::CallOpenModify);
    }
}

/// It leaves the header free, so the list's own back button is always a way out.
ObjectRef listGuide(kit::Node main, const engine::Object& backButton) {
    const ObjectRef root = kit::group(main, "guide");
    auto& guide = root->add<RedeemGuideView>();
    kit::backdrop(root).object().setAnchoring(
        {kit::bottomLeft, kit::topRight, kit::bottom, {0, 0}, {0, -kit::headerHeight}});

    guide.iconScroll = kit::list(root, "iconScroll", {.at = {0, -250}, .size = {1080, 1100}, .spacing = 12}).object();
    guide.tipImage = guideTip(root, "tipImage", {0, 480}, "EnterTwo");
    guide.tipHandImage = pointingHand(root, "tipHandImage", {330, 150});
    guide.backImage = guideTip(root, "backImage", {110, 560}, "EnterThree");
    guide.backBtn = kit::iconButton(root, "backBtn", {.icon = "glyph_back", .tone = kit::Tone::Green});
    guide.backBtn->object().setAnchoring(backButton.anchoring());
    guide.backBtn->onClick.add(&guide, &RedeemGuideView::backBtnClick);
    guide.backHandImage = pointingHand(root, "backHandImage", {-410, 830});
    root->setActive(false);
    return root;
}

}  // namespace

ObjectRef taskListPanel() {
    auto [root, main] = kit::sheet("CashListPanel", {.title = "RewardTitle", .back = "backBtnClick"});
    auto& panel = root->add<CashListPanelView>();
    main->get<engine::Button>("backBtnClick").onClick.add(&panel, &CashListPanelView::backBtnClick);
    kit::iconButton(main, "CallOpenRule", {.at = {-110, -92}, .icon = "glyph_question", .from = kit::topRight})
        .onClick.add(&panel, &CashListPanelView::CallOpenRule);

    kit::picture(main, "imgHeadBg", {.at = {0, 590}, .size = {1080, 340}});
    kit::counter(main, "Gold", {.at = {-344, 650}, .size = {296, 80}, .icon = "head_coin", .number = "txtGold"});
    kit::counter(main, "Diamond",
                 {.at = {-34, 650}, .size = {284, 80}, .icon = "head_diamond", .number = "txtDiamond"});
    kit::button(main, "CallOpenGameSelect",
                {.at = {312, 646}, .size = {360, 120}, .label = "ReselectGame", .tone = kit::Tone::Blue})
        .onClick.add(&panel, &CashListPanelView::CallOpenGameSelect);
    accountCard(panel, main);

    panel.iconScroll = kit::list(main, "iconScroll", {.at = {0, -250}, .size = {1080, 1120}, .spacing = 12}).object();
    panel.guide = listGuide(main, main->at("backBtnClick"));
    demoNotice(main, {0, 80}, rowWidth, kit::bottom);
    return root;
}

ObjectRef rewardCard() {
    const ObjectRef root = engine::Object::create("Card", {}, engine::Anchoring{.size = {rowWidth, 260}});
    auto& card = root->add<IconScrollView>();
    auto& tile = payoutTile(card);
    card.txtCoin = kit::label(tile, "txtCoin", {.at = {140, 52}, .size = 42, .box = {630, 110}, .align = Align::Start});
    card.progressBar = countedBar(card, tile, {170, -54}, 560, kit::Tone::Green);
    card.imgCell = kit::picture(tile, "imgCell", {.at = {-130, -52}, .size = 92});
    kit::tappable(tile);
    return root;
}

ObjectRef orderRow() {
    const ObjectRef root = engine::Object::create("Item", {}, engine::Anchoring{.size = {rowWidth, 350}});
    auto& row = root->add<TagScrollView>();
    auto& tile = payoutTile(row);
    row.imgTag = kit::picture(tile, "imgTag", {.at = {-36, 112}, .size = {280, 68}});
    row.txtTag = kit::number(row.imgTag, "txtTag", {.at = {-6, 2}, .size = 38, .box = {240, 60}});

    // What an order shows while it waits for videos. A row of an unknown state shows none of it.
    row.timeBg = kit::plate(tile, "timeBg", {.at = {330, 124}, .size = {250, 56}});
    row.timeBg->object().setActive(false);
    row.txtTime = kit::number(row.timeBg, "txtTime", {.size = 38, .box = {226, 54}});
    row.deliverText =
        kit::text(row.timeBg, "deliverText", {.at = {0, -50}, .size = 34, .box = {270, 44}, .key = "TimeLeft"});
    row.txtCoin = kit::label(tile, "txtCoin", {.at = {140, -6}, .size = 38, .box = {630, 104}, .align = Align::Start});
    row.barBg = kit::group(tile, "barBg");
    row.bar = countedBar(row, row.barBg, {140, -104}, 630, kit::Tone::Orange);
    row.barBg->setActive(false);

    const auto heading = [&](std::string_view name, const char* key, kit::Color color) -> engine::Text& {
        return kit::label(tile, name,
                          {.at = {140, 34}, .box = {630, 60}, .key = key, .color = color, .align = Align::Start});
    };
    row.reviewText = heading("reviewText", "TaskDone", kit::palette::green);
    row.failedText = heading("failedText", "TaskFailed", kit::palette::red);
    row.reviewDesc =
        kit::text(tile, "reviewDesc", {.at = {140, -70}, .size = 36, .box = {630, 144}, .align = Align::Start});
    row.hideOutcome();
    return root;
}

ObjectRef rulesPanel() {
    auto [root, main] =
        kit::dialog("CashRulePanel", {.title = "Rule", .height = 1560, .width = 940, .close = "CloseView"});
    auto& panel = root->add<CashRulePanelView>();
    main->get<engine::Button>("CloseView").onClick.add(&panel, &CashRulePanelView::CloseView);
    kit::well(main, "Well", {.at = {0, 46}, .size = {844, 1190}});
    auto& list = kit::list(main, "Rules", {.at = {0, 46}, .size = {844, 1166}, .padding = 32});
    kit::paragraph(list.content, "Text", {.size = 38, .box = {760, 0}, .key = "RuleDes"});
    kit::button(main, "OK", {.at = {0, -650}, .size = {480, 140}, .label = "OK"})
        .onClick.add(&panel, &CashRulePanelView::CloseView);
    return root;
}

}  // namespace scenes
