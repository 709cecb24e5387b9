/*
 * Builds two panels about treasure boxes: one offers four boxes to choose from, the other shows a
 * box opening above its button and the prizes that come out. The opening is an animator with a
 * resting state and an opening state, and it moves on when isOpen is set. Its clips reach the
 * sparks through the child name "Sparks", so a rename has to be made in the clips too. The prizes
 * are laid out twice, as a pair and as a set of three with a card, each under its own group.
 */
#include <cmath>

#include <fmt/format.h>

#include "data/rewards/bonus_panel.h"
#include "data/rewards/open_result_panel.h"
#include "engine/render/particles.h"
#include "scenes/rewards/rewards.h"

namespace scenes {
namespace {

using engine::Clip;
using engine::Ease;
using engine::ObjectRef;
using engine::Vec2;

void bonusBox(kit::Node boxes, int number, Vec2 at) {
    auto& slot = kit::well(boxes, fmt::format("Box{}", number), {.at = at, .size = {380, 400}});
    // The last argument grows with the number, from 1.47 for box 1 to 1.98 for box 4, so the boxes
    // do not pulse alike.
    kit::pulse(kit::picture(slot, "box", {.at = {0, 46}, .size = 290, .image = "box"}), 0.03f,
               1.3f + 0.17f * float(number));
    kit::picture(slot, "box_open", {.at = {0, 10}, .size = 290, .image = "box_empty", .color = {1, 1, 1, 0.75f}});
    kit::tag(slot, "tag", {.at = {116, 150}, .size = {116, 68}, .text = "x5"});

    // These two only look like buttons: the whole slot takes the tap.
    const kit::ButtonSpec marker{.at = {0, -134}, .size = {300, 96}, .label = "Open"};
    kit::button(slot, "OpenImage", marker).setEnabled(false);
    kit::videoButton(slot, "adOpenBg", marker).setEnabled(false);
    kit::tappable(kit::group(slot, "box_close"));
}

// burstAt is shared by the callback and the stretch keys, so the picture changes just when the box
// is at its lowest and widest.
constexpr float burstAt = 1.25f, openingSeconds = 1.6f;

/// The box shakes harder and harder, crouches, springs open, and sinks to make room for what was in it.
Clip opening() {
    // The pose follows from time alone. The swing stays within 9 * time, which is 4.5 at half a
    // second and almost 11.25 just before the burst, and the squared time inside the sine makes it
    // quicken as it grows. From 1.25 s on the box stands straight.
    const auto shakeAndOpen = [](engine::Object& box, float time) {
        const bool isOpen = time >= burstAt;
        box.setLocalAngles({0, 0, isOpen ? 0 : 9 * time * std::sin(time * time * 26 + time * 14)});
        box.get<engine::Image>().sprite = kit::sprite(isOpen ? "box_burst" : "BX_00");
        box.at("Sparks").setActive(isOpen);
    };
    return Clip("Opening", openingSeconds)
        .drive("", shakeAndOpen)
        .stretch("", {{0, {1, 1, 1}},
                      {1.05f, {1.12f, 1.12f, 1}},
                      {burstAt, {1.26f, 0.9f, 1}},
                      {1.36f, {1.05f, 1.3f, 1}, Ease::Out},
                      {openingSeconds, {0.74f, 0.74f, 1}}})
        .move("", {{1.36f, {0, 20, 0}}, {openingSeconds, {0, -170, 0}}});
}

void openingBox(kit::Node main) {
    auto& box = kit::picture(main, "BonusBox", {.at = {0, 20}, .size = 500, .image = "BX_00"});
    auto& sparks = kit::group(box, "Sparks", {.size = 1})->add<engine::ParticleSystem>();
    sparks.sprite = kit::sprite("twinkle");
    sparks.shape = engine::ParticleSystem::Shape::Circle;
    // The burst is listed at time 0 of the system. Its place in the animation comes from the
    // Opening clip, which activates this object at burstAt.
    sparks.bursts = {{0, 36}};
    sparks.speed = {700, 1700};
    sparks.drag = 3;
    sparks.lifetime = {0.5f, 1};
    sparks.size = {50, 110};
    sparks.palette = {kit::palette::gold, kit::palette::orange, kit::palette::ice};

    // Closed has no length and sets the resting pose: sparks off, scale 1, height 20. The move in
    // Opening starts from the same height, so the box does not jump when the state changes.
    const auto shut = [](engine::Object& closed, float) { closed.at("Sparks").setActive(false); };
    box.object()
        .add<engine::Animator>()
        .addState(Clip("Closed", 0).drive("", shut).scale("", {{0, 1}}).move("", {{0, {0, 20, 0}}}))
        .addState(opening())
        .addTransition({"Closed", "Opening", "isOpen"});
}

constexpr float prizeHeight = 240;
const Vec2 prizeSize{250, 330};

/// `kind` is "gold" or "diamond".
void prize(kit::Node layout, const std::string& kind, float x) {
    auto& tile = kit::tile(layout, kind + "Bg", {.at = {x, prizeHeight}, .size = prizeSize});
    // The word "gold" is the one tested, so a different kind would get the diamond picture, while
    // the names of the tile and the number would still be built from it.
    kit::picture(tile, "Icon", {.at = {0, 48}, .size = 180, .image = kind == "gold" ? "head_coin" : "head_diamond"});
    auto& plate = kit::plate(tile, "numBg", {.at = {0, -102}, .size = {214, 72}, .color = kit::palette::purple});
    kit::number(plate, kind + "Num", {.size = 50, .box = {194, 70}}).style.wrap = false;
    tile.object().add<engine::ClipPlayer>(Clip("Pop", 0.3f).scale("", {{0, 0}, {0.3f, 1, Ease::Overshoot}}));
}

void cardPrize(kit::Node layout) {
    auto& card = kit::picture(layout, "cardImage", {.at = {0, prizeHeight}, .size = {264, 330}});
    auto& plate = kit::plate(card, "NumberImage", {.at = {0, -160}, .size = {170, 72}, .color = kit::palette::green});
    kit::number(plate, "Text", {.size = 50, .box = {150, 70}}).style.wrap = false;

    // It turns about its upright axis twice as it grows.
    const auto flip = [](engine::Object& object, float time) {
        // The absolute value keeps the width from turning negative, which would mirror the card.
        // At t = 0.25 the width is 0 and the height 0.25, so the card is edge-on; at 0.5 both are
        // 0.5; at 0.75 it is edge-on again; at 1 both are 1.
        const float t = engine::eased(Ease::Out, time / 0.8f);
        object.setLocalScale({std::abs(std::cos(t * glm::two_pi<float>())) * t, t, 1});
    };
    card.object().add<engine::ClipPlayer>().clips = {Clip("ThreeAnimation01", 0.8f).drive("", flip)};
}

}  // namespace

ObjectRef bonusPanel() {
    auto [root, main] = kit::dialog("BounsPanel", {.title = "Bonus", .height = 1340, .width = 920});
    kit::letPlayShow(root);
    kit::label(main, "Heading", {.at = {0, 490}, .size = 52, .key = "ChooseTreasure"});
    const ObjectRef boxes = kit::group(main, "Bouns");
    // Boxes 1 and 2 form the upper row and 3 and 4 the lower, with odd numbers on the left: i = 2
    // gives Box3 at (-202, -200).
    for (int i = 0; i < 4; ++i) bonusBox(boxes, i + 1, {i % 2 == 0 ? -202 : 202, i < 2 ? 224 : -200});
    kit::button(main, "ContinueButton", {.at = {0, -530}, .label = "Continue", .tone = kit::Tone::Blue});
    root->add<BounsPanel>();
    return root;
}

ObjectRef openResultPanel() {
    auto [root, main] = kit::dialog("OpenResultPanel", {.title = "Congratulations", .height = 1140, .width = 960});
    kit::rays(main, "Rays", {.at = {0, -40}, .size = 820});
    openingBox(main);

    // Both groups are centred on the same spot and reuse names such as "goldBg", so a prize has to
    // be looked up through its group. In the set of three, tiles 250 wide at -284 and 284 leave 27
    // on either side of the 264 wide card.
    const ObjectRef two = kit::group(main, "Two3"), three = kit::group(main, "Three");
    prize(two, "gold", -150);
    prize(two, "diamond", 150);
    prize(three, "gold", -284);
    prize(three, "diamond", 284);
    cardPrize(three);
    kit::button(main, "btnClaim", {.at = {0, -430}, .label = "Claim"});
    root->add<OpenResultPanel>();
    return root;
}

}  // namespace scenes
