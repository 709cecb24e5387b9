/*
 * Plays a chain of steps on one object by moving a single time between 0 and the chain's length.
 * `seek` does all the writing to the object, while the sign of `direction` says which way time
 * runs and 0 means paused. Copies of a tween and the `playing` list share one state, so a change
 * through any of them reaches the rest. `advanceAll` moves the listed tweens and then drops the
 * paused ones.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/scene/object.h"

namespace engine {

struct Tween::State {
    struct Step {
        Vec3 (Object::*read)() const;
        void (Object::*write)(Vec3);
        Vec3 to;
        float seconds;
        Ease ease;
        float begins = 0;
        std::optional<Vec3> from;
    };

    void append(Step step) {
        // Two steps of 0.15 s begin at 0 and 0.15, and make the length 0.3.
        step.begins = length;
        length += step.seconds;
        steps.push_back(step);
    }

    void pose(Step& step) const {
        // Read once and kept, so that playing back returns to the value found on first arrival.
        if (!step.from) step.from = (*target.*step.read)();
        // A step that takes no time goes straight to its goal, avoiding 0 / 0.
        const float progress = step.seconds > 0 ? std::clamp((time - step.begins) / step.seconds, 0.f, 1.f) : 1;
        (*target.*step.write)(glm::mix(*step.from, step.to, eased(step.ease, progress)));
    }

    void seek(float newTime) {
        time = std::clamp(newTime, 0.f, length);
        // Undo the steps that lie ahead, last first, and then replay those that have begun.
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            if (step->begins > time && step->from) (*target.*step->write)(*step->from);
        }
        // Finished steps are replayed too, at full progress. A long frame that leaps over a whole
        // step thus still applies it, and the next step reads its start from there.
        for (Step& step : steps) {
            if (step.begins <= time) pose(step);
        }
    }

    void advance() {
        if (!target) direction = 0;
        if (direction == 0) return;
        seek(time + direction * clock::frameTime());
        // Exact comparison works because `seek` clamps time to these very ends.
        const bool isComplete = direction > 0 && time == length;
        if (isComplete || (direction < 0 && time == 0)) direction = 0;
        // The direction is cleared first, so a completion that restarts the tween is not undone.
        // It runs as a copy, since it may kill the tween or replace the completion.
        if (isComplete && completion) guarded(Action(completion));
    }

    ObjectRef target;
    std::vector<Step> steps;
    Action completion;
    float length = 0, time = 0, direction = 0;
};

namespace {

// Shared ownership keeps a playing tween going after its last `Tween` is gone.
std::vector<std::shared_ptr<Tween::State>> playing;

}  // namespace

Tween::Tween(ObjectRef target) : state_(std::make_shared<State>()) { state_->target = std::move(target); }

Tween& Tween::scaleTo(Vec3 scale, float seconds, Ease ease) {
    state_->append({&Object::localScale, &Object::setLocalScale, scale, seconds, ease});
    return *this;
}

Tween& Tween::moveTo(Vec3 localPosition, float seconds, Ease ease) {
    state_->append({&Object::localPosition, &Object::setLocalPosition, localPosition, seconds, ease});
    return *this;
}

Tween& Tween::onComplete(Action action) {
    state_->completion = std::move(action);
    return *this;
}

void Tween::play(float direction) {
    if (!state_ || !state_->target) return;
    state_->direction = direction;
    // Moves an already listed tween to the back, so it is advanced once a frame and writes after
    // the others.
    std::erase(playing, state_);
    playing.push_back(state_);
}

void Tween::playForward() { play(1); }
void Tween::playBackward() { play(-1); }

void Tween::restart() {
    rewind();
    playForward();
}

void Tween::rewind() {
    if (!state_ || !state_->target) return;
    state_->direction = 0;
    state_->seek(0);
}

void Tween::kill() {
    // Empties the shared state itself, which also sets the direction to 0 and so takes it off the
    // list.
    if (state_) *state_ = {};
}

void Tween::advanceAll() {
    // Runs over a copy, since completions may play other tweens and so change the list.
    for (const auto& tween : std::vector(playing)) tween->advance();
    std::erase_if(playing, [](const auto& tween) { return tween->direction == 0; });
}

}  // namespace engine
