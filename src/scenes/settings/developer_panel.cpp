/*
 * Builds the developer panel: a card of text lines, a card of switches and buttons, and a list
 * dialog that starts hidden. The GMNode component on the root is the hub, as it keeps references
 * to the parts and receives the taps. It is therefore added first and handed to the helpers that
 * bind callbacks or fill its fields. The text lines get names and places here but no content.
 */
#include "shell/developer_panel.h"

#include "scenes/settings/settings.h"

namespace scenes {
namespace {

using engine::ObjectRef;
using kit::Tone;

void facts(kit::Node main) {
    auto& card = kit::card(main, "TextBase", {.at = {0, 430}, .size = {1000, 640}});
    const auto line = [&](std::string_view name, engine::Vec2 at, engine::Vec2 box) -> engine::Text& {
        return kit::text(card, name, {.at = at, .size = 34, .box = box, .align = kit::Align::Start, .markup = false});
    };
    // y is lowered before it is used, so the lines stand at 254, 208, 162, 116 and 70, clear of
    // the rule at 30.
    float y = 300;
    for (const char* name : {"invite", "uuid", "aid", "krq", "top"}) line(name, {0, y -= 46}, {880, 46});
    kit::plate(card, "Rule", {.at = {0, 30}, .size = {880, 4}, .color = kit::palette::sand});
    // This box reaches from 14, just under the rule, down to -306. It ends at x = 100, and the
    // three short lines beside it begin at 120.
    line("language", {-170, -146}, {540, 320}).style.vertical = kit::Align::Start;
    y = 36;
    for (const char* name : {"day", "now", "now001"}) line(name, {280, y -= 44}, {320, 44});
}

void controls(GMNode& panel, kit::Node main) {
    auto& card = kit::card(main, "BtnBase", {.at = {0, -420}, .size = {1000, 1020}});
    const auto toggle = [&](std::string_view name, float x, const char* label, void (GMNode::*changed)()) {
        auto& box = kit::toggle(card, name, {.at = {x, 410}, .size = {420, 120}, .label = label});
        // The callback outlives this function, so it holds the member pointer by value; panel
        // refers to the component itself. The switch's new state is dropped, because the handlers
        // take no argument.
        box.onChanged.add(&panel, [&panel, changed](bool) { (panel.*changed)(); });
        return ObjectRef(box.object());
    };
    panel.btn_flag = toggle("btn_flag", -226, "DevRewardMode", &GMNode::onBtnFlag);
    panel.btn_AD = toggle("btn_AD", 236, "DevSkipAds", &GMNode::onBtnJumpAD);

    // The order of the entries is the order on screen, left to right and then down.
    const struct {
        const char *name, *label;
        void (GMNode::*action)();
        Tone tone;
    } buttons[] = {
        {"Country", "", &GMNode::onBtnOpenCountryNode, Tone::Purple},
        {"Language", "", &GMNode::onBtnOpenLangeuageNode, Tone::Purple},
        {"onBtnAddCoin", "DevAddCoins", &GMNode::onBtnAddCoin, Tone::Green},
        {"onBtnAddDiamons", "DevAddDiamonds", &GMNode::onBtnAddDiamons, Tone::Green},
        {"onBtnAddVideo", "DevAddVideos", &GMNode::onBtnAddVideo, Tone::Blue},
        {"onBtnCutTime", "DevCutTime", &GMNode::onBtnCutTime, Tone::Blue},
        {"onBtnAdd004", "DevRevenue004", &GMNode::onBtnAdd004, Tone::Blue},
        {"onBtnAdd001", "DevRevenue001", &GMNode::onBtnAdd001, Tone::Blue},
        {"onAddLevel", "DevLevelUp", &GMNode::onAddLevel, Tone::Cream},
        {"onLowerLevel", "DevLevelDown", &GMNode::onLowerLevel, Tone::Cream},
        {"onRating", "RatingLeave", &GMNode::onRating, Tone::Cream},
        {"onBtnRenew", "DevRenew", &GMNode::onBtnRenew, Tone::Red},
    };
    int index = 0;
    for (const auto& [name, label, action, tone] : buttons) {
        // Integer division gives two buttons to a row: index 0 lands at (-226, 276), index 5 at
        // (226, 12) and index 11 at (226, -384). The card ends at -510, so a seventh row, centred
        // on -516, would fall outside it.
        const engine::Vec2 at(index % 2 == 0 ? -226 : 226, 276 - 132 * (index / 2));
        // A blank text still makes the label, for the two buttons whose words the panel writes.
        auto& button =
            kit::button(card, name, {.at = at, .size = {436, 120}, .label = label, .text = " ", .tone = tone});
        button.object().get<engine::Text>("Text").style.size = 40;
        button.onClick.add(&panel, action);
        ++index;
    }
}

// Makes one row that has no parent yet. choiceList gives the panel this function rather than a
// row, so each call yields a separate one.
ObjectRef choiceRow() {
    const ObjectRef row = engine::Object::create("countryItem", {}, engine::Anchoring{.size = {740, 124}});
    kit::tile(row, "Background");
    kit::label(row, "btn_label", {.at = {-180, 4}, .box = {300, 100}, .align = kit::Align::Start, .markup = false});
    kit::text(row, "info", {.at = {160, 4}, .size = 34, .box = {340, 100}, .align = kit::Align::End, .markup = false});
    kit::tappable(row);
    return row;
}

void choiceList(GMNode& panel) {
    auto [root, main] =
        kit::dialog("countryNodeMain", {.title = "DevChoose", .height = 1160, .close = "onBtnCloseCountryNode"});
    // The button is found by the name passed as .close above, so the two strings must stay equal.
    main->get<engine::Button>("onBtnCloseCountryNode").onClick.add(&panel, &GMNode::onBtnCloseCountryNode);
    kit::well(main, "Well", {.at = {0, -40}, .size = {800, 960}});
    panel.countryNode = kit::list(main, "List", {.at = {0, -40}, .size = {800, 940}, .spacing = 12}).content;
    panel.countryItem = choiceRow;
    panel.countryNodeMain = root;
    root->setParent(panel.object());
    // The panel keeps countryNodeMain, through which the hidden dialog can be reached and shown.
    root->setActive(false);
}

}  // namespace

ObjectRef developerPanel() {
    auto [root, main] = kit::sheet("GMNode", {.title = "DevTitle", .back = "onBtnClose"});
    auto& panel = root->add<GMNode>();
    panel.mainNode = main;
    main->get<engine::Button>("onBtnClose").onClick.add(&panel, &GMNode::onBtnClose);
    facts(main);
    controls(panel, main);
    choiceList(panel);
    return root;
}

}  // namespace scenes
