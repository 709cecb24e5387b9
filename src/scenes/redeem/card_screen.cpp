#include "data/cards.h"
#include "data/redeem/skin_panel.h"
#include "scenes/redeem/redeem.h"

namespace scenes {
namespace {

using engine::ObjectRef;

const engine::Vec2 cellSize{316, 520};

void header(kit::Node main) {
    const ObjectRef top = kit::group(main, "UpBackgroundImage");
    kit::iconButton(top, "CloseButton", {.at = {110, -92}, .icon = "glyph_back", .from = kit::topLeft});
    kit::number(top, "Title", {.at = {0, -92}, .size = 68, .box = {680, 120}, .key = "Skins", .from = kit::top});
    kit::iconButton(top, "TipsButton", {.at = {-110, -92}, .icon = "glyph_question", .from = kit::topRight});
    kit::counter(top, "gold", {.at = {-344, 700}, .size = {296, 80}, .icon = "head_coin", .number = "txtGold"});
    kit::counter(top, "diamond", {.at = {-34, 700}, .size = {284, 80}, .icon = "head_diamond", .number = "txtDiamond"});
    kit::button(top, "ReselectButton",
                {.at = {312, 696}, .size = {360, 120}, .label = "ReselectGame", .tone = kit::Tone::Blue});

    constexpr float y = 490;
    kit::card(top, "Account", {.at = {0, y}, .size = {1000, 230}});
    kit::picture(top, "imgHeads/imgHead", {.at = {-376, y + 8}, .size = 150});
    kit::text(top, "Caption",
              {.at = {-130, y + 50}, .size = 36, .box = {300, 50}, .key = "YourAccount", .align = kit::Align::Start});
    accountText(top, "NameText", {-80, y - 14}, 400);
    kit::button(top, "btnEnterPlayerID", {.at = {245, y + 6}, .size = {420, 124}, .label = "EnterPlayID"});
    kit::quietButton(top, "ModifyButton",
                     {.at = {290, y + 6}, .size = {330, 124}, .label = "Modify", .icon = "glyph_pencil"});
}

}  // namespace

ObjectRef cardScreen() {
    const ObjectRef root = engine::Object::create("SkinsPanel", {}, engine::Anchoring::stretched());
    kit::backdrop(root).color.a = 0;
    auto& main = kit::group(root, "main")->add<engine::Image>();
    header(main);
    kit::list(main, "Scroll View", {.at = {0, -220}, .size = {1060, 1160}, .spacing = 18, .cell = cellSize});
    kit::number(main, "Note", {.at = {0, 90}, .size = 36, .box = {984, 110}, .key = "CardsNote", .from = kit::bottom});
    root->add<SkinPanel>();
    return root;
}

ObjectRef cardCell() {
    const ObjectRef root = engine::Object::create("CardItem", {}, engine::Anchoring{.size = cellSize});
    auto& tile = kit::tile(root, "bg");
    kit::picture(tile, "CardImage", {.at = {0, 68}, .size = {264, 330}});
    auto& name =
        kit::plate(tile, "NameBackgroundImage", {.at = {0, -112}, .size = {230, 64}, .color = kit::palette::purple});
    kit::number(name, "Text", {.size = 40, .box = {210, 60}, .markup = false});
    kit::progressBar(tile, "ProgressBackgroundImage/ProgressImage", {.at = {0, -194}, .size = {268, 56}});
    kit::number(tile, "ProgressBackgroundImage/ProgressText", {.at = {0, -194}, .size = 34, .box = {240, 52}})
        .style.wrap = false;
    kit::tappable(tile);
    root->add<CardItem>();
    return root;
}

}  // namespace scenes
