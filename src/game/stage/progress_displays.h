#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

/// A row of marks, one for each stage of the level.
class StageProgressUI : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> _images;

    int TotalStage() const { return _totalStage; }
    /// Raises an error, and changes nothing, for more stages than images.
    void setTotalStage(int count);
    int CurrentStage() const { return _currentStage; }
    /// The marks before this index are solid, the others half faded.
    void setCurrentStage(int stage);

private:
    int _totalStage = 0, _currentStage = 0;
};

/// A slider between a level's number and the next.
class LevelProgressUI : public engine::Component {
public:
    engine::Ref<engine::Text> _startLvlTxt, _endLvlTxt;
    engine::Ref<engine::Slider> _slider;

    int Level() const { return _level; }
    void setLevel(int level);
    float Progress() const { return _progress; }
    void setProgress(float fraction);

private:
    int _level = 0;
    float _progress = 0;
};
