/*
 * Pushes level and stage progress to the widgets as it is set and keeps the values for the
 * getters.
 */
#include "game/stage/progress_displays.h"

#include <stdexcept>
#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"

void StageProgressUI::setTotalStage(int count) {
    if (count > std::ssize(_images)) throw std::out_of_range("Stage Count Exceed Images");
    for (int i = 0; const auto& image : _images) image->object().setActive(i++ < count);
    _totalStage = count;
}

void StageProgressUI::setCurrentStage(int stage) {
    // Covers only the marks that `setTotalStage` switched on, so call that first. Of three marks,
    // stage 1 leaves the first solid and fades two.
    for (int i = 0; i < _totalStage; ++i) _images[i]->color.a = i < stage ? 1 : 0.5f;
    _currentStage = stage;
}

void LevelProgressUI::setLevel(int level) {
    _level = level;
    _startLvlTxt->setText(std::to_string(level));
    _endLvlTxt->setText(std::to_string(level + 1));
}

void LevelProgressUI::setProgress(float fraction) {
    _progress = fraction;
    _slider->setValue(fraction);
}
