/*
 * Builds what shows coins and diamonds on screen: the two counters with their receipt effects, the
 * glows, the flying icon and the pop-up of amounts. The two Currency constants hold what differs
 * between the sides, so the helpers are written once and called for both. buildCounters and
 * buildRewardGlows store what they make in the fields of the object passed in, while flyingIcon
 * and rewardPopUp return a new tree with its components attached.
 */
#include <fmt/format.h>

#include "data/rewards/jump_coin.h"
#include "engine/motion/armature.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "game/level/game_host.h"
#include "game/stage/combo.h"
#include "scenes/shell/shell.h"
#include "shell/flying_icon.h"
#include "shell/head_bar.h"

namespace scenes {
namespace {

using engine::Ease;
using engine::ObjectRef;

/// Coins keep to the left of the screen and diamonds to the right, from the pop-up to the counter.
struct Currency {
    // Points to text it does not own; the two constants below use string literals, which last as
    // long as the program.
    const char* image;
    engine::Color color;
    // The sign matters as well as the value: a negative one puts the counter's tip on its right,
    // otherwise the tip goes on its left.
    float counterX;
    // Shared by the pop-up's path and the reward glow, so both start from the same coordinates.
    engine::Vec2 popUpStart;
};

const Currency coins{"head_coin", kit::palette::gold, -320, {-400, 130}};
const Currency diamonds{"head_diamond", kit::palette::ice, 346, {290, 130}};

ObjectRef counter(kit::Node parent, std::string_view name, const std::string& number, const Currency& currency) {
    auto& pill = kit::picture(
        parent, name, {.at = {currency.counterX, -88}, .size = {300, 76}, .image = "bar_track", .from = kit::top});
    kit::number(pill, number, {.at = {26, 0}, .size = 44, .box = {196, 60}, .text = "0"}).style.wrap = false;
    kit::picture(pill, "icon", {.at = {12, 0}, .size = 104, .image = currency.image, .from = kit::left});

    // It stands between the two counters, where nothing else ever is.
    const bool isLeft = currency.counterX < 0;
    // The offset is measured from the pill. On the left -320 + 234 = -86, so the tip spans -156 to
    // -16; on the right 346 - 272 = 74, so it spans 4 to 144. The pills end at -170 and begin at
    // 196, which leaves both tips in the gap without touching.
    auto& tip = kit::number(pill, "tips",
                            {.at = {isLeft ? 234 : -272, 0},
                             .size = 48,
                             .box = {140, 64},
                             .align = isLeft ? kit::Align::Start : kit::Align::End});
    tip.style.wrap = false;
    tip.object().setActive(false);
    return pill.object();
}

/// A ring and a crown of sparks burst from the counter's icon, which swells. It ends with nothing left to see.
ObjectRef receipt(engine::Object& counter, std::string_view name, const Currency& currency) {
    const ObjectRef root = kit::group(counter.at("icon"), name);
    auto& armature = root->add<engine::Armature>();
    engine::Clip clip("receive", 0.7f);

    kit::picture(armature.addBone("ring"), "Picture", {.image = "receipt_ring", .color = currency.color});
    // The alpha track below acts on a FadeGroup, so the bone needs one.
    root->at("ring").add<engine::FadeGroup>();
    clip.scale("ring", {{0, 0.5f}, {0.5f, 1.5f, Ease::Out}})
        .field("ring", &engine::FadeGroup::alpha, {{0.15f, 1}, {0.5f, 0}});

    // Same picture and size as the counter's icon, so it starts out covering the icon exactly. The
    // last two keys take it from full size to nothing within a hundredth of a second.
    kit::picture(armature.addBone("swell"), "Picture", {.size = 104, .image = currency.image});
    clip.scale("swell", {{0, 1}, {0.12f, 1.35f, Ease::Out}, {0.4f, 1}, {0.41f, 0}});

    constexpr int sparks = 8;
    for (int i = 0; i < sparks; ++i) {
        const std::string ray = fmt::format("ray{}", i), spark = ray + "/spark";
        // The eight rays are turned in steps of 45 degrees. Each spark is a child of its ray and
        // moves along the ray's own upright axis, so the same kind of track sends them out in
        // eight directions. Odd sparks travel to 130 and even ones to 96, which gives the crown
        // its points.
        armature.addBone(ray, {0, 0}, 360.f / sparks * float(i));
        kit::picture(armature.addBone(spark), "Picture", {.size = 56, .image = "twinkle", .color = currency.color});
        clip.move(spark, {{0, {0, 40, 0}}, {0.7f, {0, i % 2 ? 130 : 96, 0}, Ease::Out}})
            .scale(spark, {{0, 0}, {0.15f, 1}, {0.7f, 0, Ease::In}});
    }
    // The clip is moved away here, so its tracks have to be complete by this line.
    armature.addAnimation(std::move(clip));
    root->setActive(false);
    return root;
}

engine::ParticleSystem& rewardGlow(kit::Node parent, std::string_view name, const Currency& currency) {
    auto& glow = kit::group(parent, name, {.at = currency.popUpStart, .size = 1})->add<engine::ParticleSystem>();
    glow.sprite = kit::sprite("twinkle");
    // Being activated does not set it off, so it has to be played explicitly; a run lasts 0.1 s
    // and releases three sparks at its start.
    glow.playsOnEnable = false;
    glow.duration = 0.1f;
    glow.bursts = {{0, 3}};
    glow.shape = engine::ParticleSystem::Shape::Circle;
    glow.radius = 20;
    glow.speed = {120, 260};
    glow.drag = 3;
    glow.size = {32, 60};
    glow.lifetime = {0.3f, 0.5f};
    glow.startColor = currency.color;
    glow.endScale = 0.3f;
    return glow;
}

}  // namespace

// The counter comes first in each pair, because the receipt is hung on the icon inside it.
void buildCounters(HeadContrl& bar, kit::Node parent) {
    bar.CreditNode = counter(parent, "CreditNode", "coinNum", coins);
    bar.CreditNodeBao = receipt(*bar.CreditNode, "CreditNodeBao", coins);
    bar.DiamonNode = counter(parent, "DiamonNode", "diamondNum", diamonds);
    bar.DiamonNodeBao = receipt(*bar.DiamonNode, "DiamonNodeBao", diamonds);
}

void buildRewardGlows(GameController& host, kit::Node parent) {
    host.GodGlowEffect = rewardGlow(parent, "GodGlowEffect", coins);
    host.RightGlowEffect = rewardGlow(parent, "RightGlowEffect", diamonds);
}

ObjectRef flyingIcon() {
    const ObjectRef root = engine::Object::create("DiaItem", {}, {});
    auto& trail = kit::group(root, "Trail")->add<engine::TrailRenderer>();
    trail.time = 0.12f;
    trail.startWidth = 40;
    trail.endWidth = 0;

    auto& item = root->add<DiaItem>();
    // Both pictures are built at the same spot, and DiaItem holds a reference to each, so one
    // object can serve either currency.
    item.bigNode = kit::picture(root, "bigNode", {.size = 76, .image = coins.image}).object();
    item.ppCoin = kit::picture(root, "ppCoin", {.size = 76, .image = diamonds.image}).object();
    // The right side of an assignment is evaluated first, so BezierMove is added before the Combo
    // that refers to it.
    root->add<Combo>()._bezierMove = root->add<BezierMove>();
    return root;
}

// At ten tiles a second the pop-ups form two streams beside the tower, so each rises a full row before the next.
ObjectRef rewardPopUp() {
    const ObjectRef root = engine::Object::create("JumpCoinItem", {}, engine::Anchoring::stretched());
    // 420 in 0.65 s is about 65 in a tenth of a second, just more than the icon's size of 60. The
    // linear ease keeps that speed constant, so slowing the rise or enlarging the icons would make
    // neighbours overlap.
    constexpr float seconds = 0.65f, rise = 420;
    // The name comes from JumpCoinItem, so the component and the clip agree on it.
    engine::Clip clip(JumpCoinItem::clipName, seconds);

    for (const auto& [name, currency] : {std::pair{"Coin", coins}, std::pair{"Diamond", diamonds}}) {
        auto& icon = kit::picture(root, name, {.size = 60, .image = currency.image});
        kit::number(icon, "Text",
                    {.at = {130, 0}, .size = 44, .box = {184, 60}, .color = currency.color, .align = kit::Align::Start})
            .style.wrap = false;
        // The move track sets the position from its first key on, so the pictures are created
        // without one. Coins rise from (-400, 130) to (-400, 550).
        const engine::Vec3 start{currency.popUpStart, 0};
        clip.move(name, {{0, start}, {seconds, start + engine::upAxis * rise, Ease::Linear}})
            .scale(name, {{0, 0.4f}, {0.14f, 1, Ease::Overshoot}});
    }
    // On the root, it fades both icons and their amounts together: full until 0.35 s, gone when
    // the clip ends.
    root->add<engine::FadeGroup>();
    clip.field("", &engine::FadeGroup::alpha, {{0.35f, 1}, {seconds, 0}});

    root->add<engine::ClipPlayer>().clips = {std::move(clip)};
    root->add<JumpCoinItem>();
    return root;
}

}  // namespace scenes
