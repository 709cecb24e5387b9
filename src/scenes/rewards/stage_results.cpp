/*
 * Builds the dialogs for a won and a failed level, and registers them together with the two box
 * panels. A builder returns a new object tree with the panel's component on the root and the
 * visible parts under main. In the win dialog the buttons call straight into that component, so it
 * is added before them. Templates are registered as functions, not as finished trees.
 */
#include "data/rewards/game_fail_panel.h"
#include "data/rewards/successful_panel.h"
#include "engine/scene/resources.h"
#include "scenes/rewards/rewards.h"

namespace scenes {
namespace {

using engine::ObjectRef;

/// Five zones, each as wide as the stretch of the pointer's way that selects it.
void multiplierGauge(kit::Node main) {
    auto& gauge = kit::picture(main, "image", {.at = {0, -20}, .image = "multiplier_gauge"});
    // The centres run -320, -160, 0, 160 and 320, which puts maxText in the middle. Boxes 124 wide
    // at steps of 160 leave 36 between neighbours.
    float x = -320;
    for (const char* name : {"minLeftText", "midLeftText", "maxText", "midRightText", "minRightText"}) {
        kit::number(gauge, name, {.at = {x, 6}, .size = 50, .box = {124, 80}}).style.wrap = false;
        x += 160;
    }
    kit::picture(main, "PointerImage", {.image = "multiplier_pointer"});
}

/// A wide button whose label makes room for a diamond and the amount, its child "number".
void showAmountOn(engine::Button& button, float labelX) {
    // The button must have been built with a label, since that is what gives it the child "Text"
    // that is moved aside here.
    button.object().at("Text").setAnchoring({.position = {labelX, 8}, .size = {230, 100}});
    kit::picture(button, "Diamond", {.at = {66, 10}, .size = 88, .image = "head_diamond"});
    kit::caption(button, "number", {.at = {222, 8}, .size = 64, .box = {200, 100}, .align = kit::Align::Start})
        .style.wrap = false;
}

ObjectRef successfulPanel() {
    auto [root, main] = kit::dialog("SuccessfulPanel", {.title = "LevelWin", .height = 1200, .width = 920});
    kit::letPlayShow(root);
    auto& panel = root->add<SuccessfulPanel>();
    kit::rays(main, "Rays", {.at = {0, 290}, .size = 480});
    kit::bob(kit::picture(main, "Prize", {.at = {0, 290}, .size = {460, 360}, .image = "diamond_pile"}), 8);
    multiplierGauge(main);

    // One spec serves both buttons, so they cover the same rectangle. What a tap does depends on
    // which one receives it: getAdDiamond for btnVideo, getNoAdDiamond for btnNoShow.
    const kit::ButtonSpec claim{.at = {0, -310}, .size = {760, 160}, .label = "Get"};
    auto& video = kit::videoButton(main, "btnVideo", claim);
    auto& adFree = kit::button(main, "btnNoShow", claim);
    showAmountOn(video, -110);
    showAmountOn(adFree, -130);
    video.onClick.add(&panel, &SuccessfulPanel::getAdDiamond);
    adFree.onClick.add(&panel, &SuccessfulPanel::getNoAdDiamond);

    // btnGet and btnNo also share a centre, and both lead to getBaseDiamond; one shows a diamond,
    // the other words.
    kit::quietButton(main, "btnGet", {.at = {0, -480}, .icon = "head_diamond"})
        .onClick.add(&panel, &SuccessfulPanel::getBaseDiamond);
    kit::quietButton(main, "btnNo", {.at = {0, -480}, .label = "NoThanks"})
        .onClick.add(&panel, &SuccessfulPanel::getBaseDiamond);
    return root;
}

ObjectRef gameFailPanel() {
    auto [root, main] = kit::dialog("GameFailPanel", {.title = "GameOver", .height = 1120});
    kit::letPlayShow(root);
    root->add<GameFailPanel>().Bg = kit::glow(main, "Bg", {.at = {0, 210}, .size = 620, .color = kit::palette::coral});
    kit::ring(main, "TimeBg/TimeBar", {.at = {0, 210}, .size = 400});
    // The number's box of 260 fits inside the ring of 400 around it.
    kit::number(main, "countDown", {.at = {0, 214}, .size = 190, .box = {260, 260}});
    kit::label(main, "Question", {.at = {0, -70}, .size = 64, .key = "Continues"});
    auto& revive = kit::videoButton(main, "UserHint", {.at = {0, -250}, .size = {640, 160}, .label = "Revive"});
    kit::pulse(revive, 0.025f);
    kit::quietButton(main, "Restart", {.at = {0, -430}, .label = "TarAgain"});
    return root;
}

}  // namespace

void defineResultPanels() {
    using engine::resources::defineTemplate;
    defineTemplate("Prefab/SuccessfulPanel", successfulPanel);
    defineTemplate("Prefab/GameFailPanel", gameFailPanel);
    defineTemplate("Prefab/BounsPanel", bonusPanel);
    defineTemplate("Prefab/OpenResultPanel", openResultPanel);
}

}  // namespace scenes
