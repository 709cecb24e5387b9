/*
 * Builds the panels around a level: menu, play, game over, level complete, skin picker and the
 * score summary. Each builder makes a root with a child called "main", adds the panel's component,
 * fills its fields, and ends with animateShowing, which hides the panel until it is wanted.
 * levelPanels gathers five of them under one root and gives them to a UIManager. The score summary
 * is built apart and returned by itself.
 */
#include "game/template/level_panels.h"

#include "game/fx/fitting.h"
#include "game/template/buttons.h"
#include "game/template/skin_picker.h"
#include "scenes/template/template.h"

namespace scenes {
namespace {

using engine::Anchoring;
using engine::Object;
using engine::ObjectRef;

/// A panel over the scene that dims nothing, and lets touches through to the play.
kit::Panel overlay(std::string name) {
    // Has the same shape as the kit's dialogs, a root with a child "main". animateShowing finds
    // that child by name when it scales the panel, so the name must stay.
    const ObjectRef root = Object::create(std::move(name), {}, Anchoring::stretched());
    return {root, kit::group(root, "main")};
}

StageProgressUI& stageMarks(kit::Node parent, engine::Vec2 at, engine::Vec2 from = kit::centre) {
    const ObjectRef marks = kit::row(parent, "_stageProgressUI", {.at = at, .size = {600, 90}, .from = from}, 16);
    auto& progress = marks->add<StageProgressUI>();
    // Five lit stars, 84 wide with gaps of 16, take 484 of the row's 600. StageProgressUI receives
    // them from left to right.
    for (int i = 0; i < 5; ++i)
        progress._images.push_back(kit::picture(marks, "Mark", {.size = 84, .image = "kit_star_on"}));
    return progress;
}

void coinCounter(kit::Node parent, engine::Vec2 at) {
    kit::counter(parent, "CoinsText", {.at = at, .icon = "head_coin", .from = kit::topRight}).object().add<CoinsText>();
}

void smallButtons(kit::Node parent) {
    const ObjectRef row = kit::row(parent, "Buttons", {.at = {0, 130}, .size = {980, 130}, .from = kit::bottom}, 36);
    auto& sound = kit::tappable(kit::picture(row, "SoundButton", {.size = {200, 124}, .image = "kit_switch_on"}));
    // The sprite for sound on comes first and the one for sound off second; the picture starts as
    // on.
    sound.object().add<SoundButton>()._soundEnableAndDisableSprites = {kit::sprite("kit_switch_on"),
                                                                       kit::sprite("kit_switch_off")};
    kit::iconButton(row, "FavoriteButton", {.icon = "glyph_star"}).object().add<FavoriteButton>();
    kit::button(row, "NoAdsButton", {.size = {340, 124}, .label = "NoAds", .tone = kit::Tone::Purple})
        .object()
        .add<NoAdsButton>();
    kit::quietButton(row, "RestoreButton", {.size = {280, 124}, .label = "Restore"}).object().add<RestoreButton>();
}

Game::MenuPanel& menuPanel() {
    auto [root, main] = overlay("MenuPanel");
    auto& menu = root->add<Game::MenuPanel>();
    coinCounter(main, {-198, -100});
    menu._lvlTxt = kit::number(main, "_lvlTxt", {.at = {0, -280}, .size = 120, .from = kit::top});
    menu._lvlTxt->object().add<Spacing>();
    menu._bestScorePrefix = "★ ";
    menu._bestScoreTxt = kit::number(main, "_bestScoreTxt",
                                     {.at = {0, -400}, .size = 60, .color = kit::palette::gold, .from = kit::top});
    menu._lvlCompletedTxt = kit::number(main, "_lvlCompletedTxt", {.at = {0, -490}, .size = 52, .from = kit::top});
    kit::button(main, "OnClickPlay", {.at = {0, 500}, .label = "Play", .from = kit::bottom})
        .onClick.add(&menu, &Game::MenuPanel::OnClickPlay);
    kit::button(main, "OnClickSkin", {.at = {0, 320}, .label = "Skins", .tone = kit::Tone::Blue, .from = kit::bottom})
        .onClick.add(&menu, &Game::MenuPanel::OnClickSkin);
    smallButtons(main);
    // Leaves the panel hidden, so the next line has to come after it. The menu is the one panel of
    // the five that starts visible.
    animateShowing(menu);
    root->setActive(true);
    return menu;
}

Game::GamePlayPanel& gamePlayPanel() {
    auto [root, main] = overlay("GamePlayPanel");
    auto& panel = root->add<Game::GamePlayPanel>();
    panel._lvlTxt = kit::number(main, "_lvlTxt", {.at = {0, -90}, .size = 56, .from = kit::top});
    // Hangs from the top of the screen, where the game over dialog counts the same marks from its
    // centre.
    panel._stageProgressUI = stageMarks(main, {0, -180}, kit::top);
    panel._scoreTxt = kit::number(main, "_scoreTxt", {.at = {0, -300}, .size = 110, .from = kit::top});
    animateShowing(panel);
    return panel;
}

Game::GameOverPanel& gameOverPanel() {
    auto [root, main] = kit::dialog("GameOverPanel", {.title = "GameOver", .height = 900});
    auto& panel = root->add<Game::GameOverPanel>();
    panel._lvlTxt = kit::label(main, "_lvlTxt", {.at = {0, 260}, .size = 60});
    panel._stageProgressUI = stageMarks(main, {0, 160});
    // Goes in before the texts so that it lies behind them. It reaches from y = 75 down to -155,
    // which takes in the label at 30 and the score at -70.
    kit::well(main, "ScoreWell", {.at = {0, -40}, .size = {560, 230}});
    kit::text(main, "ScoreLabel", {.at = {0, 30}, .key = "Score"});
    panel._scoreTxt = kit::label(main, "_scoreTxt", {.at = {0, -70}, .size = 110});
    panel._restartBtn = kit::button(main, "_restartBtn", {.at = {0, -290}, .label = "TarAgain"});
    panel._restartBtn->onClick.add(&panel, &Game::GameOverPanel::OnClickRestart);
    animateShowing(panel);
    return panel;
}

Game::LevelCompletePanel& levelCompletePanel() {
    // Without a card the words stand directly on the rays, which are therefore added first.
    auto [root, main] = kit::dialog("LevelCompletePanel", {.card = false});
    auto& panel = root->add<Game::LevelCompletePanel>();
    kit::rays(main, "Rays", {.size = 1000});
    panel._levelText = kit::number(main, "_levelText", {.at = {0, 70}, .size = 150, .color = kit::palette::gold});
    kit::number(main, "Text", {.at = {0, -90}, .size = 72, .key = "LevelComplete"});
    animateShowing(panel);
    return panel;
}

// Builds one cell of the skin picker. It has no parent yet, since the picker keeps this function
// as its prefab and places what it returns.
ObjectRef skinTile() {
    const ObjectRef root = Object::create("SkinTile", {}, Anchoring{.size = {280, 330}});
    auto& tile = root->add<SkinTileUI>();
    kit::tile(root, "Background");
    tile._img = kit::picture(root, "_img", {.at = {0, 36}, .size = 200});
    tile._selectedEffectGO = kit::highlight(root, "_selectedEffectGO").object();
    // Starts unselected; SkinTileUI holds the highlight and can turn it on.
    tile._selectedEffectGO->setActive(false);
    tile._lockedEffectGO =
        kit::picture(root, "_lockedEffectGO",
                     {.at = {92, 116}, .size = 56, .image = "glyph_lock", .color = kit::palette::brown})
            .object();
    // Takes the parent of the object that the counter returns, so that the tile can show or hide
    // the price together with its coin.
    tile._priceGroup =
        kit::counter(root, "_priceGroup", {.at = {8, -106}, .size = {200, 64}, .icon = "head_coin"}).object().parent();
    // The root takes the tap, so the whole tile reacts and not just the picture.
    kit::tappable(root).onClick.add(&tile, &SkinTileUI::OnClicked);
    return root;
}

PlayerSkinSelectionPanel& skinPicker() {
    auto [root, main] = kit::sheet("PlayerSkinSelectionPanel", {.title = "Skins", .back = "OnClickBack"});
    auto& picker = root->add<PlayerSkinSelectionPanel>();
    coinCounter(main, {-198, -280});
    picker._skinTileUIPrefab = skinTile;
    picker._content = kit::list(main, "Skins", {.at = {0, -160}, .size = {1020, 1500}, .cell = {280, 330}}).content;
    // Three cells of 280 take 840 of the list's 1020, which leaves room for the gaps.
    picker._content->get<engine::GridLayout>().columns = 3;
    // The button is found by the name given as `.back` above; change both together.
    main->get<engine::Button>("OnClickBack").onClick.add(&picker, &PlayerSkinSelectionPanel::OnClickBack);
    animateShowing(picker);
    return picker;
}

}  // namespace

ObjectRef levelPanels() {
    const ObjectRef root = Object::create("LevelPanels", {}, Anchoring::stretched());
    // The builders make their panels without a parent. This moves one under the common root and
    // returns it with its own type, so that it can be assigned to the manager's field in the same
    // line.
    const auto adopt = [&](auto& panel) -> auto& {
        panel.object().setParent(root);
        return panel;
    };
    auto& manager = root->add<Game::UIManager>();
    // The order of adoption is the order of drawing: play lies at the back, and the skin picker
    // covers the others.
    manager._gamePlayPanel = adopt(gamePlayPanel());
    manager._menuPanel = adopt(menuPanel());
    manager._gameOverPanel = adopt(gameOverPanel());
    manager._levelCompletePanel = adopt(levelCompletePanel());
    manager._playerSkinSelectionPanel = adopt(skinPicker());
    return root;
}

ObjectRef levelCompleteScorePanel() {
    auto [root, main] = kit::dialog("LevelCompleteScorePanel", {.title = "Score", .height = 800});
    auto& panel = root->add<Game::LevelCompleteScorePanel>();
    kit::rays(main, "Rays", {.at = {0, 140}, .size = 380});
    kit::pulse(kit::picture(main, "Star", {.at = {0, 140}, .size = 200, .image = "kit_star_on"}));
    panel._scoreTxt = kit::label(main, "_scoreTxt", {.at = {0, -80}, .size = 150});
    kit::well(main, "BestWell", {.at = {0, -260}, .size = {600, 120}});
    // The box of 540 keeps a long best score inside the well of 600, with 30 to spare on either
    // side.
    panel._bestTxt = kit::label(main, "_bestTxt", {.at = {0, -260}, .size = 52, .box = {540, 90}});
    animateShowing(panel);
    return root;
}

}  // namespace scenes
