#pragma once

#include <functional>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/scene/event.h"

class LateCall;

enum class ShowState { ShowAnimation, Show, HideAnimation, Hide };

class IShowHideable {
public:
    /// With the panel, and whether it shows now.
    engine::Event<IShowHideable&, bool> ShowStateChanged;

    virtual bool Showing() const = 0;
    virtual ShowState CurrentShowState() const = 0;
    virtual void Show(bool animate = true, engine::Action completed = {}) = 0;
    virtual void Hide(bool animate = true, engine::Action completed = {}) = 0;

protected:
    ~IShowHideable() = default;
};

/// A panel that comes and goes through its animator's states "Show" and "Hide"; at once when it has no animator.
class ShowHidable : public engine::Component, public IShowHideable {
public:
    static inline const std::size_t SHOW_HASH = engine::Animator::hashOf("Show");
    static inline const std::size_t HIDE_HASH = engine::Animator::hashOf("Hide");

    engine::Ref<engine::Animator> anim;
    /// Switched on and off with the panel.
    std::vector<engine::ObjectRef> dependObjects;

    /// Whether the panel's object is active, by its own switch.
    bool Showing() const override { return object().isActive(); }
    void setShowing(bool showing);
    ShowState CurrentShowState() const override { return currentShowState; }
    void setCurrentShowState(ShowState state);

    /// Showing a panel that shows, or hiding one that does not, raises std::logic_error. A hide that begins during the
    /// show animation cuts it short, and the show never completes.
    void Show(bool animate = true, engine::Action completed = {}) override;
    void Hide(bool animate = true, engine::Action completed = {}) override;

protected:
    virtual void OnShowCompleted() {}
    virtual void OnHideCompleted() {}
    void onEnabled() override;
    void onDisabled() override;

private:
    void playThen(bool animate, std::size_t stateHash, engine::Action finish);

    ShowState currentShowState = ShowState::Hide;
    engine::Ref<LateCall> waiter_;
};

/// Waits for a condition once, and then removes itself.
class LateCall : public engine::Component {
public:
    using Condition = std::function<bool()>;

    /// Without an object, it makes one of its own, which goes when it does.
    static LateCall& Create(engine::ObjectRef owner = {});

    /// Tests the condition at once, and then in every frame.
    void Call(Condition condition, engine::Action onFinished = {});
    void Cancel();

private:
    bool ownsObject_ = false;
};
