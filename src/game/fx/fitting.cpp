/*
 * Fits things by comparing the room they have with the size they show, and remembers what was last
 * fitted so that work is not repeated.
 */
#include "game/fx/fitting.h"

#include <utility>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/visual.h"

void AspectFillImage::Refresh() {
    // Recorded before the early returns, so that onFrame does not come back each frame while there
    // is no picture.
    fittedTo_ = object().size();
    if (!_image) return;
    engine::Object& picture = _image->object();
    picture.setLocalScale(1);
    picture.setAnchoring({.pivot = picture.anchoring().pivot, .size = picture.size()});
    _image->keepAspect = true;
    if (!_image->sprite) return;

    const engine::Vec2 shape = _image->sprite->size();
    // The larger ratio covers both axes: a 200 by 100 sprite in a 300 by 300 rectangle takes
    // max(1.5, 3) and becomes 600 by 300.
    picture.setSize(shape * std::max(fittedTo_.x / shape.x, fittedTo_.y / shape.y));
}

/// Layouts may take a few frames to give the rectangle its final size.
engine::Routine AspectFillImage::settle() {
    co_await engine::endOfFrame();
    Refresh();
    for (int frame = 0; frame < 2; ++frame) {
        co_await engine::nextFrame();
        Refresh();
    }
}

void AspectFillImage::onFrame() {
    if (_update && object().size() != fittedTo_) Refresh();
}

void Spacing::ModifyMesh(std::span<engine::Letter> letters) const {
    for (size_t i = 0; i < letters.size(); ++i) letters[i].pen.x += _textSpacing * float(i);
}

void SpriteRenderReSizer::onWake() {
    renderer_ = object().get<engine::SpriteRenderer>();
    resize();
}

void SpriteRenderReSizer::resize() {
    // The exchange stores the current sprite and yields the previous one, so scaling happens once
    // per change.
    if (renderer_->sprite == std::exchange(sizedFor_, renderer_->sprite) || !sizedFor_) return;
    object().setLocalScale({_worldRelSize / renderer_->size(), 1});
}

void AutoCameraSizer::Init() {
    if (std::exchange(initialized_, true)) return;
    // The camera's size is half its height. Fitting sideways on a screen twice as tall as wide
    // gives 2 * 4 / 2 = 4.
    const float heights = _mode == Mode::VerticalFit ? 1 : engine::screen::height / engine::screen::width;
    object().get<engine::Camera>().orthographicSize = heights * WORLD_SIZE / 2;
}
