/*
 * Builds the head-up display and the home menu out of kit nodes, and stores the parts that change
 * in the fields of the component that drives them. buildHud adds an HGameUI, lets levelProgress
 * and powerBar fill it, and then hands it to the HGameController. buildHomeMenu does the same for
 * a GameController that its caller has made, and binds the buttons to that object's methods.
 * Nothing here updates after building: later changes go through the stored fields.
 */
#include "game/stage/hud.h"

#include <fmt/format.h>

#include "game/level/game_host.h"
#include "game/level/stage_rules.h"
#include "scenes/shell/shell.h"

namespace scenes {
namespace {

using engine::ObjectRef;
using Nimbrel::HGameUI;

// The fill, the marks and the badges are all placed by this width, so a change moves them
// together. The track is 80 wider, which leaves 40 beyond the fill at either end.
constexpr float progressWidth = 460;

/// A diamond where each stage but the last ends, and the treasure box where that one does. The diamonds stand evenly
/// here, and the HUD moves them to where the level's stages end.
ObjectRef stageMarks(kit::Node bar, std::string_view name, int stages) {
    const ObjectRef marks = kit::group(bar, name);
    // Counting starts at 1 because mark n stands where stage n ends; the end of the last stage
    // gets the box below.
    for (int stage = 1; stage < stages; ++stage) {
        // Measured from the middle of the bar: with 4 stages the diamonds stand at -115, 0 and
        // 115. Without the casts the integer division would give 0 and put them all at -230.
        const float x = progressWidth * (float(stage) / float(stages) - 0.5f);
        kit::picture(marks, fmt::format("Diamond{}", stage), {.at = {x, 0}, .size = 54, .image = "head_diamond"});
    }
    kit::picture(marks, "Box", {.at = {progressWidth / 2 - 22, 4}, .size = 62, .image = "stage_chest"});
    return marks;
}

// `side` is -1 or 1 and mirrors the badge, here to x = -286 or 286. The number is returned and not
// the badge, since that is what the HUD rewrites.
engine::Text& levelBadge(kit::Node bar, std::string_view name, float side, const std::string& image) {
    auto& badge = kit::picture(bar, name, {.at = {side * (progressWidth / 2 + 56), -2}, .size = 108, .image = image});
    auto& number = kit::number(badge, "Text", {.at = {0, 4}, .size = 48, .box = {78, 64}});
    // A number wider than its box of 78 stays on one line.
    number.style.wrap = false;
    return number;
}

void levelProgress(HGameUI& hud) {
    auto& track = kit::picture(
        hud, "Level", {.at = {0, -214}, .size = {progressWidth + 80, 56}, .image = "bar_track", .from = kit::top});
    hud.LevelFillImage = kit::picture(track, "LevelFillImage", {.size = {progressWidth, 36}, .image = "level_fill"});
    hud.LevelLeftText = levelBadge(track, "LevelLeft", -1, "level_now");
    hud.LevelRightText = levelBadge(track, "LevelRight", 1, "level_next");
    // The sets hold one, two and three diamonds, and a box each. They lie on the same track, and
    // nothing here hides any of them.
    hud.level_two = stageMarks(track, "level_two", 2);
    hud.level_three = stageMarks(track, "level_three", 3);
    hud.level_four = stageMarks(track, "level_four", 4);
}

void powerBar(HGameUI& hud) {
    auto& track =
        kit::picture(hud, "PowerTrans", {.at = {0, 96}, .size = {560, 72}, .image = "bar_track", .from = kit::bottom});
    hud.PowerTrans = track.object();
    // Both looks are fetched now so that the HUD can swap them; the image starts with the charging
    // one.
    hud.InactivePowerBG = kit::sprite("power_charging");
    hud.ActivePowerBG = kit::sprite("power_invincible");
    hud.PowerImage = kit::picture(track, "PowerImage", {.size = {538, 50}, .image = "power_charging"});
    hud.PowerGodGlow = kit::picture(track, "PowerGodGlow", {.size = {600, 124}, .image = "power_glow"});
    // Additive blending brightens the bar beneath the glow where normal blending would cover it.
    hud.PowerGodGlow->blend = engine::DrawList::Blend::Additive;
    kit::picture(track, "Bolt", {.at = {4, 4}, .size = 116, .image = "power_bolt", .from = kit::left});
    hud.PowerText = kit::number(track, "PowerText", {.size = 38, .box = {400, 54}, .key = "Power"});
    hud.ExclamationImage = kit::picture(track, "ExclamationImage", {.at = {0, 8}, .image = "power_warning"});
    kit::pulse(hud.ExclamationImage, 0.15f, 0.3f);
    // The fill, glow, bolt, text and warning are children of the track, so this one call hides the
    // whole bar.
    hud.PowerTrans->setActive(false);
}

struct MenuButton {
    engine::Vec2 at;
    std::string image, label;
    void (GameController::*action)();
};

// Returns the plate's object, so that the caller can store the button and switch it off as a
// whole.
ObjectRef menuButton(GameController& host, kit::Node parent, std::string_view name, const MenuButton& look) {
    auto& plate = kit::picture(parent, name, {.at = look.at, .size = {152, 160}, .image = "menu_plate"});
    kit::picture(plate, "Icon", {.at = {0, 14}, .size = 122, .image = look.image});
    // The label's box is wider than the plate, 216 against 152, so a long translation may stick
    // out at the sides but does not break into two lines.
    kit::number(plate, "Text", {.at = {0, -72}, .size = 36, .box = {216, 50}, .key = look.label}).style.wrap = false;
    kit::tappable(plate).onClick.add(&host, look.action);
    return plate.object();
}

}  // namespace

void buildHud(kit::Node parent) {
    auto& hud = kit::group(parent, "HGameUI")->add<HGameUI>();
    levelProgress(hud);
    hud.ScoreText = kit::number(hud, "ScoreText", {.at = {0, -306}, .size = 52, .box = {600, 70}, .from = kit::top});
    powerBar(hud);
    // Comes last, when the fields have been filled, so that whoever reaches the HUD through the
    // controller finds it complete.
    Nimbrel::HGameController::instance().HGameUI = hud;
}

void buildHomeMenu(GameController& host, kit::Node parent) {
    const auto button = [&](std::string_view name, const MenuButton& look) {
        return menuButton(host, parent, name, look);
    };
    constexpr float x = 416, upper = 520, lower = 300;
    host.Button_Setting =
        button("Button_Setting", {{-x, upper}, "menu_settings", "Setting", &GameController::OpenSettingPanel});
    host.Button_Shop = button("Button_Shop", {{x, upper}, "menu_shop", "Shop", &GameController::OpenShopList});
    host.Button_Apply = button("Button_Apply", {{-x, lower}, "menu_rewards", "Redeem", &GameController::OpenTaskList});
    host.Button_Skins = button("Button_Skins", {{x, lower}, "menu_skins", "Skins", &GameController::OpenSkinsList});
    // The head bar shows these two once it knows that the reward mode is on.
    host.Button_Apply->setActive(false);
    host.Button_Skins->setActive(false);

    host.Text_Start = kit::number(
        parent, "Text_Start", {.at = {0, 110}, .size = 64, .box = {960, 96}, .key = "TapToStart", .from = kit::bottom});
    kit::pulse(host.Text_Start, 0.04f, 1.4f);
    // What the red enemies do, which play would otherwise teach by a lost level. It goes with the hint at the first
    // shot.
    auto& danger = kit::plate(host.Text_Start, "DangerHint", {.at = {0, 136}, .size = {984, 124}});
    kit::number(danger, "Text", {.size = 38, .box = {924, 108}, .key = "DangerHint"});
    // The hand and the danger plate are children of the text, so hiding Text_Start takes both away
    // with it.
    kit::bob(kit::picture(host.Text_Start, "Hand", {.at = {330, 310}, .size = 170, .image = "menu_hand"}), 16, 1.4f);
}

}  // namespace scenes
