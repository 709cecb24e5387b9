/*
 * Builds the pop-ups that are not tied to one level: loading, rating, consent, daily reward and
 * bonus. It also holds animateShowing, which the level panels share and which gives a panel its
 * fade and its change of size. A builder calls it last, once the component exists, and it leaves
 * the panel hidden. The bonus panel goes without it, and plays a single clip that both opens and
 * closes it.
 */
#include "shell/pop_ups.h"

#include "game/template/settings_assets.h"
#include "scenes/template/template.h"

namespace scenes {

using engine::Clip;
using engine::Ease;
using engine::FadeGroup;
using engine::ObjectRef;

// Needs a root with a child named "main": in the clips the empty path means the root, which fades,
// while "main" changes size.
void animateShowing(ShowHidable& panel) {
    engine::Object& root = panel.object();
    // The clips drive the alpha of this group, so it has to be on the root before they play. It
    // fades the panel as a whole.
    root.add<FadeGroup>();
    // Rest has no length and holds the values at which Show ends and Hide begins, opaque and at
    // full size, so changing state causes no jump. Show is opaque after 0.2 s, while the size runs
    // on to 0.3 s and swings a little past 1 before it settles. Hide fades out as it shrinks to
    // 0.9.
    panel.anim = root.add<engine::Animator>()
                     .addState(Clip("Rest", 0).field("", &FadeGroup::alpha, {{0, 1}}).scale("main", {{0, 1}}))
                     .addState(Clip("Show", 0.3f)
                                   .field("", &FadeGroup::alpha, {{0, 0}, {0.2f, 1}})
                                   .scale("main", {{0, 0.85f}, {0.3f, 1, Ease::Overshoot}}))
                     .addState(Clip("Hide", 0.2f)
                                   .field("", &FadeGroup::alpha, {{0, 1}, {0.2f, 0}})
                                   .scale("main", {{0, 1}, {0.2f, 0.9f}}));
    // Whoever shows the panel must activate it first; a panel that is to be visible from the start
    // is activated after this call.
    root.setActive(false);
}

ObjectRef loadingPanel() {
    auto [root, main] = kit::dialog("LoadingPanel", {.card = false});
    // Nothing shows through, or the player would see one scene give way to the other.
    auto& sky = kit::picture(root, "Backdrop/Sky", {.image = "dusk_sky"});
    // The sky must reach the edges on a screen of any shape. It hangs from the root and not from
    // "main", so it fades with the panel but does not shrink with it, which would bare the scene
    // at the edges.
    sky.keepAspect = false;
    sky.object().stretch();
    kit::picture(root, "Backdrop/Clouds", {.at = {0, 260}, .image = "dusk_clouds", .from = kit::bottom});

    kit::picture(main, "Planet", {.at = {0, 120}, .size = 190, .image = "planet_candy"});
    kit::spin(kit::picture(main, "Comet", {.at = {0, 120}, .size = 420, .image = "busy_comet"}), 1);
    kit::number(main, "Text", {.at = {0, -170}, .size = 64, .key = "Loading"});
    animateShowing(root->add<LoadingPanel>());
    return root;
}

ObjectRef ratingPopUp() {
    auto [root, main] = kit::dialog("RatingPopUp", {.title = "HaveFun", .height = 860});
    auto& popUp = root->add<RatingPopUp>();
    const ObjectRef stars = kit::row(main, "Stars", {.at = {0, 200}, .size = {760, 140}}, 12);
    // These are plain pictures that take no taps; the answer comes from the two buttons below.
    // Five of 132 with gaps of 12 take 708 of the row's 760.
    for (int i = 0; i < 5; ++i) kit::picture(stars, "Star", {.size = 132, .image = "kit_star_on"});
    kit::text(main, "Text", {.at = {0, 60}, .size = 48, .box = {760, 110}, .key = "LikeTheGame"});
    kit::button(main, "OnClickRate", {.at = {0, -100}, .size = {640, 150}, .label = "RatingLeave"})
        .onClick.add(&popUp, &RatingPopUp::OnClickRate);
    kit::quietButton(main, "OnClickLater", {.at = {0, -280}, .label = "Later"})
        .onClick.add(&popUp, &RatingPopUp::OnClickLater);
    animateShowing(popUp);
    return root;
}

ObjectRef consentPanel() {
    auto [root, main] = kit::dialog("ConsentPanel", {.title = "ConsentTitle", .height = 1000});
    auto& panel = root->add<ConsentPanel>();
    kit::glow(main, "Glow", {.at = {0, 220}, .size = 400});
    // The plate holds the lock as its child, so the two move together; the glow was added earlier
    // and lies behind both.
    auto& badge = kit::plate(main, "Badge", {.at = {0, 220}, .size = 200, .color = kit::palette::purple});
    kit::picture(badge, "Lock", {.size = 128, .image = "glyph_lock"});
    kit::text(main, "Text", {.at = {0, -10}, .size = 46, .box = {780, 190}, .key = "ConsentQuestion"});
    panel._privatePolicyBtn =
        kit::linkButton(main, "_privatePolicyBtn", {.at = {0, -170}, .size = {640, 120}, .label = "PrivacyPolicy"});
    panel._privatePolicyBtn->onClick.add(&panel, &ConsentPanel::OnClickPrivacy);
    // Yes and No have the same size and mirror each other at x = -200 and 200, but No is drawn as
    // the quieter button.
    kit::quietButton(main, "OnClickNo", {.at = {-200, -340}, .size = {360, 150}, .label = "No"})
        .onClick.add(&panel, &ConsentPanel::OnClickNo);
    kit::button(main, "OnClickYes", {.at = {200, -340}, .size = {360, 150}, .label = "Yes"})
        .onClick.add(&panel, &ConsentPanel::OnClickYes);
    animateShowing(panel);
    return root;
}

ObjectRef dailyRewardPanel() {
    auto [root, main] = kit::dialog("DailyRewardPanel", {.title = "DailyReward", .height = 1040});
    auto& panel = root->add<DailyRewardPanel>();
    // Reads the first entry of the reward settings once, while the panel is built. The text below
    // is made from it and does not follow a later change: a reward of 50 would show as "+50".
    const int coins = GameSettings::Default().DailyRewardSetting().rewards.at(0);
    kit::rays(main, "Rays", {.at = {0, 220}, .size = 460});
    kit::bob(kit::picture(main, "Coin", {.at = {0, 230}, .size = 220, .image = "head_coin"}));
    panel._coinsTxt =
        kit::number(main, "_coinsTxt",
                    {.at = {0, 40}, .size = 88, .text = "+" + std::to_string(coins), .color = kit::palette::gold});
    // Wide enough for the video button's label beside its mark in every language.
    constexpr engine::Vec2 buttonSize{640, 150};
    // Both buttons are stored in the panel's fields and get no handler here, unlike those of the
    // rating and consent panels.
    panel._doubleBtn =
        kit::videoButton(main, "_doubleBtn", {.at = {0, -170}, .size = buttonSize, .label = "ClaimDouble"});
    panel._collectBtn = kit::button(main, "_collectBtn", {.at = {0, -360}, .size = buttonSize, .label = "Claim"});
    animateShowing(panel);
    return root;
}

ObjectRef specialPanel() {
    auto [root, main] = kit::dialog("SpecialPanel", {.card = false});
    kit::rays(main, "Rays", {.at = {0, 100}, .size = 1000});
    kit::picture(main, "Box", {.at = {0, 130}, .size = 480, .image = "box"});
    kit::number(main, "Text", {.at = {0, -190}, .size = 170, .key = "Bonus", .color = kit::palette::gold});
    // One clip covers the whole appearance: "main" springs from nothing to full size by 0.35 s,
    // drifts up to 1.05 by 1.15 s, and is gone at 1.4 s. The last key must match the clip's
    // length, or the box would be cut off before it has shrunk away.
    root->add<engine::ClipPlayer>().clips = {
        Clip("ShowBounsPanel", 1.4f).scale("main", {{0, 0}, {0.35f, 1, Ease::Overshoot}, {1.15f, 1.05f}, {1.4f, 0}})};
    root->add<SpecialPanel>();
    // Hidden by hand, since animateShowing is not called for this panel.
    root->setActive(false);
    return root;
}

}  // namespace scenes
