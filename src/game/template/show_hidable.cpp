/*
 * Switches a panel on before its show animation starts and off only after its hide animation ends.
 * Show and Hide move the state, then hand their closing steps to playThen, which runs them at once
 * or leaves them to a LateCall that polls the animator. waiter_ keeps the current wait, so that a
 * newer call can cancel it.
 */
#include "game/template/show_hidable.h"

#include "core/scene/simple_coroutine.h"

void ShowHidable::setShowing(bool showing) {
    if (showing == Showing()) return;
    object().setActive(showing);
    ShowStateChanged(*this, showing);
}

void ShowHidable::setCurrentShowState(ShowState state) {
    if (state == currentShowState) return;
    // HideAnimation leaves the object active, so the panel can still be seen while it plays.
    // Listeners are called before currentShowState changes.
    if (state != ShowState::HideAnimation) setShowing(state != ShowState::Hide);
    currentShowState = state;
}

void ShowHidable::Show(bool animate, engine::Action completed) {
    if (Showing()) throw std::logic_error(object().name + " is showing already");
    setCurrentShowState(ShowState::ShowAnimation);
    playThen(animate, SHOW_HASH, [this, completed] {
        setCurrentShowState(ShowState::Show);
        OnShowCompleted();
        if (completed) completed();
    });
}

void ShowHidable::Hide(bool animate, engine::Action completed) {
    // Showing() stays true during a hide animation, so a second Hide passes here and drops the
    // first one's callback.
    if (!Showing()) throw std::logic_error(object().name + " is hidden already");
    setCurrentShowState(ShowState::HideAnimation);
    playThen(animate, HIDE_HASH, [this, completed] {
        setCurrentShowState(ShowState::Hide);
        OnHideCompleted();
        if (completed) completed();
    });
}

void ShowHidable::playThen(bool animate, std::size_t stateHash, engine::Action finish) {
    // The wait for an animation that this one cuts short could never end.
    if (waiter_) waiter_->Cancel();
    if (!animate || !anim) return finish();

    anim->play(stateHash);
    waiter_ = LateCall::Create(object());
    const auto isAtEnd = [animator = anim, stateHash] {
        const auto state = animator->currentState();
        // The name test keeps the end of an earlier state from counting as the end of this one.
        return state.nameHash == stateHash && state.normalizedTime >= 0.99f;
    };
    waiter_->Call(isAtEnd, std::move(finish));
}

void ShowHidable::onEnabled() {
    for (const auto& dependent : dependObjects) dependent->setActive(true);
}

void ShowHidable::onDisabled() {
    for (const auto& dependent : dependObjects) {
        if (dependent) dependent->setActive(false);
    }
}

LateCall& LateCall::Create(engine::ObjectRef owner) {
    auto& waiter = (owner ? owner : engine::Object::create("LateCall"))->add<LateCall>();
    waiter.ownsObject_ = !owner;
    return waiter;
}

void LateCall::Call(Condition condition, engine::Action onFinished) {
    startRoutine(SimpleCoroutine::WaitUntilEnumerator(std::move(condition), [this, onFinished] {
        if (onFinished) onFinished();
        // onFinished may start another Show or Hide, which cancels this waiter through waiter_; it
        // must not be cancelled twice.
        if (!isDestroyed()) Cancel();
    }));
}

void LateCall::Cancel() {
    stopAllRoutines();
    // With a given owner only the component goes, or the panel would go with it.
    ownsObject_ ? object().destroy() : destroy();
}
