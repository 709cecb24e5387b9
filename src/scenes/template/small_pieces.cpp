/*
 * Builds the template's small prefabs, each through a factory that returns a new object, and
 * registers those factories by name. The coin and the level-complete box share one spark burst as
 * their effect, and the bullet and the muzzle share one animated sparkle in different colours.
 * Labels and buttons start from a sized root, and a button's behaviour goes on the button inside
 * that root, not on the root itself.
 */
#include "core/scene/delay_destroyer.h"
#include "engine/motion/armature.h"
#include "engine/render/particles.h"
#include "engine/render/shapes.h"
#include "engine/scene/resources.h"
#include "game/fx/rotate_anim.h"
#include "game/template/buttons.h"
#include "game/template/feedback.h"
#include "scenes/template/template.h"
#include "shell/pop_ups.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::ObjectRef;
namespace shapes = engine::shapes;

ObjectRef coinSparks() {
    const ObjectRef burst = Object::create("CoinSparks");
    auto& sparks = burst->add<engine::ParticleSystem>();
    // All 14 sparks start at time 0 and live 0.6 seconds at most, so the last is gone when the
    // 0.6-second duration ends. Change these values together.
    sparks.bursts = {{0, 14}};
    sparks.duration = 0.6f;
    sparks.lifetime = {0.3f, 0.6f};
    sparks.speed = {1, 2.5f};
    sparks.startColor = kit::palette::gold;

    // The burst carries its own destroyer, so whoever spawns it need not keep a handle to clean it
    // up.
    auto& destroyer = burst->add<DelayDestroyer>();
    destroyer._type = DelayDestroyer::Type::Particle;
    destroyer._particleSystem = sparks;
    return burst;
}

ObjectRef coin() {
    const ObjectRef pickup = Object::create("Coin");
    const engine::Mesh disc = shapes::cylinder(0.25f, 0.08f, 0.03f).turned({90, 0, 0}).tinted(kit::palette::gold);
    pickup->add<engine::MeshRenderer>(engine::share(disc));
    // Equal ends fix the magnitude at 0.5 instead of leaving a range.
    pickup->add<RotateAnim>()._minAndMaxMag = {0.5f, 0.5f};
    // The function itself is assigned, not a finished burst, so building a coin makes no particles
    // yet.
    pickup->add<Coin>()._collectEffect = coinSparks;
    return pickup;
}

/// One bone with a sparkle on it, which flickers in the animation "idle".
ObjectRef sparkArmature(const std::string& name, Color color) {
    const ObjectRef spark = Object::create(name);
    auto& armature = spark->add<engine::Armature>();
    armature.addBone("core").add<engine::SpriteRenderer>(kit::sprite("kit_sparkle")).color = color;
    // The scale goes from 1 to 1.3 at 0.15 seconds and is back at 1 at 0.3, the clip's length, so
    // a repeat starts without a jump. The track finds its bone by the name "core", which must
    // match addBone above.
    armature.addAnimation(engine::Clip("idle", 0.3f).scale("core", {{0, 1}, {0.15f, 1.3f}, {0.3f, 1}}), 0);
    return spark;
}

ObjectRef bullet() {
    const ObjectRef projectile = sparkArmature("Bullet", kit::palette::ice);
    projectile->add<Bullet>();
    return projectile;
}

ObjectRef levelCompleteBox() {
    const ObjectRef box = Object::create("LevelCompleteBox");
    box->add<engine::MeshRenderer>(engine::share(shapes::box(engine::Vec3(0.8f), 0.08f).tinted(kit::palette::purple)));
    box->add<LevelCompleteBox>()._effect = coinSparks;
    return box;
}

ObjectRef widget(std::string name, engine::Vec2 size) {
    return Object::create(std::move(name), {}, engine::Anchoring{.size = size});
}

ObjectRef pointsFeedback() {
    const ObjectRef root = widget("PointsFeedback", {360, 120});
    // The right side of the assignment is evaluated first, so the label is already under the root
    // when the component is added.
    root->add<PointsFeedback>()._text = kit::number(root, "_text", {.size = 88, .box = {360, 120}});
    return root;
}

ObjectRef perfectFeedback() {
    const ObjectRef root = widget("PerfectFeedback", {360, 120});
    root->add<PerfectFeedback>()._diamondTxt = kit::counter(root, "Reward", {.icon = "head_diamond"});
    return root;
}

const engine::Vec2 buttonSize{560, 150};

ObjectRef rewardCoinsButton() {
    const ObjectRef root = widget("RewardCoinsButton", buttonSize);
    engine::Object& button = kit::button(root, "Button", {.size = buttonSize, .icon = "head_coin"}).object();
    auto& reward = button.add<RewardCoinsButton>();
    reward._rewardCoins = 50;
    // Looked up by name inside the button that kit::button has just built, so this name must match
    // the one used there.
    reward._coinsTxt = button.get<engine::Text>("Text");
    return root;
}

template <class Behaviour>
ObjectRef labelledButton(const std::string& name, const std::string& label) {
    const ObjectRef root = widget(name, buttonSize);
    kit::button(root, "Button", {.size = buttonSize, .label = label, .tone = kit::Tone::Blue})
        .object()
        .add<Behaviour>();
    return root;
}

}  // namespace

void defineSmallPieces() {
    using engine::resources::defineTemplate;
    defineTemplate("Prefab/Coin", coin);
    defineTemplate("Prefab/LevelCompleteBox", levelCompleteBox);
    defineTemplate("Prefab/Bullet", bullet);
    // Wrapped in a lambda because sparkArmature takes arguments, while a template is called with
    // none.
    defineTemplate("Armature/muzzle", [] { return sparkArmature("Muzzle", kit::palette::gold); });
    defineTemplate("Prefab/PointsFeedback", pointsFeedback);
    defineTemplate("Prefab/PerfectFeedback", perfectFeedback);
    defineTemplate("Prefab/RewardCoinsButton", rewardCoinsButton);
    defineTemplate("Prefab/RatingButton", [] { return labelledButton<RatingButton>("RatingButton", "RatingLeave"); });
    defineTemplate("Prefab/LeadersboardButton",
                   [] { return labelledButton<LeadersboardButton>("LeadersboardButton", "Leaderboard"); });
}

}  // namespace scenes
