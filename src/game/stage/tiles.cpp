/*
 * Handles a tile from its hits to its removal. `LoseHealth` announces each hit, and
 * `StageTile::Break` pays any reward, reports to the controller, leaves the effect and destroys
 * the object. Diamond and treasure box are extra components on the tile's own object, looked up
 * when it breaks.
 */
#include "game/stage/tiles.h"

#include <utility>

#include "engine/render/visual.h"
#include "game/level/stage_rules.h"

using engine::MeshRenderer;

engine::Color StageTile::Color() const {
    return object().componentInChildren<MeshRenderer>(engine::Among::All)->material.color;
}

void StageTile::setColor(engine::Color color) {
    for (const auto& mesh : object().componentsInChildren<MeshRenderer>(engine::Among::All))
        mesh->material.color = color;
}

void StageTile::LoseHealth() {
    --Health;
    OnTileLoseHealthCallback();
}

void StageTile::Break() {
    const auto diamond = object().component<Nimbrel::TileDiamond>();
    const auto box = object().component<Nimbrel::TileTreasureBox>();
    if (diamond) {
        diamond->RewardDiamond();
    } else if (box) {
        box->RewardTreasure();
    }
    if (diamond || box) OnTileBreakCallback();
    Nimbrel::HGameController::instance().OnTileDestroy(diamond || box);

    // Created without the tile as its parent, so it outlives the tile destroyed below.
    const auto effect = engine::instantiate(_breakEffect, object().position(), object().rotation());
    effect->get<StageTileBreakEffect>().setColor(Color());
    object().destroy();
}

const std::vector<engine::Ref<MeshRenderer>>& StageTileBreakEffect::renderers() {
    // Searched on first use, since `setColor` may come before the first frame, and then kept.
    if (_renderers.empty()) _renderers = object().componentsInChildren<MeshRenderer>();
    return _renderers;
}

void StageTileBreakEffect::setColor(engine::Color color) {
    for (const auto& piece : renderers()) piece->material.color = color.withAlpha(_alpha);
}

void StageTileBreakEffect::onFrame() {
    // The animation changes only `_alpha`, so it has to be copied to the materials every frame.
    for (const auto& piece : renderers()) piece->material.color.a = _alpha;
}

namespace Nimbrel {

void TileDiamond::RewardDiamond() { HGameController::instance().RewardDiamond(); }

void TileTreasureBox::onWake() {
    const float half = ScaleEffectTime * 0.5f;
    // By default the box grows to twice its size in 0.15 s and returns to scale 1 in another 0.15
    // s.
    scaleSequence = engine::Tween(object()).scaleTo(engine::Vec3(HitScale), half).scaleTo(engine::Vec3(1), half);
    scaleSequence.onComplete([self = engine::Ref(this)] { self->scaleSequence.rewind(); });
    object().get<StageTile>().OnTileLoseHealthCallback.add(this, &TileTreasureBox::PlayForward);
}

void TileTreasureBox::onFrame() {
    // Reading the flag also clears it, so setting it once plays one pulse.
    if (std::exchange(_PlayForward, false)) PlayForward();
    if (std::exchange(_PlayBackward, false)) PlayBackward();
}

void TileTreasureBox::RewardTreasure() {
    // The final hit has just started a pulse, and `StageTile::Break` goes on to destroy the object
    // it scales.
    std::exchange(scaleSequence, {}).kill();
    HGameController::instance().RewardTreasure();
}

}  // namespace Nimbrel
