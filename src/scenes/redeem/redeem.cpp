#include "scenes/redeem/redeem.h"

#include <fmt/format.h>

#include "data/cards.h"
#include "data/game_data.h"
#include "data/redeem/guide_view.h"
#include "engine/scene/resources.h"
#include "game/level/game_host.h"
#include "net/network_ctrl.h"

namespace scenes {
namespace {

using engine::ObjectRef;
using engine::Vec2;

/// A card's place in this list is part of the key under which its progress is stored: add new ones only at the end.
constexpr const char* cardNames[][6] = {
    {"Vega", "Lyra", "Mira", "Rigel", "Nova", "Sirius"},  {"Bolt", "Pixel", "Gizmo", "Servo", "Ohm", "Turbo"},
    {"Bloop", "Momo", "Zuzu", "Kiki", "Gumbo", "Pip"},    {"Opal", "Jade", "Onyx", "Topaz", "Iris", "Zircon"},
    {"Zoom", "Dart", "Orion", "Astra", "Sonda", "Zenit"}, {"Luna", "Titan", "Ceres", "Io", "Vesta", "Juno"},
};

void cardCollection() {
    auto& collection = engine::Object::create("CardManager")->add<CardManager>();
    int game = GameData::firstGameId;
    for (const auto& names : cardNames) {
        for (const char* name : names) collection.List_Cards.push_back(kit::sprite(fmt::format("{}_{}", game, name)));
        collection.List_Bg.push_back(kit::sprite(fmt::format("{}_sky", game)));
        collection.List_Heads.push_back(kit::sprite(fmt::format("head_{}", game)));
        ++game;
    }
}

ObjectRef guidePanel() {
    const Vec2 redeemButton{-416, 300};
    const ObjectRef root = engine::Object::create("GuidePanel", {}, engine::Anchoring::stretched());
    auto& guide = root->add<GuideView>();
    kit::backdrop(root).color.a = 0.66f;
    const ObjectRef main = kit::group(root, "main");

    guide.page1 = kit::group(main, "page1");
    kit::glow(guide.page1, "Glow", {.at = redeemButton, .size = 380});
    auto& plate =
        kit::picture(guide.page1, "OpenTaskList", {.at = redeemButton, .size = {152, 160}, .image = "menu_plate"});
    kit::picture(plate, "Icon", {.at = {0, 14}, .size = 122, .image = "menu_rewards"});
    kit::tappable(plate).onClick.add(&guide, &GuideView::OpenTaskList);
    guideTip(guide.page1, "Tip", {130, 300}, "EnterOne");
    pointingHand(guide.page1, "Hand", redeemButton + Vec2{20, -40});

    guide.page2 = kit::group(main, "page2");
    guideTip(guide.page2, "Tip", {0, 120}, "EnterFour");
    kit::button(guide.page2, "CloseLastView", {.at = {0, -140}, .size = {440, 150}, .label = "OK"})
        .onClick.add(&guide, &GuideView::CloseLastView);
    guide.page2->setActive(false);
    root->setActive(false);
    return root;
}

}  // namespace

void demoNotice(kit::Node parent, Vec2 at, float width, Vec2 from) {
    if (!NetWorkCtrl::usesLocalServer()) return;
    auto& plate =
        kit::plate(parent, "DemoNotice",
                   {.at = at, .size = {width, 108}, .color = kit::Color::hex(0xFFE27A), .radius = 30, .from = from});
    kit::label(plate, "Text", {.size = 36, .box = {width - 40, 100}, .key = "DemoNotice"});
}

engine::Image& guideTip(kit::Node parent, std::string_view name, Vec2 at, const std::string& key) {
    auto& bubble = kit::card(parent, name, {.at = at, .size = {740, 270}});
    kit::label(bubble, "Text", {.at = {0, 8}, .size = 48, .box = {630, 180}, .key = key});
    return bubble;
}

engine::Image& pointingHand(kit::Node parent, std::string_view name, Vec2 at) {
    auto& hand = kit::picture(parent, name, {.at = at + Vec2{36, -70}, .size = 180, .image = "menu_hand"});
    kit::bob(hand, 16, 1);
    return hand;
}

engine::Text& accountText(kit::Node parent, std::string_view name, Vec2 at, float width) {
    // A very long name is cut at the edge, since at a size that fitted it could not be read.
    auto& text = kit::label(parent, name, {.at = at, .box = {width, 70}, .align = kit::Align::Start, .markup = false});
    text.object().add<engine::ClipRect>();
    text.style.wrap = false;
    return text;
}

void defineRedemption() {
    using engine::resources::defineTemplate;
    defineTemplate("Prefab/CashListPanel", taskListPanel);
    defineTemplate("Prefab/Item", orderRow);
    defineTemplate("Prefab/Card", rewardCard);
    defineTemplate("Prefab/CashRulePanel", rulesPanel);
    defineTemplate("Prefab/RedeemPanel", redeemDialog);
    defineTemplate("Prefab/RedeemSuccessPanel", redeemSuccessDialog);
    defineTemplate("Prefab/SelectGamePanel", gameChoiceDialog);
    defineTemplate("Prefab/InputIDPanel", accountEntryDialog);
    defineTemplate("Prefab/SkinsPanel", cardScreen);
    defineTemplate("Prefab/CardItem", cardCell);
    defineTemplate("Prefab/GuidePanel", guidePanel);
}

void buildRedemption(GameController& host, kit::Node parent) {
    cardCollection();
    host.guideView = engine::instantiate(guidePanel, parent)->get<GuideView>();
}

}  // namespace scenes
