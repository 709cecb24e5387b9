#pragma once

#include <vector>

#include "engine/scene/object.h"

/// Quadratic Bezier curves.
class BezierUtils {
public:
    using Vec3 = engine::Vec3;

    /// `count` points at even steps of t. The start is not among them, and the last is the end.
    static std::vector<Vec3> GetBeizerList(Vec3 start, Vec3 control, Vec3 end, int count);
    static Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
};

/// Moves an object along a curve. It trails the curve's points, so it ends near the last one, not on it.
class BezierMove : public engine::Component {
public:
    int _segmentNum = 100;
    std::vector<engine::Vec3> _allposArry;
    engine::Routine animationCoroutine;
    float _speed = 1.1f;  ///< The length of the move in seconds.
    int _index = 0;
    engine::ObjectRef _moveTargte;
    bool _isMoveComplete = false;
    bool _isLocalPos = true;

    /// The curve has `_segmentNum` points, whatever `segmentCount` says.
    void Init(engine::Vec3 start, engine::Vec3 control, engine::Vec3 end, engine::ObjectRef target, float duration,
              int segmentCount, bool isLocal);
    /// Replaces a move in progress, whose callback is then never called.
    void Move(engine::Action finished = {});
    engine::Routine ScaleCoroutine(engine::Action finished);

private:
    void approach(engine::Vec3 point, float share);
};
