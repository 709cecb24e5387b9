#pragma once

#include <vector>

#include "core/scene/bezier_move.h"

/// Flies its own object along a curve in its parent's space.
class Combo : public engine::Component {
public:
    int _segmentNum = 100;
    std::vector<engine::Vec3> posArry;
    float Speed = 1.1f;  ///< The length of the flight in seconds.
    engine::ObjectRef Targte;
    engine::Ref<BezierMove> _bezierMove;
    engine::Action callback;
    bool startFlag = false;

    /// Only a flight with a callback is finished off: it then ends exactly on `end`.
    void StartAnimation(float time, engine::Vec3 start, engine::Vec3 control, engine::Vec3 end, engine::Action arrived);
};
