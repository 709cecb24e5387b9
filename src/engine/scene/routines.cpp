/*
 * Drives coroutines from wait to wait. `start` lists a routine and runs it at once to its first
 * wait; each `resume` then advances the listed ones that are due in its phase and drops those no
 * longer running. Both go through `advance`, which records the next wait or ends the routine.
 * Inner routines need no listing, since `runToWait` runs them for the one that waits.
 */
#include "engine/scene/routines.h"

#include <utility>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/scene/object.h"

namespace engine {

struct Routine::State {
    explicit State(std::coroutine_handle<promise_type> body) : coroutine(body) {}
    State(const State&) = delete;
    ~State() { end(); }

    /// Frees the arguments and locals at once: a field that still names the routine must not keep them alive.
    void end() {
        isRunning = false;
        // A coroutine cannot be destroyed while it executes, so that is left to `advance` once the
        // body has suspended.
        if (coroutine && !isExecuting) std::exchange(coroutine, {}).destroy();
    }

    std::coroutine_handle<promise_type> coroutine;
    Ref<Component> owner;
    bool isRunning = false, isExecuting = false, isListed = false;

    Wait::For waitsFor = Wait::For::Frame;
    std::int64_t waitsSinceFrame = 0;
    double waitsUntil = 0;
};

namespace {

/// So that a wait of 0.1 s is over after six frames of 1/60 s, however those were rounded.
constexpr double rounding = 1e-6;

std::vector<std::shared_ptr<Routine::State>>& listed() {
    static auto* routines = new std::vector<std::shared_ptr<Routine::State>>;
    return *routines;
}

bool isDue(const Routine::State& routine, Wait::For phase) {
    if (!routine.isRunning || routine.waitsFor != phase) return false;
    // The frame test makes even a wait of 0 s last until the next frame. A wait until 2.1 is over
    // at 2.0999995, which the margin lifts to 2.1000005.
    return phase == Wait::For::EndOfFrame ||
           (routine.waitsSinceFrame < clock::frameCount() && routine.waitsUntil <= clock::playTime() + rounding);
}

}  // namespace

Routine Routine::promise_type::get_return_object() {
    return Routine(std::make_shared<State>(std::coroutine_handle<promise_type>::from_promise(*this)));
}

bool Routine::isRunning() const { return state_ && state_->isRunning; }

bool Routines::canRunOn(const Ref<Component>& owner) {
    // A disabled component may still run routines: only its destruction and the activity of its
    // object count.
    return owner && !owner->dying_ && owner->object().isActiveInTree();
}

void Routines::start(const Routine& routine, Component& owner) {
    const auto state = routine.state_;
    if (!state || !state->coroutine || state->isRunning) return;
    if (!canRunOn(owner)) return log::error("A routine cannot start on the inactive object " + owner.object().path());

    state->owner = owner;
    state->isRunning = true;
    // A routine stopped and started again before the next `resume` is still in the list and must
    // not enter twice.
    if (!std::exchange(state->isListed, true)) listed().push_back(state);
    if (!state->isExecuting) advance(*state);
}

void Routines::stop(const Routine& routine) {
    // Only the flag falls: the coroutine keeps its place, so a later start can go on from there.
    if (routine) routine.state_->isRunning = false;
}

void Routines::stopAllOf(const Component& owner) {
    for (const auto& routine : listed()) {
        if (routine->owner.get() == &owner) routine->isRunning = false;
    }
}

void Routines::endStranded() {
    for (size_t i = 0; i < listed().size(); ++i) {
        if (listed()[i]->isRunning && !canRunOn(listed()[i]->owner)) listed()[i]->end();
    }
}

void Routines::resume(Wait::For phase) {
    for (size_t i = 0, end = listed().size(); i < end; ++i) {
        if (isDue(*listed()[i], phase)) advance(*listed()[i]);
    }
    std::erase_if(listed(), [](const auto& routine) { return !(routine->isListed = routine->isRunning); });
}

void Routines::advance(Routine::State& routine) {
    std::optional<Wait> wait;
    routine.isExecuting = true;
    guarded([&] { wait = runToWait(routine, routine); });
    routine.isExecuting = false;
    if (!wait || !canRunOn(routine.owner)) return routine.end();

    routine.waitsFor = wait->what;
    routine.waitsSinceFrame = clock::frameCount();
    routine.waitsUntil = clock::playTime() + wait->seconds;
}

/// What the routine, or the innermost one that it waits for, waits for next; nothing once it has ended.
std::optional<Wait> Routines::runToWait(Routine::State& routine, const Routine::State& outermost) {
    if (!routine.coroutine || routine.coroutine.done()) return std::nullopt;
    auto& promise = routine.coroutine.promise();
    const auto hasLostItsComponent = [&] { return promise.isMember_ && !promise.self_; };
    do {
        if (promise.inner_ && !hasLostItsComponent()) {
            if (auto wait = runToWait(*promise.inner_.state_, outermost)) return wait;
            promise.inner_ = {};
            // If the inner routine stopped the chain, the outer body must not go on. Returning a
            // wait, not nothing, keeps `advance` from ending it, so it can start again.
            if (!outermost.isRunning) return nextFrame();
        }
        // Asked again because the inner routine may have destroyed the component, and the body
        // would then use a dead `this`.
        if (hasLostItsComponent()) return std::nullopt;
        routine.coroutine.resume();
        if (promise.error_) std::rethrow_exception(promise.error_);
        if (routine.coroutine.done()) return std::nullopt;
    } while (promise.inner_ && outermost.isRunning);
    return promise.wait_;
}

}  // namespace engine
