#include <numbers>

#include "engine/platform/clock.h"
#include "scenes/kit/kit.h"

namespace kit {
namespace {

/// Poses its object again and again by the phase, which runs from 0 to 1.
class Loop : public engine::Component {
public:
    using Pose = std::function<void(engine::Object&, float phase)>;

    Loop(float seconds, Pose pose) : seconds_(seconds), pose_(std::move(pose)) {}

private:
    void onAnimate() override {
        phase_ = std::fmod(phase_ + engine::clock::frameTime() / seconds_, 1.f);
        pose_(object(), phase_);
    }

    float seconds_, phase_ = 0;
    Pose pose_;
};

float wave(float phase) { return std::sin(phase * 2 * std::numbers::pi_v<float>); }

}  // namespace

void pulse(Node piece, float amount, float seconds) {
    piece->add<Loop>(seconds,
                     [amount](engine::Object& object, float phase) { object.setLocalScale(1 + amount * wave(phase)); });
}

void bob(Node piece, float height, float seconds) {
    // By steps, so that the piece can still be moved elsewhere.
    piece->add<Loop>(seconds, [height, raised = 0.f](engine::Object& object, float phase) mutable {
        const float step = height * wave(phase) - raised;
        raised += step;
        object.setAnchoredPosition(object.anchoring().position + Vec2{0, step});
    });
}

void spin(Node piece, float secondsPerTurn) {
    piece->add<Loop>(secondsPerTurn, [](engine::Object& object, float phase) {
        object.setLocalAngles({0, 0, -360 * phase});
    });
}

}  // namespace kit
