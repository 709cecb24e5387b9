/*
 * Samples a curve into points and lets an object follow them frame by frame. Init comes before
 * Move, since the routine that Move starts reads the points and the target that Init sets.
 */
#include "core/scene/bezier_move.h"

#include "core/numbers.h"
#include "core/utils_log.h"
#include "engine/platform/clock.h"

using engine::Vec3;
using engine::clock::frameTime;

std::vector<Vec3> BezierUtils::GetBeizerList(Vec3 start, Vec3 control, Vec3 end, int count) {
    std::vector<Vec3> points;
    for (int i = 1; i <= count; ++i) points.push_back(CalculateCubicBezierPoint(float(i) / count, start, control, end));
    return points;
}

Vec3 BezierUtils::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float left = 1 - t;
    return left * left * p0 + 2 * left * t * p1 + t * t * p2;
}

void BezierMove::Init(Vec3 start, Vec3 control, Vec3 end, engine::ObjectRef target, float duration, int, bool isLocal) {
    _moveTargte = std::move(target);
    _speed = duration;
    _isLocalPos = isLocal;
    _isMoveComplete = false;
    _allposArry = BezierUtils::GetBeizerList(start, control, end, _segmentNum);
}

void BezierMove::Move(engine::Action finished) {
    _index = 0;
    // Without this, two routines would pull the same target and write the same index.
    stopRoutine(animationCoroutine);
    animationCoroutine = ScaleCoroutine(std::move(finished));
    startRoutine(animationCoroutine);
}

engine::Routine BezierMove::ScaleCoroutine(engine::Action finished) {
    if (_allposArry.empty()) {
        UtilsLog::logError("没有初始化贝赛尔曲线的所有的路径点");
        co_return;
    }
    for (float t = 0; t < _speed; t += frameTime()) {
        const int count = int(_allposArry.size());
        // With 100 points in 1.1 seconds, t = 0.55 gives index 50. Close to the end, t = 1.096
        // rounds to 100, past the last point, so the check below skips that frame.
        _index = numbers::roundToInt(t / (_speed / count));
        // The share grows with t: it is 0 in the first frame, and 0.4 at t = 0.2 with frames of
        // 0.02 seconds.
        if (_index < count) approach(_allposArry[_index], frameTime() * t * count);
        co_await engine::nextFrame();
    }
    if (finished) finished();
}

void BezierMove::approach(Vec3 point, float share) {
    if (_isLocalPos) {
        _moveTargte->setLocalPosition(engine::slerp(_moveTargte->localPosition(), point, share));
    } else {
        _moveTargte->setPosition(engine::slerp(_moveTargte->position(), point, share));
    }
}
