#pragma once

#include "engine/scene/event.h"

/// An extra target that a stage may carry. It only reports what touches it.
class RewardBox : public engine::Component {
public:
    engine::Event<RewardBox&> Hit;
    int Health = 0;

    void Break() {}

protected:
    void onTrigger(engine::Collider&) override { Hit(*this); }
};
