/*
 * Starts a curved flight and finishes it off when the mover reports its end.
 */
#include "game/stage/combo.h"

void Combo::StartAnimation(float time, engine::Vec3 start, engine::Vec3 control, engine::Vec3 end,
                           engine::Action arrived) {
    callback = std::move(arrived);
    Speed = time;
    _bezierMove->Init(start, control, end, object(), time, _segmentNum, /*isLocal=*/true);
    startFlag = true;
    _bezierMove->Move([self = engine::Ref(this), end] {
        if (!self || !self->callback) return;
        // A copy, since the callback may start another flight.
        engine::Action(self->callback)();
        // The callback may have destroyed this object, so the reference is tested again before its
        // members are touched.
        if (!self) return;
        self->startFlag = false;
        self->object().setLocalPosition(end);
    });
}
